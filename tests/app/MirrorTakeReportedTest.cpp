// Values an engine part only reports of itself: stored from their replies,
// never asked for, and nothing left over is counted twice.

#include "app/MirrorTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirror_take_reported_test {

using C = TCmdCommand;

struct SState {
    unsigned state = 0;
    float progress = 0.0f;
};

constexpr SMirrorField<SState> c_reported[] = {
    MirrorMember<&SState::state>(ncState, C::GetState),
    MirrorMember<&SState::progress>(ncProgress, C::ccGetProgress),
};
constexpr CMirrorTable<SState> c_table(c_reported);

struct SMirror : SState {
    std::vector<unsigned> told;
    SMirrorCounters counters;
    void Notify(unsigned code) { told.push_back(code); }
};

CCmdItem Item(C command, const CArg& value) {
    CCmdItem item(TCmdRecepient::Dumper, command);
    item.SetArgument1(value);
    return item;
}

TEST(MirrorTakeReported, RepliesAreStoredAndToldWhileReportsAndOtherCommandsAreLeftUncounted) {
    struct SCase {
        CCmdItem item;
        bool taken;
        std::vector<unsigned> told;
        unsigned wrong_kind;
    };
    const SCase cases[] = {
        {Item(C::GetState, CArg(5u)), true, {ncState}, 0},
        {Item(C::GetState, CArg(5u)), true, {}, 0},
        {Item(C::ccGetProgress, CArg(0.5f)), true, {ncProgress}, 0},
        // Of the wrong kind: counted, the value kept.
        {Item(C::GetState, CArg(0.5f)), true, {}, 1},
        // A report with a row's code, and a command of no row: the caller's.
        {Item(C::Notify, CArg(static_cast<unsigned>(ncState))), false, {}, 0},
        {Item(C::GetLabel, CArg(7u)), false, {}, 0},
    };
    SMirror mirror;
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item.GetCommand()));
        mirror.told.clear();
        mirror.counters = {};
        EXPECT_EQ(MirrorTakeReported(c_table, mirror, c.item, mirror.counters), c.taken);
        EXPECT_EQ(mirror.told, c.told);
        EXPECT_EQ(mirror.counters.wrong_kind, c.wrong_kind);
        EXPECT_EQ(mirror.counters.unknown, 0u);
    }
    EXPECT_EQ(mirror.state, 5u);
    EXPECT_EQ(mirror.progress, 0.5f);
}

} // namespace mirror_take_reported_test
