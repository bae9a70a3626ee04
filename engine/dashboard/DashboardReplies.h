#pragma once

#include "app/CmdMacro.h"
#include "app/MirrorEntries.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class CEnginePart;

// The answers a dashboard gives to one command item of its mirror: copies of
// the item carrying the value asked for, sent up together in one macro.
// Also reads the button or level the item names, so that an item without it
// is answered as a button or level that does not exist: off and 0.
class CDashboardReplies {
public:
    // Larger than the last button or level of any dashboard.
    static constexpr uint32_t c_none = 0xFFFFFFFFu;

    explicit CDashboardReplies(const CCmdItem& item) : m_item(item) {}

    const CCmdItem& GetItem() const { return m_item; }

    // The first `count` arguments are present.
    bool HasArguments(unsigned count) const;
    // Argument 1 as a button or level number; c_none without one.
    uint32_t GetNumber() const;

    // A copy of the item with `value` as argument 1 or 2.
    void AddFirst(const CArg& value);
    void AddSecond(const CArg& value);
    // A copy of the item with `first` and `second` as its arguments.
    void AddBoth(const CArg& first, const CArg& second);
    // Hands the answers to `part`'s Send; nothing when there are none.
    void Send(CEnginePart& part) const;

    // One command with effects a dashboard takes, and what answers it.
    template <class TDashboard> struct SRow {
        TCmdCommand command = TCmdCommand::Notify;
        void (*handle)(TDashboard& dashboard, CDashboardReplies& replies) = nullptr;
    };
    // The rows of a dashboard, one each in any order, sorted by command so
    // that Dispatch finds a command by a sorted search; two rows of one
    // command stop the build.
    template <class TDashboard, size_t N>
    static constexpr std::array<SRow<TDashboard>, N> Rows(const SRow<TDashboard> (&rows)[N]) {
        std::array<SRow<TDashboard>, N> sorted{};
        std::copy(rows, rows + N, sorted.begin());
        std::sort(sorted.begin(), sorted.end(),
                  [](const SRow<TDashboard>& a, const SRow<TDashboard>& b) { return a.command < b.command; });
        for (size_t i = 1; i < N; ++i) {
            if (sorted[i - 1].command == sorted[i].command) {
                throw "a command has one row";
            }
        }
        return sorted;
    }
    // Hands the item to the row of its command among rows sorted by Rows
    // and sends the answers; an item of no row is dropped without an
    // answer.
    template <class TDashboard>
    static void Dispatch(TDashboard& dashboard, std::span<const SRow<TDashboard>> sorted, const CCmdItem& item) {
        const TCmdCommand command = item.GetCommand();
        const auto found =
            std::lower_bound(sorted.begin(), sorted.end(), command,
                             [](const SRow<TDashboard>& row, TCmdCommand wanted) { return row.command < wanted; });
        if (found == sorted.end() || found->command != command) {
            return;
        }
        CDashboardReplies replies(item);
        found->handle(dashboard, replies);
        replies.Send(dashboard);
    }

    // Answers a get of `table` with the mirrored value; any other item goes
    // to the row of its command as in Dispatch.
    template <class TDashboard, class TState>
    static void Serve(TDashboard& dashboard, const CMirrorEntries<TState>& table,
                      std::span<const SRow<TDashboard>> rows, const CCmdItem& item) {
        CDashboardReplies replies(item);
        CCmdItem reply;
        if (table.Answer(dashboard, item, reply)) {
            replies.m_replies.Add(reply);
            replies.Send(dashboard);
            return;
        }
        Dispatch<TDashboard>(dashboard, rows, item);
    }

    // The rows every dashboard with buttons or levels shares: the on and
    // down state of a button, its press or release, and a level's change.
    // A change without its value is ignored.
    template <class TDashboard, class TButton> static void GetOn(TDashboard& dashboard, CDashboardReplies& replies) {
        replies.AddSecond(CArg(dashboard.GetOn(static_cast<TButton>(replies.GetNumber()))));
    }
    template <class TDashboard, class TButton> static void GetDown(TDashboard& dashboard, CDashboardReplies& replies) {
        replies.AddSecond(CArg(dashboard.GetDown(static_cast<TButton>(replies.GetNumber()))));
    }
    template <class TDashboard, class TButton> static void SetDown(TDashboard& dashboard, CDashboardReplies& replies) {
        if (replies.HasArguments(2)) {
            dashboard.SetDown(static_cast<TButton>(replies.GetNumber()),
                              static_cast<bool>(replies.GetItem().GetArgument2()));
        }
    }
    template <class TDashboard, class TLevel> static void SetLevel(TDashboard& dashboard, CDashboardReplies& replies) {
        if (replies.HasArguments(2)) {
            dashboard.SetLevel(static_cast<TLevel>(replies.GetNumber()),
                               static_cast<float>(replies.GetItem().GetArgument2()));
        }
    }

private:
    const CCmdItem& m_item;
    CCmdMacro m_replies;
};
