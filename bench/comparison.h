// Times under emulation mean little, so the benchmarks come in pairs and what counts is the ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace quarven::bench {

struct side {
    std::string name;  // Unique among all benchmarks.
    std::function<void(benchmark::State&)> run;
};

// A row of the table: the median time of one iteration of `what`, over that of `against`.
// Counters that a benchmark sets are listed below the table.
struct comparison {
    side what;
    side against;
    double at_most;
    int iterations = 0;  // In one repetition; with 0, as many as fill its time.
};

// Registers both benchmarks and the row. Define one at namespace scope.
struct compare {
    explicit compare(const comparison& row);
};

}  // namespace quarven::bench
