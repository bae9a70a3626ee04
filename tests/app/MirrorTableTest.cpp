// The mirror table on a small state of three values: what a change code
// asks for, how a reply is stored and told, and what is counted.

#include "app/MirrorTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirror_table_test {

using C = TCmdCommand;

struct SState {
    float level = 0.0f;
    std::string label;
    bool on = false;
};

constexpr SMirrorField<SState> c_fields[] = {
    MirrorMember<&SState::level>(ncLevel, C::GetLevel, C::SetLevel),
    MirrorMember<&SState::label>(ncLabel, C::GetLabel, C::SetLabel),
    MirrorMember<&SState::on>(ncEnabled, C::ccGetEnabled),
};
constexpr CMirrorTable<SState> c_asks_nothing(c_fields);
constexpr CMirrorTable<SState> c_asks_all(c_fields, CMirrorTable<SState>::TUnknownCode::AsksEverything);

// A mirror of nothing but rows, recording what it sends and tells.
struct SMirror : SState {
    std::vector<TCmdCommand> sent;
    std::vector<unsigned> told;
    SMirrorCounters counters;
    void Send(const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            sent.push_back(macro.GetItem(i).GetCommand());
        }
    }
    void Notify(unsigned code) { told.push_back(code); }
};

CCmdItem Item(C command, const CArg& value) {
    CCmdItem item(TCmdRecepient::Universe, command);
    item.SetIndex(0, 3);
    item.SetArgument1(value);
    return item;
}

TEST(MirrorTable, ACodeAsksForItsRowsAndZeroOrAnUnknownCodeAsThePolicySays) {
    struct SCase {
        const CMirrorTable<SState>* table;
        unsigned code;
        std::vector<TCmdCommand> asked;
    };
    const SCase cases[] = {
        {&c_asks_nothing, ncLabel, {C::GetLabel}},
        {&c_asks_nothing, ncAll, {C::GetLevel, C::GetLabel, C::ccGetEnabled}},
        {&c_asks_nothing, ncSpeed, {}},
        {&c_asks_all, ncSpeed, {C::GetLevel, C::GetLabel, C::ccGetEnabled}},
        {&c_asks_all, ncEnabled, {C::ccGetEnabled}},
    };
    for (const SCase& c : cases) {
        SMirror mirror;
        c.table->Receive(mirror, Item(C::Notify, CArg(c.code)), mirror.counters);
        EXPECT_EQ(mirror.sent, c.asked) << "code " << c.code;
        EXPECT_EQ(mirror.counters.unknown, c.asked.empty() ? 1u : 0u);
    }
}

// Requests carry the report's address and no value.
TEST(MirrorTable, RequestsAreTheReportWithoutItsArguments) {
    CCmdMacro requests;
    ASSERT_TRUE(c_asks_nothing.AddRequests(ncLevel, Item(C::Notify, CArg(unsigned{ncLevel})), requests));
    ASSERT_EQ(requests.GetCount(), 1u);
    EXPECT_EQ(requests.GetItem(0).GetIndex(), 3);
    EXPECT_EQ(requests.GetItem(0).GetArgument1().GetType(), arUnknown);
}

TEST(MirrorTable, AReplyIsStoredAndToldOnlyWhenItDiffers) {
    SMirror mirror;
    c_asks_nothing.Receive(mirror, Item(C::GetLabel, CArg("Front")), mirror.counters);
    c_asks_nothing.Receive(mirror, Item(C::GetLabel, CArg("Front")), mirror.counters);
    c_asks_nothing.Receive(mirror, Item(C::GetLevel, CArg(0.5f)), mirror.counters);
    EXPECT_EQ(mirror.label, "Front");
    EXPECT_EQ(mirror.level, 0.5f);
    EXPECT_EQ(mirror.told, (std::vector<unsigned>{ncLabel, ncLevel}));
}

// Nothing of the wrong kind is stored; it and what no row knows are counted.
TEST(MirrorTable, WrongKindsAndUnknownCommandsAreCountedAndChangeNothing) {
    SMirror mirror;
    c_asks_nothing.Receive(mirror, Item(C::GetLabel, CArg(7u)), mirror.counters);
    c_asks_nothing.Receive(mirror, Item(C::GetLevel, CArg("0.5")), mirror.counters);
    c_asks_nothing.Receive(mirror, Item(C::Notify, CArg("3")), mirror.counters);
    c_asks_nothing.Receive(mirror, Item(C::SetLevel, CArg(0.5f)), mirror.counters);
    EXPECT_EQ(mirror.label, "");
    EXPECT_EQ(mirror.level, 0.0f);
    EXPECT_TRUE(mirror.told.empty());
    EXPECT_TRUE(mirror.sent.empty());
    EXPECT_EQ(mirror.counters.wrong_kind, 3u);
    EXPECT_EQ(mirror.counters.unknown, 1u);
}

// A value that arrives as another argument of a reply is stored as its
// row's reply would be.
TEST(MirrorTable, AValueTakenForAGetIsStoredAsItsRowsReply) {
    using T = CMirrorTable<SState>::TTaken;
    struct SCase {
        TCmdCommand get;
        CArg value;
        T taken;
        std::string label;
        unsigned wrong_kind;
    };
    const SCase cases[] = {
        {C::GetLabel, CArg("Front"), T::Changed, "Front", 0}, {C::GetLabel, CArg("Front"), T::Same, "Front", 0},
        {C::GetLabel, CArg(2u), T::WrongKind, "Front", 1},    {C::GetLabel, CArg(), T::WrongKind, "Front", 2},
        {C::SetLabel, CArg("Back"), T::NotOurs, "Front", 2},
    };
    SMirror mirror;
    for (const SCase& c : cases) {
        unsigned code = ncAll;
        EXPECT_EQ(c_asks_nothing.TakeValue(mirror, c.get, c.value, mirror.counters, code), c.taken);
        EXPECT_EQ(code, c.taken == T::Changed || c.taken == T::Same ? unsigned{ncLabel} : unsigned{ncAll});
        EXPECT_EQ(mirror.label, c.label);
        EXPECT_EQ(mirror.counters.wrong_kind, c.wrong_kind);
    }
}

TEST(MirrorTable, TheEngineSideAnswersAGetWithTheRowsKindAndNothingElse) {
    const SState state{0.25f, "Back", true};
    CCmdItem reply;
    ASSERT_TRUE(c_asks_nothing.Answer(state, Item(C::ccGetEnabled, CArg()), reply));
    EXPECT_EQ(reply.GetCommand(), C::ccGetEnabled);
    EXPECT_EQ(reply.GetIndex(), 3);
    EXPECT_EQ(reply.GetArgument1().GetType(), arBool);
    EXPECT_TRUE(static_cast<bool>(reply.GetArgument1()));
    EXPECT_FALSE(c_asks_nothing.Answer(state, Item(C::SetLevel, CArg(1.0f)), reply));
    EXPECT_EQ(c_asks_nothing.FindSet(C::SetLevel), &c_fields[0]);
    EXPECT_EQ(c_asks_nothing.FindSet(C::Notify), nullptr);
}

} // namespace mirror_table_test
