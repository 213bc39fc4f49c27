// What a client that ends in mid-exchange leaves to the others: an abandoned mutex, an engine that
// may still be working, and a reply that is nobody's.
#include <thread>

#include "system/echo.h"
#include "system/other_host.h"
#include "system/system_test.h"

namespace {

using quarven::unique_handle;

// The engine belongs to no host, and so outlives each.
class DeadClient : public system_test {
protected:
    DeadClient() {
        probes::stop_clock();
        engine.on(echo::function, echo::respond);
    }

    std::string object_name(const char* prefix) const {
        return prefix + std::to_string(survivor.id());
    }
    uint32_t last_client() const { return *static_cast<volatile uint32_t*>(view.get()); }

    // Leaves the engine stalled on that host's request.
    void kill_a_host_in_mid_exchange() {
        engine.stall(echo::function);
        const other_host doomed(L"idle");
        ASSERT_TRUE(engine.wait_until_stalled());
    }

    // Waits for the engine's reply signal, and leaves it set.
    void let_the_engine_reply() {
        engine.resume();
        ASSERT_EQ(WaitForSingleObject(reply_event.get(), 60'000), WAIT_OBJECT_0);
        SetEvent(reply_event.get());
    }

    static void start_again() {
        ASSERT_EQ(init(nullptr), 0);
        start_process_thread();
    }

    static uint32_t submit_echo() {
        uint32_t operation = 0;
        EXPECT_EQ(echo::submit("mine", operation), 0);
        return operation;
    }

    void expect_own_answers(uint32_t operation) {
        std::string text;
        ASSERT_TRUE(
            wait_until([&] { return echo::read(operation, text) != QUARVEN_NO_ANSWER_YET; }));
        EXPECT_EQ(text, "mine");
        EXPECT_EQ(echo::count_own_answers(20), 20);
    }

    // How many of the engine's requests were answers that it took for one.
    int garbled_requests() { return std::ranges::count(sent(), 0, &request::function); }

    const standin::engine_process survivor;
    const standin::scoped_variable shared{standin::shared_engine_variable,
                                          std::to_string(survivor.id())};
    const unique_handle reply_event{
        OpenEventA(EVENT_ALL_ACCESS, FALSE, object_name("qsw_e_1269752144_").c_str())};
    const unique_handle section{
        OpenFileMappingA(FILE_MAP_READ, FALSE, object_name("qs_sm_1269752052_").c_str())};
    const quarven::unique_view view{MapViewOfFile(section.get(), FILE_MAP_READ, 0, 0, 0)};
};

TEST_F(DeadClient, ItsReplyAlreadyGivenAnswersNobody) {
    kill_a_host_in_mid_exchange();
    let_the_engine_reply();
    expect_own_answers(submit_echo());
    EXPECT_EQ(garbled_requests(), 0);
}

TEST_F(DeadClient, TheSectionIsLeftAloneUntilItsReplyComes) {
    kill_a_host_in_mid_exchange();
    const uint32_t operation = submit_echo();
    ASSERT_TRUE(probes::wait_for_liveness_tests(2));
    EXPECT_NE(last_client(), GetCurrentProcessId());

    engine.resume();
    expect_own_answers(operation);
    EXPECT_EQ(garbled_requests(), 0);
}

TEST_F(DeadClient, AReplyTooLateToWaitForCostsTheEngineOneGarbledRequest) {
    kill_a_host_in_mid_exchange();
    const uint32_t operation = submit_echo();
    ASSERT_TRUE(wait_until([&] { return last_client() == GetCurrentProcessId(); }));

    engine.resume();
    expect_own_answers(operation);
    EXPECT_EQ(garbled_requests(), 1);
}

TEST_F(DeadClient, OneThatNeverSentItsRequestIsNotWaitedForForever) {
    become_idle();
    const unique_handle access(
        OpenMutexA(SYNCHRONIZE, FALSE, object_name("aqs_m_1269328668_").c_str()));
    std::thread([&] { EXPECT_EQ(WaitForSingleObject(access.get(), INFINITE), 0u); }).join();

    expect_own_answers(submit_echo());
    EXPECT_THAT(sent(), testing::SizeIs(21));  // None was sent twice.
}

TEST_F(DeadClient, AnEngineThatDiesBeforeItsReplyIsALostEngine) {
    kill_a_host_in_mid_exchange();
    const uint32_t operation = submit_echo();
    engine.kill();

    std::string text;
    EXPECT_TRUE(
        wait_until([&] { return echo::read(operation, text) == QUARVEN_ENGINE_CALL_FAILED; }));
    EXPECT_TRUE(probes::wait_for_debug_line("Crashed when handle func_id: 81 "));
    EXPECT_NE(last_client(), GetCurrentProcessId());
}

// With the only client goes the access mutex, and so the sign that it was abandoned.
TEST_F(DeadClient, AHostStartedAgainWaitsForTheReplyThatItsForerunnerLeft) {
    uninit();
    kill_a_host_in_mid_exchange();
    start_again();
    const uint32_t operation = submit_echo();
    ASSERT_TRUE(probes::wait_for_liveness_tests(2));
    EXPECT_NE(last_client(), GetCurrentProcessId());

    engine.resume();
    expect_own_answers(operation);
    EXPECT_EQ(garbled_requests(), 0);
}

TEST_F(DeadClient, ASignalLeftFromBeforeAnswersNoRequest) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"from before connecting, by a process with our id",
         [&] {
             uninit();
             SetEvent(reply_event.get());
             start_again();
         }},
        {"by another client",
         [&] {
             EXPECT_EQ(other_host(L"idle").exit_code(), 0u);
             SetEvent(reply_event.get());
         }},
        {"by our own link, once out of step",
         [&] {
             SetEvent(reply_event.get());
             probes::skip_quiet_period();
         }},
    };
    for (const auto& [origin, leave_signal] : cases) {
        SCOPED_TRACE(origin);
        become_idle();
        leave_signal();
        // A worker that takes the signal for its answer does not wait for the stalled engine.
        engine.stall(echo::function);
        const uint32_t operation = submit_echo();
        ASSERT_TRUE(probes::wait_for_liveness_tests(1));
        engine.resume();
        expect_own_answers(operation);
        EXPECT_EQ(garbled_requests(), 0);
    }
}

}  // namespace
