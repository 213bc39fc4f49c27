// What a call costs the host's thread. The engine catches up afterwards, outside the measurement.
#include <functional>

#include "comparison.h"
#include "quarven_client.h"
#include "running_library.h"

namespace quarven::bench {
namespace {

// Each call leaves the engine an exchange to catch up on, which takes far longer than the call.
constexpr int calls = 1000;

enum class engine { running, stalled };

void measure(benchmark::State& state, engine condition, auto call) {
    const running_library& library = running_library::get();
    if (condition == engine::stalled) library.stall_engine();
    for (auto _ : state) call();
    if (condition == engine::stalled) library.resume_engine();
    library.settle();
}

void creations(engine condition, benchmark::State& state) {
    running_library& library = running_library::get();
    library.keep_tasks(1);
    measure(state, condition, [&] { library.add_task(); });
}

// Asks about every task in turn.
void cached_queries(engine condition, size_t task_count, benchmark::State& state) {
    running_library& library = running_library::get();
    library.keep_tasks(task_count);
    p2sp_task_info info;
    for (const uint32_t task : library.tasks()) query_p2sp_task_info(task, &info);
    library.settle();

    size_t turn = 0;
    measure(state, condition,
            [&] { expect_ok(query_p2sp_task_info(library.tasks()[turn++ % task_count], &info)); });
}

// No call waits for the engine, so a stall must cost nothing; a tenth is allowed for noise.
const compare stalled_creation({
    .what = {"a task creation, engine stalled", std::bind_front(creations, engine::stalled)},
    .against = {"a task creation, engine running", std::bind_front(creations, engine::running)},
    .at_most = 1.10,
    .iterations = calls,
});

const compare stalled_query({
    .what = {"a cached query, engine stalled", std::bind_front(cached_queries, engine::stalled, 1)},
    .against = {"a cached query, engine running",
                std::bind_front(cached_queries, engine::running, 1)},
    .at_most = 1.10,
    .iterations = calls,
});

const compare many_tasks({
    .what = {"a cached query, 10,000 tasks",
             std::bind_front(cached_queries, engine::running, 10'000)},
    .against = {"a cached query, 10 tasks", std::bind_front(cached_queries, engine::running, 10)},
    .at_most = 1.5,
    .iterations = 10'000,
});

}  // namespace
}  // namespace quarven::bench
