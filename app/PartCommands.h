#pragma once

#include "app/CmdItem.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

// What an engine part does with one command the GUI sends it beyond the
// gets its mirror rows answer: the sets, which keep the part's own rules,
// and the commands on its children (add, remove, move, clear, run).
template <class TPart> struct SPartCommand {
    TCmdCommand command = TCmdCommand::Notify;
    void (*act)(TPart& part, const CCmdItem& item) = nullptr;
};

// The commands of a part, one row each in any order, sorted by command so
// that a command is found by a sorted search; two rows of one command stop
// the build.
template <class TPart, size_t N>
constexpr std::array<SPartCommand<TPart>, N> PartCommands(const SPartCommand<TPart> (&rows)[N]) {
    std::array<SPartCommand<TPart>, N> sorted{};
    std::copy(rows, rows + N, sorted.begin());
    std::sort(sorted.begin(), sorted.end(),
              [](const SPartCommand<TPart>& a, const SPartCommand<TPart>& b) { return a.command < b.command; });
    for (size_t i = 1; i < N; ++i) {
        if (sorted[i - 1].command == sorted[i].command) {
            throw "a command has one row";
        }
    }
    return sorted;
}

// Runs the row of `item`'s command on `part`; false when no row has it.
template <class TPart>
bool RunPartCommand(std::span<const SPartCommand<TPart>> sorted, TPart& part, const CCmdItem& item) {
    const TCmdCommand command = item.GetCommand();
    const auto found =
        std::lower_bound(sorted.begin(), sorted.end(), command,
                         [](const SPartCommand<TPart>& row, TCmdCommand wanted) { return row.command < wanted; });
    if (found == sorted.end() || found->command != command) {
        return false;
    }
    found->act(part, item);
    return true;
}
