#pragma once

#include <chrono>

// Work spread over engine cycles: steps run until there is nothing left or
// the cycle's share of time is spent.
namespace time_budget {

// Runs `step` (which answers whether anything is left to do) at least once,
// then again while something is left and the budget is not spent; a zero
// budget runs it until nothing is left. Answers whether anything is left.
template <class TStep> bool RunWithin(std::chrono::steady_clock::duration budget, TStep&& step) {
    const auto start = std::chrono::steady_clock::now();
    bool left = step();
    while (left && (budget.count() == 0 || std::chrono::steady_clock::now() - start < budget)) {
        left = step();
    }
    return left;
}

} // namespace time_budget
