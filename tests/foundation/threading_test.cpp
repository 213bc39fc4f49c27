#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>

#include "foundation/critical_section.h"
#include "foundation/mutex.h"
#include "foundation/thread.h"

namespace zv::win32::multithread {
namespace {

// Counts its runs, and ends each when it is told to stop.
class waiting_thread : public thread {
public:
    void wait_until_running() { WaitForSingleObject(running_.get(), INFINITE); }

    std::atomic<int> runs = 0;
    std::atomic<int> stops_seen = 0;

private:
    uint32_t run() override {
        ++runs;
        SetEvent(running_.get());
        WaitForSingleObject(stop_event(), INFINITE);
        // Neither the wait nor a look resets the event.
        if (stop_requested() && WaitForSingleObject(stop_event(), 0) == WAIT_OBJECT_0) ++stops_seen;
        return 0;
    }

    quarven::unique_handle running_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
};

// Runs an action on a thread of its own.
class action_thread : public thread {
public:
    explicit action_thread(std::function<void()> action) : action_(std::move(action)) {}

private:
    uint32_t run() override {
        action_();
        return 0;
    }

    std::function<void()> action_;
};

void on_another_thread(std::function<void()> action) {
    action_thread other(std::move(action));
    other.start(false);
    other.stop();
}

bool is_free(const mutex& lock) {
    DWORD outcome = WAIT_FAILED;
    on_another_thread([&] {
        outcome = WaitForSingleObject(lock.handle(), 0);
        ReleaseMutex(lock.handle());
    });
    return outcome == WAIT_OBJECT_0;
}

TEST(Thread, RunsOncePerStartAndStopWaitsForItsEnd) {
    waiting_thread worker;
    worker.resume();
    worker.stop();
    for (int round = 1; round <= 2; ++round) {
        worker.start(false);
        worker.start(false);
        worker.wait_until_running();
        EXPECT_FALSE(worker.stop_requested());

        worker.stop();
        worker.stop();
        EXPECT_EQ(worker.runs, round);
        EXPECT_EQ(worker.stops_seen, round);
        EXPECT_EQ(worker.stop_event(), nullptr);
    }
}

TEST(Thread, StartedSuspendedItWaitsForResume) {
    waiting_thread worker;
    worker.start(true);
    worker.start(false);
    on_another_thread([] {});  // A later thread gets through its whole life meanwhile.
    EXPECT_EQ(worker.runs, 0);

    worker.resume();
    worker.stop();
    EXPECT_EQ(worker.runs, 1);
}

TEST(CriticalSection, IsHeldUntilTheOutermostLockEnds) {
    critical_section section;
    std::atomic<bool> entered = false;
    action_thread rival([&] {
        const scoped_lock lock(&section);
        entered = true;
    });
    {
        const scoped_lock outer(&section);
        try {
            const scoped_lock inner(&section);
            throw std::runtime_error("leaves the inner lock");
        } catch (const std::runtime_error&) {
        }
        rival.start(false);
        on_another_thread([] {});
        EXPECT_FALSE(entered);
    }
    rival.stop();
    EXPECT_TRUE(entered);
}

TEST(Mutex, IsSharedByNameForAsLongAsItIsOpen) {
    const std::wstring name = L"mutex_test_" + std::to_wstring(GetCurrentProcessId());
    {
        mutex created(false, name.c_str());
        const mutex opened(true, name.c_str());
        const mutex created_again(false, name.c_str());
        EXPECT_TRUE(is_free(opened));
        EXPECT_TRUE(created.is_new());
        EXPECT_FALSE(created_again.is_new());

        created.lock();
        EXPECT_FALSE(is_free(opened));
        EXPECT_FALSE(is_free(created_again));
        created.unlock();
        EXPECT_TRUE(is_free(created_again));
    }
    mutex missing(true, name.c_str());
    EXPECT_EQ(missing.handle(), nullptr);
    missing.lock();  // Returns at once.
}

TEST(Mutex, WithoutANameItIsPrivateEvenWhenAskedToOpen) {
    for (const wchar_t* name : {L"", static_cast<const wchar_t*>(nullptr)}) {
        mutex first(true, name);
        const mutex second(true, name);
        first.lock();
        EXPECT_FALSE(is_free(first));
        EXPECT_TRUE(is_free(second));
        first.unlock();
    }
}

}  // namespace
}  // namespace zv::win32::multithread
