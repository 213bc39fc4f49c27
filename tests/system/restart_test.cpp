#include "system/echo.h"
#include "system/system_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// What the host's callback does and has seen.
struct host {
    std::atomic<uint8_t> answer = 0;
    std::atomic<int> questions = 0, restarts = 0;
    std::function<void()> when_asked, after_restart;
};

class Restart : public system_test {
protected:
    void SetUp() override {
        current = &the_host;
        register_callback_func(callback);
        EXPECT_EQ(register_callback_func(nullptr), QUARVEN_NULL_ARGUMENT);
        system_test::SetUp();
    }

    // Everything about the restart is over once the new engine has its start request.
    void await_restart() { ASSERT_TRUE(engine.wait_and_drop({214, {}})); }

    host the_host;

private:
    static void QUARVEN_CALL callback(uint32_t event, uint32_t reserved, uint8_t* restart) {
        EXPECT_EQ(reserved, 0u);
        if (event == 0) {
            EXPECT_EQ(*restart, 0);
            if (current->when_asked) current->when_asked();
            *restart = current->answer;
            ++current->questions;
            return;
        }
        EXPECT_EQ(event, 1u);
        EXPECT_EQ(restart, nullptr);
        if (current->after_restart) current->after_restart();
        ++current->restarts;
    }

    static inline host* current = nullptr;
};

TEST_F(Restart, AgreedWhileIdleVoidsAllThatTheOldEngineGave) {
    the_host.answer = 0x80;
    const uint32_t task = new_task(task_kind::p2sp, 500);
    engine.answer(76, bytes().u32(0).u64(1));
    engine.answer(38, bytes().u32(0).u32(1));
    const uint32_t operation = submit_on(task);
    uint32_t state = 0;
    ASSERT_TRUE(wait_until([&] { return query_dht_status(&state) == 0; }));
    ASSERT_EQ(status_of(operation), 0);
    become_idle();
    const int32_t old_engine = get_qp_process_id();
    engine.take_requests();

    engine.kill();
    await_restart();
    EXPECT_EQ(the_host.questions, 1);
    EXPECT_EQ(the_host.restarts, 1);
    EXPECT_THAT(get_qp_process_id(), testing::AllOf(testing::Ne(-1), testing::Ne(old_engine)));
    EXPECT_THAT(probes::take_debug_lines(), IsEmpty());

    EXPECT_EQ(status_of(operation), QUARVEN_UNKNOWN_OPERATION);
    EXPECT_EQ(status_of_task(task), QUARVEN_STALE_TASK);
    EXPECT_EQ(status_of_task(task + 1), QUARVEN_UNKNOWN_TASK);
    start_task(task);
    EXPECT_THAT(sent(), IsEmpty());
    engine.stall(38);
    EXPECT_EQ(query_dht_status(&state), QUARVEN_NO_ANSWER_YET);
    EXPECT_EQ(create_task(), task + 2);
    EXPECT_EQ(submit_on(task + 2), 1u);
}

TEST_F(Restart, InMidExchangeAbandonsThatRequestAndThoseBehindIt) {
    the_host.answer = 1;
    engine.kill();  // A first restart, after which operation ids count from 1.
    await_restart();
    probes::skip_quiet_period();

    const uint32_t old_task = new_task(task_kind::p2sp, 500);
    engine.stall(76);
    ASSERT_EQ(submit_on(old_task), 1u);
    set_speed_limit(1);
    ASSERT_TRUE(engine.wait_until_stalled());
    engine.take_requests();

    // The callback runs inside the old request's handler, and takes that request's id.
    the_host.after_restart = [] { EXPECT_EQ(submit_on(create_task()), 1u); };
    engine.answer(60, bytes().u32(0).u32(600));
    engine.answer(76, bytes().u32(0).u64(42));
    engine.kill();
    ASSERT_TRUE(wait_until([&] { return the_host.restarts == 2; }));
    uint64_t value = 0;
    ASSERT_TRUE(wait_until([] { return status_of(1) != QUARVEN_NO_ANSWER_YET; }));
    EXPECT_EQ(query_get_origin_readbytes_result(1, &value), 0);
    EXPECT_EQ(value, 42u);
    EXPECT_THAT(sent(), testing::ElementsAre(testing::Field(&request::function, 60),
                                             request{76, bytes().u32(600)}, request{214, {}}));
}

// Otherwise its answer would be stored under an id that has come to name another operation.
TEST_F(Restart, DropsARequestWhoseIdWasReservedJustBefore) {
    the_host.answer = 1;
    become_idle();
    uint32_t operation = 0;
    bool killed = false;
    const auto restart_once_reserved = [&] {
        if (operation == 0 || std::exchange(killed, true)) return;
        const long waits = probes::lock_waits();
        engine.kill();
        EXPECT_TRUE(wait_until([&] { return probes::lock_waits() > waits || the_host.restarts; }));
    };
    probes::interrupt_at_allocations([&] { EXPECT_EQ(echo::submit("old", operation), 0); },
                                     restart_once_reserved);
    ASSERT_TRUE(killed);

    await_restart();
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Restart, APostFromInsideTheLastUninitIsRefusedAndLeavesNothing) {
    the_host.answer = 1;
    std::atomic<bool> asked = false;
    the_host.when_asked = [&] {
        asked = true;
        // The worker is no longer to be found once uninit has begun.
        EXPECT_TRUE(wait_until([] { return get_qp_process_id() == -1; }));
        EXPECT_EQ(set_speed_limit(1), QUARVEN_POST_FAILED);
        start_process_thread();
    };
    the_host.after_restart = [] { EXPECT_EQ(set_speed_limit(2), QUARVEN_POST_FAILED); };
    become_idle();
    engine.kill();
    ASSERT_TRUE(wait_until([&] { return asked.load(); }));
    uninit();
    ASSERT_EQ(the_host.restarts, 1);

    init(nullptr);
    EXPECT_EQ(get_qp_process_id(), -1);
    start_process_thread();
    EXPECT_EQ(sent(), (requests{{214, {}}}));
}

TEST_F(Restart, DeclinedWhileIdleIsAskedOnceAndReportedOnEveryTest) {
    become_idle();
    engine.kill();
    ASSERT_TRUE(probes::wait_for_liveness_tests(4));

    EXPECT_EQ(the_host.questions, 1);
    EXPECT_EQ(the_host.restarts, 0);
    const auto report = testing::MatchesRegex(
        "false not true, detail: QuarvenPlatform Crashed, and don't restart"
        " file: asyn_handle_thread\\.cpp line: \\d+");
    EXPECT_THAT(probes::take_debug_lines(), Contains(report).Times(testing::Ge(2)));
}

TEST_F(Restart, DeclinedInMidExchangeFailsEachRequestUntilTheHostAgrees) {
    const uint32_t task = new_task(task_kind::p2sp, 500);
    engine.stall(76);
    const uint32_t cut_off = submit_on(task);
    set_cookie(task, "secret", 6);
    const uint32_t refused_task = create_task();
    const uint32_t queued = submit_on(task);
    ASSERT_TRUE(engine.wait_until_stalled());

    engine.kill();
    ASSERT_TRUE(wait_until([&] { return status_of(queued) == QUARVEN_ENGINE_CALL_FAILED; }));
    EXPECT_EQ(status_of(cut_off), QUARVEN_ENGINE_CALL_FAILED);
    EXPECT_EQ(status_of_task(refused_task), QUARVEN_UNKNOWN_TASK);
    EXPECT_EQ(get_qp_process_id(), -1);
    EXPECT_EQ(the_host.questions, 1);
    const auto lines = probes::take_debug_lines();
    EXPECT_THAT(lines, Contains(HasSubstr("detail: QuarvenPlatform Crashed when handle func_id: 76"
                                          " file: download_handler.cpp line: ")));
    EXPECT_THAT(lines,
                Contains(HasSubstr("detail: Start QuarvenPlatform.exe failed, func_id: 85 ")));
    EXPECT_THAT(lines, testing::Not(Contains(HasSubstr("secret"))));

    the_host.answer = 1;
    probes::skip_quiet_period();
    set_speed_limit(1);
    await_restart();
    EXPECT_EQ(status_of_task(task), QUARVEN_STALE_TASK);
}

TEST_F(Restart, ThatBringsNoEngineStillTellsTheHostAndIsNotRepeated) {
    the_host.answer = 1;
    const uint32_t task = new_task(task_kind::p2sp, 500);
    const standin::scoped_variable failure(standin::connect_failure_variable, "5");
    engine.kill();
    ASSERT_TRUE(probes::wait_for_debug_line("Start QuarvenPlatform.exe failed, func_id: 214 "));
    ASSERT_TRUE(probes::wait_for_debug_line("Crashed, and don't restart"));

    EXPECT_EQ(the_host.questions, 1);
    EXPECT_EQ(the_host.restarts, 1);
    EXPECT_EQ(get_qp_process_id(), -1);
    EXPECT_EQ(status_of_task(task), QUARVEN_STALE_TASK);
}

}  // namespace
