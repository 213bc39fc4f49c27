// Hosts in processes of their own.
#include "system/echo.h"
#include "system/other_host.h"
#include "system/system_test.h"

namespace {

TEST(Hosts, OneThatExitsWithoutUninitEndsCleanlyAndItsEngineWithIt) {
    for (const wchar_t* state : {L"unstarted", L"connecting", L"idle", L"busy"}) {
        standin::engine_script engine;
        engine.on(echo::function, echo::respond);
        const other_host host(state);
        EXPECT_EQ(host.exit_code(), 0u) << state;
        EXPECT_TRUE(wait_until([&] { return !host.has_child(); })) << state;
    }
}

using SharedEngine = system_test;

TEST_F(SharedEngine, EachOfTwoHostsGetsOnlyItsOwnAnswers) {
    engine.on(echo::function, echo::respond);
    const standin::scoped_variable shared(standin::shared_engine_variable,
                                          std::to_string(get_qp_process_id()));
    // The other host's first request holds this one's back, so that both start level.
    engine.stall(214);
    const other_host other(L"idle");
    ASSERT_TRUE(engine.wait_until_stalled());
    engine.resume();

    EXPECT_EQ(echo::count_own_answers(1000), 1000);
    EXPECT_EQ(other.exit_code(), 0u);
    std::map<uint32_t, int> echoes_by_client;
    for (const request& asked : sent())
        echoes_by_client[asked.client_process_id] += asked.function == echo::function;
    EXPECT_THAT(echoes_by_client, testing::ElementsAre(testing::Pair(testing::_, 1000),
                                                       testing::Pair(testing::_, 1000)));
}

}  // namespace
