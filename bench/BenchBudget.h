#pragma once

// A measured figure beside its budget, in one printed form for every
// benchmark: "<figure>: <value> <unit> (budget <= <budget> <unit>) met" or
// "MISSED". A miss is also appended to the file that LANTARA_BENCH_MISSES
// names, so that a run of every benchmark ends with one list of them
// (`make bench`).
//
// A Google Benchmark gives the budget of one iteration with SetBudget; the
// reporter of the shared main (BenchMain.cpp) checks each run against it. A
// program with a main of its own calls CheckBudget for its figures.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// The counter that carries an iteration's budget, in seconds, to the
// reporter; it is not printed as a counter.
inline constexpr const char* c_bench_budget_counter = "budget_s";

// One line of the summary file, after the program's name.
inline void BenchRecordMiss(const std::string& line) {
    const char* path = std::getenv("LANTARA_BENCH_MISSES");
    if (path == nullptr || *path == '\0') {
        return;
    }
    if (std::FILE* misses = std::fopen(path, "a")) {
        std::fprintf(misses, "%s: %s\n", program_invocation_short_name, line.c_str());
        std::fclose(misses);
    }
}

// True when `value` is within `budget` (lower is better).
// `unit` names both (empty for a count).
inline bool CheckBudget(const std::string& figure, double value, double budget, const char* unit) {
    const bool met = value <= budget;
    const char* space = *unit != '\0' ? " " : "";
    std::printf("%s: %.4g%s%s (budget <= %.4g%s%s) %s\n", figure.c_str(), value, space, unit, budget, space, unit,
                met ? "met" : "MISSED");
    std::fflush(stdout);
    if (!met) {
        char line[160];
        const int used =
            std::snprintf(line, sizeof(line), ": %.4g%s%s, budget %.4g%s%s", value, space, unit, budget, space, unit);
        if (budget > 0.0 && used > 0 && static_cast<size_t>(used) < sizeof(line)) {
            std::snprintf(line + used, sizeof(line) - static_cast<size_t>(used), " (%.2fx)", value / budget);
        }
        BenchRecordMiss(figure + line);
    }
    return met;
}

// The same for a figure that must reach its budget (higher is better).
inline bool CheckBudgetAtLeast(const std::string& figure, double value, double budget, const char* unit) {
    const bool met = value >= budget;
    std::printf("%s: %.4g %s (budget >= %.4g %s) %s\n", figure.c_str(), value, unit, budget, unit,
                met ? "met" : "MISSED");
    std::fflush(stdout);
    if (!met) {
        char line[160];
        std::snprintf(line, sizeof(line), ": %.4g %s, budget at least %.4g %s", value, unit, budget, unit);
        BenchRecordMiss(figure + line);
    }
    return met;
}

// Seconds one iteration may take, checked against the run's real time (or
// its manual time) per iteration. A template, so that a program without
// Google Benchmark includes this header without its start-up.
template <class TState> void SetBudget(TState& state, double seconds) {
    state.counters[c_bench_budget_counter] = seconds;
}

// The most a counter of the run may read, such as its allocations; a
// counter "budget:<name>" carries it to the reporter.
inline constexpr const char* c_bench_counter_budget_prefix = "budget:";

template <class TState> void SetCounterBudget(TState& state, const std::string& counter, double most) {
    state.counters[c_bench_counter_budget_prefix + counter] = most;
}

// A time in seconds told in the unit that suits its size, for the budget lines.
inline bool CheckTimeBudget(const std::string& figure, double seconds, double budget) {
    if (budget < 1e-3) {
        return CheckBudget(figure, seconds * 1e6, budget * 1e6, "us");
    }
    if (budget < 1.0) {
        return CheckBudget(figure, seconds * 1e3, budget * 1e3, "ms");
    }
    return CheckBudget(figure, seconds, budget, "s");
}
