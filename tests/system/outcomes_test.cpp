// What each kind of request leaves behind when the engine refuses it or gives no usable answer.
#include "system/system_test.h"

namespace {

using Outcomes = system_test;

const reply failed_call{.payload = bytes().zeros(2000), .status_word = -1};
const reply too_short{bytes().u32(0)};

TEST_F(Outcomes, ATaskThatTheEngineDoesNotCreateIsForgotten) {
    for (const reply& answer : {failed_call, too_short, reply{bytes().u32(3).u32(500)}}) {
        engine.answer_raw(60, answer);
        const uint32_t task = create_task();
        start_task(task);
        delete_task(task);
        const uint32_t operation = submit_on(task);

        const bytes texts = bytes().str("url").str("").str("").str("dir").str("");
        EXPECT_EQ(sent(), (requests{{60, bytes(texts).u32(task)}}));
        EXPECT_EQ(status_of(operation), QUARVEN_UNKNOWN_TASK);

        const uint32_t undeleted = create_task();
        sent();
        EXPECT_EQ(status_of_task(undeleted), QUARVEN_UNKNOWN_TASK);
    }
}

TEST_F(Outcomes, ATaskCanBeUsedBeforeTheEngineHasAnsweredItsCreation) {
    engine.answer(60, bytes().u32(0).u32(500));
    engine.stall(60);
    const uint32_t task = create_task();
    start_task(task);
    EXPECT_EQ(status_of_task(task), QUARVEN_NO_ANSWER_YET);
    ASSERT_TRUE(engine.wait_until_stalled());
    engine.take_requests();

    engine.resume();
    const bytes id = bytes().u32(500);
    EXPECT_EQ(sent(), (requests{{16, id}, {23, bytes(id).u32(0x10000)}, {74, id}}));
}

TEST_F(Outcomes, FailedCommandsAreNotRepeatedAndAFailedDeleteStillDeletes) {
    const uint32_t task = new_task(task_kind::p2sp, 500);
    for (const int32_t function : {9, 16, 19}) engine.fail(function);
    set_speed_limit(1);
    start_task(task);
    delete_task(task);
    start_task(task);

    const bytes id = bytes().u32(500);
    EXPECT_EQ(sent(), (requests{{9, bytes().u32(1)}, {16, id}, {19, id}}));
    EXPECT_EQ(status_of_task(task), QUARVEN_UNKNOWN_TASK);
}

TEST_F(Outcomes, AFailedTaskQueryKeepsThePreviousAnswerAndItsTick) {
    const uint32_t task = new_task(task_kind::p2sp, 500);
    const auto refresh = [&](const reply& answer) {
        engine.answer_raw(74, answer);
        status_of_task(task);
        settle();
        engine.fail(74);
        p2sp_task_info info{};
        uint32_t tick = 0;
        EXPECT_EQ(query_p2sp_task_info_ex(task, &info, &tick), 0);
        settle();
        return std::pair(uint32_t{info.value_0}, tick);
    };
    engine.fail(23);  // The exchange that comes first counts for nothing.
    const auto first = refresh({task_info_answer(41)});
    EXPECT_EQ(first.first, 41u);

    probes::skip_quiet_period();  // So that a new tick would show.
    for (const reply& answer : {failed_call, too_short, reply{task_info_answer(42, 3)}})
        EXPECT_EQ(refresh(answer), first);
}

TEST_F(Outcomes, AFailedGlobalQueryClearsItsValue) {
    // The value is read while the reader's own refresh cannot yet change it.
    const auto refresh = [&](const reply& answer) {
        uint32_t value = 0;
        engine.answer_raw(38, answer);
        query_dht_status(&value);
        settle();
        engine.stall(38);
        value = 0;
        const int32_t status = query_dht_status(&value);
        engine.resume();
        settle();
        return std::pair(status, value);
    };
    for (const reply& answer : {failed_call, too_short, reply{bytes().u32(3).u32(8)}}) {
        EXPECT_EQ(refresh({bytes().u32(0).u32(7)}), std::pair(0, 7u));
        EXPECT_EQ(refresh(answer), std::pair(QUARVEN_NO_ANSWER_YET, 0u));
    }
}

TEST_F(Outcomes, AFailedOperationGivesItsStatusAndWritesNothing) {
    const uint32_t task = new_task(task_kind::p2sp, 500);
    const std::pair<reply, int32_t> cases[] = {
        {failed_call, QUARVEN_ENGINE_CALL_FAILED},
        {too_short, QUARVEN_ENGINE_CALL_FAILED},
        {{bytes().u32(3).u64(8)}, 3},
    };
    for (const auto& [answer, status] : cases) {
        engine.answer_raw(76, answer);
        const uint32_t operation = submit_on(task);
        settle();
        uint64_t value = 99;
        EXPECT_EQ(query_get_origin_readbytes_result(operation, &value), status);
        EXPECT_EQ(value, 99u);
    }
}

TEST_F(Outcomes, AnOperationReleasedBeforeItsAnswerStaysUnknown) {
    engine.answer(76, bytes().u32(0).u64(8));
    const uint32_t task = new_task(task_kind::p2sp, 500);
    engine.stall(76);
    const uint32_t operation = submit_on(task);
    ASSERT_TRUE(engine.wait_until_stalled());
    EXPECT_EQ(status_of(operation), QUARVEN_NO_ANSWER_YET);

    release_opt_result(operation);
    engine.resume();
    settle();
    EXPECT_EQ(status_of(operation), QUARVEN_UNKNOWN_OPERATION);
}

}  // namespace
