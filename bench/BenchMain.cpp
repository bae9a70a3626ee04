// The main of every benchmark program that has none of its own: the start
// every program makes, then the benchmarks, each run beside the budget it
// gave (BenchBudget.h).

#include "BenchBudget.h"
#include "app/App.h"
#include "engine/network/BaseUdpServer.h"
#include "shell/ShellToolkitHost.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The console's table, then a budget line under each run that gave one; its
// counter is left out of the table.
class CBudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown = runs;
        for (Run& run : shown) {
            run.counters.erase(c_bench_budget_counter);
        }
        benchmark::ConsoleReporter::ReportRuns(shown);
        for (const Run& run : runs) {
            const auto budget = run.counters.find(c_bench_budget_counter);
            if (budget == run.counters.end() || run.error_occurred || run.run_type != Run::RT_Iteration) {
                continue;
            }
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_met &= CheckTimeBudget(run.benchmark_name(), seconds, budget->second.value);
        }
    }
    bool Met() const { return m_met; }

private:
    bool m_met = true;
};

} // namespace

int main(int argc, char** argv) {
    CApp::PrepareProcess();
    // The engine roots built here open no network servers.
    CBaseUdpServer::i_servers_allowed = false;
    // The widgets built here answer as in the program.
    CShellToolkitHost::Install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    CBudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Met() ? 0 : 1;
}
