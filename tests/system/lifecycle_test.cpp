#include <future>

#include "system/system_test.h"

namespace {

// The library as it is before init.
class Lifecycle : public system_test {
    void SetUp() override {}
};

const request start_request{214, {}};

request speed_limit(uint32_t limit) {
    return {9, bytes().u32(limit)};
}

TEST_F(Lifecycle, RequestsWaitForTheThreadAndThenArriveInOrder) {
    ASSERT_EQ(init(nullptr), 0);
    set_speed_limit(1);
    set_speed_limit(2);
    EXPECT_EQ(get_qp_process_id(), -1);

    start_process_thread();
    start_process_thread();
    EXPECT_EQ(sent(), (requests{start_request, speed_limit(1), speed_limit(2)}));
    EXPECT_NE(get_qp_process_id(), -1);
}

TEST_F(Lifecycle, InitSendsItsProxyFirstUnlessTheKindIsZero) {
    proxy_record proxy{2, 4, "host", 8080, 0, "", 0, ""};
    init(&proxy);
    proxy.kind = 0;
    init(&proxy);
    start_process_thread();

    const bytes record = bytes().record(bytes().u32(2).str("host").u32(8080).str("").str(""));
    EXPECT_EQ(sent(), (requests{{3, record}, start_request, start_request}));
    uninit();
}

TEST_F(Lifecycle, OnlyTheLastUninitEndsTheEngineAndSpareOnesCountForNothing) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(uninit(), 0);
        init(nullptr);
        init(nullptr);
        start_process_thread();
        EXPECT_EQ(sent(), (requests{start_request, start_request}));
        const int32_t engine_id = get_qp_process_id();
        const quarven::unique_handle process(OpenProcess(SYNCHRONIZE, FALSE, engine_id));

        EXPECT_EQ(uninit(), 0);
        settle();
        EXPECT_EQ(get_qp_process_id(), engine_id);

        EXPECT_EQ(uninit(), 0);
        EXPECT_EQ(WaitForSingleObject(process.get(), 0), WAIT_OBJECT_0);
        EXPECT_EQ(GetModuleHandleA("qp_proxy.dll"), nullptr);
    }
}

TEST_F(Lifecycle, UninitOfAThreadThatNeverRanSendsNothing) {
    init(nullptr);
    set_speed_limit(1);
    uninit();

    init(nullptr);
    start_process_thread();
    EXPECT_EQ(sent(), requests{start_request});
}

TEST_F(Lifecycle, UninitFinishesTheExchangeInProgressAndDropsTheRest) {
    system_test::SetUp();
    const uint32_t task = new_task(task_kind::p2sp, 500);
    engine.answer(76, bytes().u32(0).u64(1));
    engine.stall(76);
    const uint32_t in_progress = submit_on(task);
    const uint32_t queued = submit_on(task);
    ASSERT_TRUE(engine.wait_until_stalled());

    // A live engine is waited for through any number of liveness tests.
    auto stopped = std::async(std::launch::async, uninit);
    EXPECT_TRUE(probes::wait_for_liveness_tests(3));
    engine.resume();

    EXPECT_EQ(stopped.get(), 0);
    EXPECT_EQ(status_of(in_progress), 0);
    EXPECT_EQ(status_of(queued), QUARVEN_NO_ANSWER_YET);
}

TEST_F(Lifecycle, AFullQueueRefusesAtOnceAndUndoesReservations) {
    system_test::SetUp();
    engine.stall(9);
    set_speed_limit(1);
    ASSERT_TRUE(engine.wait_until_stalled());
    // Commands on an unknown task fill the queue without troubling the engine later.
    for (int i = 0; i < 65535; ++i) ASSERT_EQ(start_task(999999), 0);
    ASSERT_EQ(set_speed_limit(2), 0);

    uint32_t operation = 0, task = 0, state = 0;
    EXPECT_EQ(set_speed_limit(3), QUARVEN_POST_FAILED);
    EXPECT_EQ(submit_get_origin_readbytes_opt(1, &operation), QUARVEN_POST_FAILED);
    EXPECT_EQ(create_predownload_task("url", 3, nullptr, 0, &task), QUARVEN_POST_FAILED);
    EXPECT_EQ(status_of_task(task), QUARVEN_POST_FAILED);
    EXPECT_EQ(query_dht_status(&state), QUARVEN_POST_FAILED);

    engine.resume();
    ASSERT_TRUE(engine.wait_and_drop(speed_limit(2)));
    EXPECT_EQ(sent(), requests{speed_limit(1)});
    EXPECT_NE(operation, 0u);
    EXPECT_EQ(status_of(operation), QUARVEN_UNKNOWN_OPERATION);
    EXPECT_NE(task, 0u);
    EXPECT_EQ(status_of_task(task), QUARVEN_UNKNOWN_TASK);
}

}  // namespace
