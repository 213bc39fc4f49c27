#include <array>
#include <set>

#include "system/echo.h"
#include "system/system_test.h"

namespace {

// Odd while a restart is under way. Operation ids start again at each restart, so an answer can be
// held against its request only if this was even and stood still from the submit to the read.
std::atomic<uint32_t> epoch;

void QUARVEN_CALL always_restart(uint32_t event, uint32_t, uint8_t* restart) {
    if (event == QUARVEN_CALLBACK_ENGINE_LOST) *restart = 1;
    ++epoch;
}

// The scripted engine derives its id of a task from the client's, and answers queries with it.
constexpr uint32_t engine_id_of(uint32_t task) {
    return task + 1'000'000;
}

class Stress : public system_test {
protected:
    struct host_thread {
        std::vector<uint32_t> tasks;
        std::atomic<int> checked_answers = 0;
        std::jthread thread;
    };

    void SetUp() override {
        const auto task_in = [](const request& asked) { return byte_reader(asked.payload).u32(); };
        engine.on(61, [](const request& asked) {
            byte_reader in(asked.payload);
            for (int text = 0; text < 3; ++text) in.str();
            return reply{bytes().u32(0).u32(engine_id_of(in.u32()))};
        });
        engine.on(293,
                  [=](const request& asked) { return reply{info_set_answer(task_in(asked))}; });
        engine.on(echo::function, echo::respond);
        register_callback_func(always_restart);
        system_test::SetUp();
    }

    // The whole life of one task. During a restart it waits for nothing, to keep the pressure up.
    static void run_task(host_thread& self, const std::stop_token& stop) {
        const uint32_t began = epoch;
        const auto undisturbed = [&] { return began % 2 == 0 && epoch == began; };
        uint32_t task = 0, operation = 0;
        if (create_predownload_task("url", 3, nullptr, 0, &task) != 0) return;  // A full queue.
        self.tasks.push_back(task);
        cached_info_set_value(task);

        std::string answer;
        int32_t status = echo::submit(std::to_string(task), operation);
        if (status != 0) return;
        EXPECT_TRUE(wait_until([&] {
            status = echo::read(operation, answer);
            return status != QUARVEN_NO_ANSWER_YET || !undisturbed() || stop.stop_requested();
        }));
        const uint64_t cached = cached_info_set_value(task);
        EXPECT_THAT(cached, testing::AnyOf(0u, engine_id_of(task)));

        if (undisturbed() && status == 0) {
            EXPECT_EQ(answer, std::to_string(task));
            ++self.checked_answers;
        } else if (undisturbed()) {
            // Another thread's release of an id from before the restart may hit this one.
            EXPECT_THAT(status, testing::AnyOf(QUARVEN_UNKNOWN_OPERATION, QUARVEN_NO_ANSWER_YET));
        }
        release_opt_result(operation);
        delete_task(task);
    }
};

TEST_F(Stress, EightThreadsGetOnlyTheirOwnAnswersAcrossRestarts) {
    std::array<host_thread, 8> threads;
    for (host_thread& self : threads) {
        self.thread = std::jthread([&self](const std::stop_token& stop) {
            while (!stop.stop_requested() && !HasFailure()) run_task(self, stop);
        });
    }
    const auto all_make_progress = [&] {
        return std::ranges::all_of(threads, [](const host_thread& self) {
            const int goal = self.checked_answers + 3;
            return wait_until([&] { return self.checked_answers >= goal || HasFailure(); });
        });
    };

    for (int round = 0; round < 10 && !HasFailure(); ++round) {
        ASSERT_TRUE(all_make_progress());
        const uint32_t restarted = epoch + 2;
        probes::skip_quiet_period();
        engine.kill();
        ASSERT_TRUE(wait_until([&] { return epoch == restarted; }));
    }
    ASSERT_TRUE(all_make_progress());

    std::set<uint32_t> issued;
    for (host_thread& self : threads) {
        self.thread = {};
        for (const uint32_t task : self.tasks) ASSERT_TRUE(issued.insert(task).second) << task;
    }
}

}  // namespace
