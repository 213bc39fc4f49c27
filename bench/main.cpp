// Runs the benchmarks and prints the table of their ratios.
#include <cstdio>
#include <map>
#include <vector>

#include "comparison.h"

namespace quarven::bench {
namespace {

std::vector<comparison>& rows() {
    static std::vector<comparison> all;
    return all;
}

class table_reporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: FAILED: %s\n", name.c_str(), run.error_message.c_str());
                failed_ = true;
            } else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                results_.insert_or_assign(name, run);  // The median comes after its repetitions.
            }
        }
    }

    void Finalize() override {
        std::puts("\n| what | against | ratio | goal | verdict |\n|---|---|---|---|---|");
        for (const comparison& row : rows()) print_row(row);
        std::puts("");
        for (const auto& [name, run] : results_) {
            for (const auto& [counter, value] : run.counters) {
                std::printf("%s: %s = %.10g\n", name.c_str(), counter.c_str(), value.value);
            }
        }
    }

    bool failed() const { return failed_; }

private:
    void print_row(const comparison& row) const {
        if (!results_.contains(row.what.name) || !results_.contains(row.against.name)) return;
        const double what = results_.at(row.what.name).GetAdjustedRealTime();
        const double against = results_.at(row.against.name).GetAdjustedRealTime();
        std::printf("| %s (%.2f us) | %s (%.2f us) | %.2f | at most %.2f | %s |\n",
                    row.what.name.c_str(), what, row.against.name.c_str(), against, what / against,
                    row.at_most, what / against <= row.at_most ? "met" : "missed");
    }

    std::map<std::string, Run> results_;
    bool failed_ = false;
};

}  // namespace

compare::compare(const comparison& row) {
    for (const side& each : {row.what, row.against}) {
        auto* registered = benchmark::RegisterBenchmark(each.name.c_str(), each.run);
        registered->Unit(benchmark::kMicrosecond)->UseRealTime();
        if (row.iterations > 0) registered->Iterations(row.iterations);
    }
    rows().push_back(row);
}

}  // namespace quarven::bench

// A missed goal is only reported. A benchmark that could not do its work fails the run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    quarven::bench::table_reporter table;
    return benchmark::RunSpecifiedBenchmarks(&table) == 0 || table.failed();
}
