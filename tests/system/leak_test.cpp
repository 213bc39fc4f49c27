#include "standin/engine_process.h"
#include "system/echo.h"
#include "system/system_test.h"

namespace {

// Each test measures with the library stopped, after a first round has made what is made only once.
class Leaks : public system_test {
protected:
    void SetUp() override { engine.on(echo::function, echo::respond); }

    static void expect_flat(int rounds, const std::function<void()>& round) {
        round();
        const long blocks = probes::live_blocks(), handles = probes::open_handles();
        for (int i = 0; i < rounds && !HasFailure(); ++i) round();
        EXPECT_EQ(probes::live_blocks(), blocks);
        // The count takes in the fixture, whose locks each make an event when first contended.
        EXPECT_LE(probes::open_handles(), handles + 4);
    }

private:
    // Kept loaded: the compiler's runtime inside it loses two handles each time it is unloaded.
    quarven::unique_module proxy_{LoadLibraryA("qp_proxy.dll")};
    // One engine for all rounds: starting a process for each would take minutes.
    standin::engine_process process_;
    standin::scoped_variable shared_{standin::shared_engine_variable,
                                     std::to_string(process_.id())};
};

TEST_F(Leaks, NoneOverHundredsOfInitAndUninitCycles) {
    expect_flat(200, [&] {
        system_test::SetUp();
        EXPECT_EQ(echo::count_own_answers(1), 1);
        // An answer that does not decode makes the worker throw, and most of these are never run.
        uint32_t state = 0;
        query_dht_status(&state);
        settle();
        for (int i = 0; i < 50; ++i) set_speed_limit(i);
        uninit();
    });
}

TEST_F(Leaks, NoneOverThousandsOfInfoSetRefreshes) {
    // Every other answer breaks off after most of its arrays have been allocated.
    engine.on(293, [count = std::make_shared<uint32_t>()](const request&) {
        return reply{info_set_answer(7, {.ranges = ++*count % 2 ? 1u : 3u})};
    });
    expect_flat(3, [&] {
        system_test::SetUp();
        const uint32_t task = new_task(task_kind::p2sp, 500);
        for (int batch = 0; batch < 10; ++batch) {
            for (int i = 0; i < 100; ++i) cached_info_set_value(task);
            sent();
            EXPECT_EQ(cached_info_set_value(task), 7u);
        }
        delete_task(task);
        settle();
        uninit();
    });
}

}  // namespace
