// The mirror table on a small state of three values: what a change code
// asks for, how a reply is stored and told, and what is counted.

#include "app/MirrorTable.h"
#include "app/MirrorEntries.h"

#include <bitset>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace mirror_table_test {

using C = TCmdCommand;

// The three values are of three different kinds, so a reply in the kind of one row can be offered
// to another and must be refused. The defaults 0, empty and false are what the tests compare with
// after a reply that must change nothing.
struct SState {
    float level = 0.0f;
    std::string label;
    bool on = false;
};

// The order of the rows is the order in which code 0 asks, and the cases below list their requests
// in it. The level row must stay first, since a lookup by its set command is compared with the
// address of element 0. The third row names no set command.
constexpr SMirrorField<SState> c_fields[] = {
    MirrorMember<&SState::level>(ncLevel, C::GetLevel, C::SetLevel),
    MirrorMember<&SState::label>(ncLabel, C::GetLabel, C::SetLabel),
    MirrorMember<&SState::on>(ncEnabled, C::ccGetEnabled),
};
// Without a policy argument a code that no row has adds no request and is counted as unknown.
constexpr CMirrorTable<SState> c_asks_nothing(c_fields);
// With this policy a code that no row has asks for all three rows, and because requests went out
// it is not counted as unknown. A code that does have a row still asks for that row alone.
constexpr CMirrorTable<SState> c_asks_all(c_fields, CMirrorTable<SState>::TUnknownCode::AsksEverything);

// A mirror of nothing but rows, recording what it sends and tells.
struct SMirror : SState {
    // Commands are kept without their arguments, which is enough where each row has a get of its
    // own.
    std::vector<TCmdCommand> sent;
    std::vector<unsigned> told;
    SMirrorCounters counters;
    // The table hands its requests over as a macro. Unpacking it in order lets a test compare the
    // order of the requests as well as their number.
    void Send(const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            sent.push_back(macro.GetItem(i).GetCommand());
        }
    }
    // Called with the code of a row whose stored value changed. A reply equal to the stored value
    // does not get here.
    void Notify(unsigned code) { told.push_back(code); }
};

// The index 3 is the mark by which later tests see that a request or an answer kept the address of
// the item it was made from.
CCmdItem Item(C command, const CArg& value) {
    CCmdItem item(TCmdRecepient::Universe, command);
    item.SetIndex(0, 3);
    item.SetArgument1(value);
    return item;
}

// An empty list of requests and a count of one unknown code go together here: ncSpeed gives no
// request and a count of 1 under the first policy, but three requests and a count of 0 under the
// second.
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
        // A new mirror for each case keeps the requests and counts of one code out of the next.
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
    // The report carried its code in argument 1. The request is made from that report, so the kind
    // arUnknown shows that the code was taken out again, while the index 3 stayed.
    EXPECT_EQ(requests.GetItem(0).GetArgument1().GetType(), arUnknown);
}

TEST(MirrorTable, AReplyIsStoredAndToldOnlyWhenItDiffers) {
    // The second "Front" equals what the first one stored, so three replies tell two codes. The
    // level is told because 0.5 differs from the default 0.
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
    // The three wrong kinds are an unsigned for a text, a text for a float, and a report whose
    // code is a text. The text "0.5" is not read as a number. SetLevel stands in a row, but as its
    // set and not its get, so as a reply it counts as unknown.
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
    // The label and the count are what the mirror holds after the case and everything before it,
    // not what the case alone brings about.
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
    // One mirror serves all cases, so their order matters. The second "Front" is Same only because
    // the first was stored, and the count of wrong kinds runs 0, 0, 1, 2, 2. An empty argument is
    // a wrong kind too, while a set command is NotOurs and leaves the counts alone.
    SMirror mirror;
    for (const SCase& c : cases) {
        // The code is set back before each call because TakeValue writes it only for a value that
        // fits its row, changed or not. In the other cases it must still be ncAll afterwards.
        unsigned code = ncAll;
        EXPECT_EQ(c_asks_nothing.TakeValue(mirror, c.get, c.value, mirror.counters, code), c.taken);
        EXPECT_EQ(code, c.taken == T::Changed || c.taken == T::Same ? unsigned{ncLabel} : unsigned{ncAll});
        EXPECT_EQ(mirror.label, c.label);
        EXPECT_EQ(mirror.counters.wrong_kind, c.wrong_kind);
    }
}

// The gathering form sends nothing itself: a report's requests join the
// caller's macro behind what it already holds; replies are taken as by the
// sending form.
TEST(MirrorTable, TheGatheringFormAddsRequestsToTheCallersMacro) {
    SMirror mirror;
    CCmdMacro requests;
    // This request is put in first to show that the table appends: the three rows then take places
    // 1 to 3, and the macro holds four items.
    requests.Add(Item(C::GetCount, CArg()));
    EXPECT_TRUE(c_asks_nothing.Receive(mirror, Item(C::Notify, CArg(unsigned{ncAll})), mirror.counters, requests));
    EXPECT_TRUE(mirror.sent.empty());
    ASSERT_EQ(requests.GetCount(), 4u);
    EXPECT_EQ(requests.GetItem(0).GetCommand(), C::GetCount);
    EXPECT_EQ(requests.GetItem(3).GetCommand(), C::ccGetEnabled);
    // The result tells whether the table dealt with the item, not whether anything was stored. A
    // code without a row and a report whose code is a text give false. The label reply of a wrong
    // kind below gives true, since its row was found, though it is only counted.
    EXPECT_FALSE(c_asks_nothing.Receive(mirror, Item(C::Notify, CArg(unsigned{ncSpeed})), mirror.counters, requests));
    EXPECT_FALSE(c_asks_nothing.Receive(mirror, Item(C::Notify, CArg("3")), mirror.counters, requests));
    EXPECT_TRUE(c_asks_nothing.Receive(mirror, Item(C::GetLevel, CArg(0.5f)), mirror.counters, requests));
    EXPECT_TRUE(c_asks_nothing.Receive(mirror, Item(C::GetLabel, CArg(2u)), mirror.counters, requests));
    EXPECT_EQ(requests.GetCount(), 4u);
    EXPECT_EQ(mirror.level, 0.5f);
    EXPECT_EQ(mirror.told, std::vector<unsigned>{ncLevel});
    EXPECT_EQ(mirror.counters.unknown, 1u);
    // One of the two is the report with the text "3", the other the label reply with an unsigned.
    EXPECT_EQ(mirror.counters.wrong_kind, 2u);
}

// A play state travels as its own kind, both ways; as an unsigned it is of
// another kind.
struct SPlay {
    TPlayState state = psStopped;
};
// No kind is named here. The row takes it from the type of the member, as the first check of the
// test shows.
constexpr SMirrorField<SPlay> c_play[] = {MirrorMember<&SPlay::state>(ncState, C::GetState)};

TEST(MirrorTable, AnEnumerationOfItsOwnKindTravelsAsThatKind) {
    const CMirrorTable<SPlay> table(c_play);
    EXPECT_EQ(c_play[0].row.kind, arPlayState);
    CCmdItem reply;
    ASSERT_TRUE(table.Answer(SPlay{psPlaying}, Item(C::GetState, CArg()), reply));
    EXPECT_EQ(reply.GetArgument1().GetType(), arPlayState);
    // The mirror starts as psStopped, so the answer psPlaying is a change. The answer of one end
    // is handed unaltered to the other, which shows that both agree on the kind.
    SPlay mirror;
    SMirrorCounters counters;
    unsigned code = ncAll;
    EXPECT_EQ(table.Take(mirror, reply, counters, code), CMirrorTable<SPlay>::TTaken::Changed);
    EXPECT_EQ(mirror.state, psPlaying);
    // The value is that of a real play state, but as an unsigned it does not fit the row. The
    // mirror must stay at psPlaying, where a conversion would have stopped it.
    EXPECT_EQ(table.Take(mirror, Item(C::GetState, CArg(unsigned{psStopped})), counters, code),
              CMirrorTable<SPlay>::TTaken::WrongKind);
    EXPECT_EQ(mirror.state, psPlaying);
    // The remaining enumerations have no row in this test, so the kind their type maps to is
    // checked directly.
    EXPECT_EQ(SMirrorValue<TTempoDivider>::Kind(), arTempoDivider);
    EXPECT_EQ(SMirrorValue<TCueCondition>::Kind(), arCueCondition);
    EXPECT_EQ(SMirrorValue<TCueState>::Kind(), arCueState);
}

TEST(MirrorTable, TheEngineSideAnswersAGetWithTheRowsKindAndNothingElse) {
    const SState state{0.25f, "Back", true};
    CCmdItem reply;
    ASSERT_TRUE(c_asks_nothing.Answer(state, Item(C::ccGetEnabled, CArg()), reply));
    EXPECT_EQ(reply.GetCommand(), C::ccGetEnabled);
    EXPECT_EQ(reply.GetIndex(), 3);
    EXPECT_EQ(reply.GetArgument1().GetType(), arBool);
    EXPECT_TRUE(static_cast<bool>(reply.GetArgument1()));
    // SetLevel is in a row, yet Answer looks for gets and refuses it. A set is found through
    // FindSet, which returns the row in the array itself and not a copy, or null where no row has
    // the command.
    EXPECT_FALSE(c_asks_nothing.Answer(state, Item(C::SetLevel, CArg(1.0f)), reply));
    EXPECT_EQ(c_asks_nothing.FindSet(C::SetLevel), &c_fields[0]);
    EXPECT_EQ(c_asks_nothing.FindSet(C::Notify), nullptr);
}

// A state of single values and numbered sets, as a dashboard has.
struct SPanel {
    unsigned GetBpm() const { return bpm; }
    // The getters check the number themselves, because neither the bitset nor the arrays do so
    // when indexed. The limits 3 and 2 must follow the sizes of the members below. A number past
    // the end reads as off or as 0.
    bool GetOn(unsigned button) const { return button < 3 && on[button]; }
    bool GetDown(unsigned button) const { return button < 3 && down[button]; }
    float GetLevel(unsigned level) const { return level < 2 ? levels[level] : 0.0f; }

    unsigned bpm = 0;
    // One set is a bitset and the next a plain array, so both forms of storage go through the same
    // kind of row.
    std::bitset<3> on;
    bool down[3] = {};
    float levels[2] = {};
    bool open = false;
    unsigned count = 0;
    std::string label;
};

using A = SMirrorEntry<SPanel>::TAsked;
// The order counts here. The two button sets stand side by side, so code 0 asks them in turn by
// entry: on 0, down 0, on 1, down 1 and so forth. Rows marked OnItsCode are left out of code 0,
// the one marked OnAll is asked on code 0 but not on its own code 282, and the pushed one is not
// asked at all though its replies are stored.
constexpr SMirrorEntry<SPanel> c_entries[] = {
    MirrorEntryMember<&SPanel::bpm>(ncBeatDuration, C::GetBpm, C::ccSetBpm),
    MirrorEntrySet<&SPanel::GetOn, &SPanel::on>(ncButtonOnBase, C::ccGetOn),
    MirrorEntrySet<&SPanel::GetDown, &SPanel::down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
    MirrorEntrySet<&SPanel::GetLevel, &SPanel::levels>(ncMasterBase, C::GetLevel, C::SetLevel, A::OnItsCode),
    MirrorEntryMember<&SPanel::open>(282, C::ccGetQueryLoad, SMirrorRow::c_no_set, A::OnAll),
    MirrorEntryPushed(MirrorEntryMember<&SPanel::count>(ncList, C::GetCount)),
    MirrorEntryMember<&SPanel::label>(ncLabel, C::GetLabel, SMirrorRow::c_no_set, A::OnItsCode),
};
// In this default form a request is made from the report with its arguments still in it, unlike
// the bare form tested further down.
constexpr CMirrorEntries<SPanel> c_panel(c_entries);

struct SPanelMirror : SPanel {
    // Argument 1 is kept beside the command, since the requests for the entries of a set differ in
    // nothing else.
    std::vector<std::pair<TCmdCommand, CArg>> sent;
    std::vector<unsigned> told;
    SMirrorCounters counters;
    void Send(const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            sent.emplace_back(macro.GetItem(i).GetCommand(), macro.GetItem(i).GetArgument1());
        }
    }
    void Notify(unsigned code) { told.push_back(code); }
};

// For a set, the first argument is the number of the entry and the second its value. A single
// value travels in the first argument, and the second is then left empty.
CCmdItem Entry(C command, const CArg& first, const CArg& second = CArg()) {
    CCmdItem item = Item(command, first);
    item.SetArgument2(second);
    return item;
}

// Code 0 asks a run of sets entry by entry; a set names the codes up to the
// next set's; argument 1 of a single value's request keeps what came before.
TEST(MirrorEntries, ACodeAsksForItsSingleValuesOrTheEntryOfTheSetItNames) {
    using TAsk = std::pair<TCmdCommand, CArg>;
    // The request for the single value that comes first still holds the code of the report, here
    // 0, in argument 1.
    const CArg code(unsigned{ncAll});
    struct SCase {
        unsigned code;
        std::vector<TAsk> asked;
    };
    // In the first case the last request carries 2, left there by the last button entry. A set's
    // codes are not limited by its size: ncButtonPressedBase + 150 asks for entry 150 of a set of
    // three. ncLabel is ncMasterBase + 200 and lies in the range of the levels, but its own row
    // goes first, so only the code after it asks for level 201.
    const SCase cases[] = {
        {ncAll,
         {{C::GetBpm, code},
          {C::ccGetOn, CArg(0u)},
          {C::ccGetDown, CArg(0u)},
          {C::ccGetOn, CArg(1u)},
          {C::ccGetDown, CArg(1u)},
          {C::ccGetOn, CArg(2u)},
          {C::ccGetDown, CArg(2u)},
          {C::ccGetQueryLoad, CArg(2u)}}},
        {ncBeatDuration, {{C::GetBpm, CArg(unsigned{ncBeatDuration})}}},
        {ncButtonOnBase + 2, {{C::ccGetOn, CArg(2u)}}},
        {ncButtonPressedBase + 150, {{C::ccGetDown, CArg(150u)}}},
        {ncMasterBase + 1, {{C::GetLevel, CArg(1u)}}},
        {ncLabel, {{C::GetLabel, CArg(unsigned{ncLabel})}}},
        {ncLabel + 1, {{C::GetLevel, CArg(201u)}}},
        {ncButtonOnBase - 1, {}},
        {282, {}},
        {ncList, {}},
    };
    for (const SCase& c : cases) {
        SPanelMirror mirror;
        c_panel.Receive(mirror, Item(C::Notify, CArg(c.code)), mirror.counters);
        EXPECT_EQ(mirror.sent, c.asked) << "code " << c.code;
        EXPECT_EQ(mirror.counters.unknown, c.asked.empty() ? 1u : 0u) << "code " << c.code;
    }
}

// A table of bare requests starts each from the report without arguments.
TEST(MirrorEntries, BareRequestsCarryOnlyTheEntryTheyName) {
    constexpr CMirrorEntries<SPanel> bare(c_entries, CMirrorEntries<SPanel>::TRequests::Bare);
    CCmdMacro requests;
    // Both arguments are filled, so that each can be seen to be gone from the request for the
    // single value.
    CCmdItem report = Entry(C::Notify, CArg(unsigned{ncAll}), CArg("extra"));
    ASSERT_TRUE(bare.AddRequests(ncAll, report, requests));
    // Eight are one single value, two sets of three entries, and the value asked on code 0 only.
    // The levels, the count and the label are left out.
    ASSERT_EQ(requests.GetCount(), 8u);
    EXPECT_EQ(requests.GetItem(0).GetCommand(), C::GetBpm);
    EXPECT_EQ(requests.GetItem(0).GetArgument1().GetType(), arUnknown);
    EXPECT_EQ(requests.GetItem(0).GetArgument2().GetType(), arUnknown);
    EXPECT_EQ(requests.GetItem(1).GetArgument1(), CArg(0u));
    EXPECT_EQ(requests.GetItem(1).GetIndex(), 3);
}

// An entry is stored and told with its own code; entries beyond the set,
// wrong kinds and gets of no row are counted and change nothing.
TEST(MirrorEntries, RepliesAreStoredByEntryAndWhatCannotBeUsedIsCounted) {
    struct SCase {
        CCmdItem reply;
        std::vector<unsigned> told;
        unsigned wrong_kind;
        unsigned unknown;
    };
    // A number past the set, or one that is not a number, names no entry and counts as unknown. A
    // value that does not fit an existing entry counts as a wrong kind. So entry 3 of three is
    // unknown, while an unsigned for entry 1 is a wrong kind.
    const SCase cases[] = {
        {Entry(C::ccGetOn, CArg(2u), CArg(true)), {ncButtonOnBase + 2}, 0, 0},
        {Entry(C::ccGetOn, CArg(2u), CArg(false)), {}, 0, 0},
        {Entry(C::ccGetDown, CArg(1u), CArg(true)), {ncButtonPressedBase + 1}, 0, 0},
        {Entry(C::GetLevel, CArg(1u), CArg(0.5f)), {ncMasterBase + 1}, 0, 0},
        {Entry(C::GetBpm, CArg(120u)), {ncBeatDuration}, 0, 0},
        {Entry(C::GetCount, CArg(4u)), {ncList}, 0, 0},
        {Entry(C::ccGetOn, CArg(3u), CArg(true)), {}, 0, 1},
        {Entry(C::ccGetOn, CArg("1"), CArg(true)), {}, 0, 1},
        {Entry(C::ccGetOn, CArg(1u), CArg(1u)), {}, 1, 0},
        {Entry(C::GetBpm, CArg(120.0f)), {}, 1, 0},
        {Entry(C::SetLevel, CArg(0u), CArg(0.5f)), {}, 0, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reply.GetCommand()));
        // Each case starts from the defaults. That is why false for entry 2 tells nothing,
        // although the case before it sent true for the same entry.
        SPanelMirror mirror;
        c_panel.Receive(mirror, c.reply, mirror.counters);
        EXPECT_EQ(mirror.told, c.told);
        EXPECT_EQ(mirror.counters.wrong_kind, c.wrong_kind);
        EXPECT_EQ(mirror.counters.unknown, c.unknown);
    }
    // The neighbours are checked along with the entries written, to show that a reply touches the
    // entry it names and no other.
    SPanelMirror mirror;
    c_panel.Receive(mirror, Entry(C::GetLevel, CArg(0u), CArg(0.75f)), mirror.counters);
    c_panel.Receive(mirror, Entry(C::ccGetDown, CArg(2u), CArg(true)), mirror.counters);
    EXPECT_EQ(mirror.levels[0], 0.75f);
    EXPECT_EQ(mirror.levels[1], 0.0f);
    EXPECT_TRUE(mirror.down[2]);
    EXPECT_FALSE(mirror.down[1]);
}

TEST(MirrorEntries, TheEngineSideAnswersInTheArgumentOfTheValueAndNoneForAMissingNumber) {
    SPanel panel;
    panel.bpm = 90;
    panel.on[1] = true;
    panel.levels[1] = 0.5f;
    struct SCase {
        CCmdItem request;
        CArg first;
        CArg second;
    };
    // A set's answer keeps the number in argument 1 and puts the value in argument 2. A single
    // value replaces argument 1, so 128 becomes 90, and leaves argument 2 as it came. A request
    // without a number is still answered: its first argument stays empty and the value is 0.
    const SCase cases[] = {
        {Entry(C::ccGetOn, CArg(1u)), CArg(1u), CArg(true)},
        {Entry(C::ccGetOn, CArg(0u)), CArg(0u), CArg(false)},
        {Entry(C::GetLevel, CArg(1u)), CArg(1u), CArg(0.5f)},
        {Entry(C::GetLevel, CArg()), CArg(), CArg(0.0f)},
        {Entry(C::GetBpm, CArg(128u), CArg("kept")), CArg(90u), CArg("kept")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.request.GetCommand()));
        CCmdItem reply;
        ASSERT_TRUE(c_panel.Answer(panel, c.request, reply));
        EXPECT_EQ(reply.GetIndex(), 3);
        EXPECT_EQ(reply.GetArgument1(), c.first);
        EXPECT_EQ(reply.GetArgument2(), c.second);
    }
    CCmdItem reply;
    EXPECT_FALSE(c_panel.Answer(panel, Entry(C::GetCount, CArg()), reply)) << "sent unasked, never answered";
    EXPECT_FALSE(c_panel.Answer(panel, Entry(C::ccSetDown, CArg(0u), CArg(true)), reply));
}

// Only codes in a set's range past its last entry are held back and counted;
// everything else is left to the table.
TEST(MirrorEntries, AReportBeyondASetsLastEntryIsHeldBackAndCounted) {
    struct SCase {
        CCmdItem item;
        bool beyond;
    };
    // With three buttons, base + 2 is the last entry and base + 3 is beyond. ncLabel passes
    // because a row has that very code, while the code after it would be level 201 of two. A code
    // sent as text and a reply for entry 7 are not held back or counted here, as neither is a
    // report with a number.
    const SCase cases[] = {
        {Item(C::Notify, CArg(unsigned{ncAll})), false},
        {Item(C::Notify, CArg(unsigned{ncBeatDuration})), false},
        {Item(C::Notify, CArg(ncButtonOnBase + 2)), false},
        {Item(C::Notify, CArg(ncButtonOnBase + 3)), true},
        {Item(C::Notify, CArg(ncButtonPressedBase + 150)), true},
        {Item(C::Notify, CArg(ncLabel)), false},
        {Item(C::Notify, CArg(ncLabel + 1)), true},
        {Item(C::Notify, CArg(ncButtonOnBase - 1)), false},
        {Item(C::Notify, CArg("600")), false},
        {Entry(C::ccGetOn, CArg(7u), CArg(true)), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // Most cases have the same command, so the trace names the case by its place in the list.
        SCOPED_TRACE(i);
        SMirrorCounters counters;
        // Checked ahead of the table, this keeps back codes the table itself would turn into
        // requests, such as the one for entry 150 seen above.
        EXPECT_EQ(MirrorReportBeyondSet(c_panel, c.item, counters), c.beyond);
        EXPECT_EQ(counters.unknown, c.beyond ? 1u : 0u);
    }
}

// Asked through MirrorAskForBare, a single value after a set carries no
// number; a set's entries keep theirs and a report of no number asks nothing.
TEST(MirrorEntries, BareAskingLeavesNoSetNumberInASingleValuesRequest) {
    constexpr CMirrorEntries<SPanel> bare(c_entries, CMirrorEntries<SPanel>::TRequests::Bare);
    SMirrorCounters counters;
    CCmdMacro requests;
    ASSERT_TRUE(MirrorAskForBare(bare, Entry(C::Notify, CArg(unsigned{ncAll}), CArg("extra")), counters, requests));
    ASSERT_EQ(requests.GetCount(), 8u);
    // Place 0 is the single value and places 1 to 6 are the two sets in turn, so place 6 is the
    // last button entry and rightly carries 2. Place 7 is the single value that follows it and
    // must not inherit that 2.
    EXPECT_EQ(requests.GetItem(6).GetArgument1(), CArg(2u));
    EXPECT_EQ(requests.GetItem(7).GetCommand(), C::ccGetQueryLoad);
    EXPECT_EQ(requests.GetItem(7).GetArgument1().GetType(), arUnknown);
    EXPECT_EQ(requests.GetItem(7).GetIndex(), 3);
    // The text "0" is not taken for code 0. It is counted as a wrong kind, and the macro keeps its
    // eight requests.
    EXPECT_FALSE(MirrorAskForBare(bare, Item(C::Notify, CArg("0")), counters, requests));
    EXPECT_EQ(counters.wrong_kind, 1u);
    EXPECT_EQ(requests.GetCount(), 8u);
}

// A count row is asked for like any other, but neither end reads or stores
// it through the table.
TEST(MirrorTable, ACountRowIsAskedForButLeftToEachEndsOwnCode) {
    // The array has to be static because the constexpr table below refers to it, and the address
    // of an ordinary local is not a constant.
    static constexpr SMirrorField<SState> c_counted[] = {
        MirrorCountRow<SState>(ncList, C::GetCount),
        MirrorMember<&SState::label>(ncLabel, C::GetLabel, C::SetLabel),
    };
    static constexpr CMirrorTable<SState> c_table(c_counted);
    CCmdMacro requests;
    EXPECT_TRUE(c_table.AddRequests(ncList, Item(C::Notify, CArg(3u)), requests));
    ASSERT_EQ(requests.GetCount(), 1u);
    EXPECT_EQ(requests.GetItem(0).GetCommand(), C::GetCount);
    SState state;
    CCmdItem reply;
    EXPECT_FALSE(c_table.Answer(state, Item(C::GetCount, CArg()), reply));
    SMirror mirror;
    // A false result leaves the reply to the mirror's own code. The table has counted it as
    // unknown by then, which a mirror that reads these counts has to allow for.
    EXPECT_FALSE(c_table.Receive(mirror, Item(C::GetCount, CArg(2u)), mirror.counters));
    EXPECT_EQ(mirror.counters.unknown, 1u);
    EXPECT_TRUE(mirror.told.empty());
}

// A reply a mirror stores by its own code fits when it carries its row's
// kind; one of another kind, or of a get no row has, is counted.
TEST(MirrorTable, AReplyFitsItsRowOnlyInTheRowsKind) {
    struct SCase {
        CCmdItem reply;
        bool fits;
        // The first number is the wrong kinds, the second the unknown commands.
        SMirrorCounters counted;
    };
    const SCase cases[] = {
        {Item(C::GetLabel, CArg("Front")), true, {0, 0}}, {Item(C::GetLevel, CArg(0.5f)), true, {0, 0}},
        {Item(C::GetLabel, CArg(2u)), false, {1, 0}},     {Item(C::ccGetEnabled, CArg()), false, {1, 0}},
        {Item(C::GetCount, CArg(2u)), false, {0, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reply.GetCommand()));
        SMirrorCounters counters;
        // The check is handed no mirror, so it can neither store nor tell. Storing the value is up
        // to the caller once the result is true. An empty argument does not fit, and GetCount has
        // no row in this table.
        EXPECT_EQ(MirrorFitsRow(c_asks_nothing, c.reply, counters), c.fits);
        EXPECT_EQ(counters.wrong_kind, c.counted.wrong_kind);
        EXPECT_EQ(counters.unknown, c.counted.unknown);
    }
}

// The rows in line do what the table does, row by row: the same answers,
// and each reply stored, told and counted alike.
struct SInlineState {
    std::string label;
    unsigned count = 0;
    bool on = false;
    // Held as an argument and not as a plain type, so the kind that arrived is stored together
    // with the value.
    CArg value;
};
constexpr SMirrorField<SInlineState> c_inline_fields[] = {
    MirrorMember<&SInlineState::label>(ncLabel, C::GetLabel, C::SetLabel),
    MirrorCountRow<SInlineState>(ncList, C::GetCount),
    MirrorNumberMember<&SInlineState::on>(ncEnabled, C::ccGetEnabled),
    MirrorValueMember<&SInlineState::value>(ncValue, C::GetValue, C::SetValue),
};
// The table must be a constant, since the rows in line take it as a template argument.
constexpr CMirrorTable<SInlineState> c_inline_table(c_inline_fields);
using TInlineRows = CMirrorRowsInline<c_inline_table>;

TEST(MirrorTable, TheRowsInLineAnswerStoreAndCountAsTheTableDoes) {
    // Together the replies reach each of the four rows. The switch accepts the float 2.0 as on but
    // refuses a text. The value goes from unsigned 7 to float 7 and has to end as a float. The
    // last three are a count row, a set command and a command without a row.
    const CCmdItem replies[] = {
        Item(C::GetLabel, CArg("Front")),  Item(C::GetLabel, CArg("Front")),
        Item(C::GetLabel, CArg(2u)),       Item(C::ccGetEnabled, CArg(2.0f)),
        Item(C::ccGetEnabled, CArg("on")), Item(C::GetValue, CArg(7u)),
        Item(C::GetValue, CArg(7.0f)),     Item(C::GetCount, CArg(3u)),
        Item(C::SetLabel, CArg("Back")),   Item(C::Unset, CArg()),
    };
    // Both states get the same replies in the same order, each through its own path, and are
    // compared after every one. A difference is thus reported at the reply that caused it.
    SInlineState by_table;
    SInlineState in_line;
    SMirrorCounters table_counted;
    SMirrorCounters inline_counted;
    for (const CCmdItem& reply : replies) {
        SCOPED_TRACE(static_cast<int>(reply.GetCommand()));
        // Both codes start alike, so a path that wrote a code where the other left it untouched
        // would show.
        unsigned table_code = ncAll;
        unsigned inline_code = ncAll;
        EXPECT_EQ(TInlineRows::Take(in_line, reply, inline_counted, inline_code),
                  c_inline_table.Take(by_table, reply, table_counted, table_code));
        EXPECT_EQ(inline_code, table_code);
        EXPECT_EQ(in_line.label, by_table.label);
        EXPECT_EQ(in_line.on, by_table.on);
        EXPECT_EQ(in_line.value, by_table.value);
        EXPECT_EQ(in_line.value.GetType(), by_table.value.GetType());
        EXPECT_EQ(inline_counted.wrong_kind, table_counted.wrong_kind);

        // The answers are gathered in lists so that the number of calls is compared as well as the
        // values. A command that is not answered must leave both lists empty.
        std::vector<CArg> table_answers;
        std::vector<CArg> inline_answers;
        const bool table_answered = c_inline_table.AnswerWith(
            by_table, reply, [&table_answers](const CArg& value) { table_answers.push_back(value); });
        // The reply serves here as the request, since a get and its reply share a command. The
        // answer comes from the state after the reply was taken.
        EXPECT_EQ(TInlineRows::AnswerWith(in_line, reply,
                                          [&inline_answers](const CArg& value) { inline_answers.push_back(value); }),
                  table_answered);
        // The loop indexes both lists, so the test must stop here when their lengths differ.
        ASSERT_EQ(inline_answers.size(), table_answers.size());
        for (size_t i = 0; i < table_answers.size(); ++i) {
            EXPECT_EQ(inline_answers[i], table_answers[i]);
            EXPECT_EQ(inline_answers[i].GetType(), table_answers[i].GetType());
        }
    }
    // These fixed results are needed because two paths that both did nothing would have agreed in
    // everything above.
    EXPECT_EQ(in_line.label, "Front");
    EXPECT_TRUE(in_line.on);
    EXPECT_EQ(in_line.value.GetType(), arFloat);
    // The two are the unsigned sent for the label and the text sent for the switch.
    EXPECT_EQ(inline_counted.wrong_kind, 2u);
}

} // namespace mirror_table_test
