// The main of every benchmark program that has none of its own: the start
// every program makes, then the benchmarks, each run beside the budget it
// gave (BenchBudget.h).

#include "BenchBudget.h"
#include "app/App.h"
#include "engine/network/BaseUdpServer.h"
#include "shell/ShellToolkitHost.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The console's table, then a budget line under each run that gave one; its
// counter is left out of the table.
class CBudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown = runs;
        for (Run& run : shown) {
            std::erase_if(run.counters, [](const auto& counter) { return IsBudget(counter.first); });
        }
        benchmark::ConsoleReporter::ReportRuns(shown);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            // A run that stopped on an error has missed whatever it checks.
            if (run.error_occurred) {
                BenchRecordMiss(run.benchmark_name() + ": " + run.error_message);
                m_met = false;
                continue;
            }
            for (const auto& [name, counter] : run.counters) {
                if (name == c_bench_budget_counter) {
                    const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                    m_met &= CheckTimeBudget(run.benchmark_name(), seconds, counter.value);
                } else if (name.starts_with(c_bench_counter_budget_prefix)) {
                    const std::string checked = name.substr(std::strlen(c_bench_counter_budget_prefix));
                    const auto value = run.counters.find(checked);
                    if (value == run.counters.end()) {
                        BenchRecordMiss(run.benchmark_name() + ": no counter " + checked);
                        m_met = false;
                        continue;
                    }
                    m_met &= CheckBudget(run.benchmark_name() + " " + checked, value->second.value, counter.value, "");
                }
            }
        }
    }
    bool Met() const { return m_met; }

private:
    static bool IsBudget(const std::string& counter) {
        return counter == c_bench_budget_counter || counter.starts_with(c_bench_counter_budget_prefix);
    }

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
