/*
 * Checks an owner of wheels, be it a model, a mode or an extra sub-fixture: how it adds, finds,
 * moves, removes and copies wheels, passes commands down and sums up what the wheels can do.
 * CTestSub records what goes up: replies in recorder.macros, read through Replies(), and reports
 * and count updates in recorder.items. Its own path levels are numbered from 10, which lets a test
 * see that a reply or update carries the path. AcquireWheel adds without a report and ignores the
 * part limits, while AddWheel keeps the limits and reports unless told to be quiet.
 */
#include "engine/personality/PersSub.h"

#include "PersTestSupport.h"
#include "engine/personality/BasePersonalityMode.h"
#include "engine/personality/PersArgument.h"

#include <string>
#include <vector>

namespace {

class PersSubRouting : public testing::TestWithParam<SOwnerKind> {};

// Wheels of models and modes are reached through those classes; the wheels
// of extra sub-fixtures through the sub-fixture.
void Deliver(CPersSub& sub, CPersWheel& wheel, const CCmdItem& item) {
    const TCmdRecepient kind = sub.GetRecipient();
    if (kind == TCmdRecepient::PersModelSub || kind == TCmdRecepient::PersModeSub) {
        sub.Receive(item);
    } else {
        wheel.Receive(item);
    }
}

TEST_P(PersSubRouting, ItemsFindTheirObjectAndReportsCarryThePath) {
    const SOwnerKind& k = GetParam();
    CTestSub sub(k.sub, k.levels);
    // A dimmer comes first and each list gets two entries, so that the objects under test sit at
    // index 1 and a path level left at 0 would reach the wrong one.
    sub.AcquireWheel(ptDimmer);
    CPersWheel* wheel = sub.AcquireWheel(ptColourFix);
    ASSERT_EQ(wheel->GetRecipient(), k.wheel);
    wheel->SetLabel("Colours", true);
    wheel->AddRange(CDmxRange(rtScroll, 1, 0, 99), true);
    wheel->AddRange(CDmxRange(rtRandom, 1, 100, 199), true);
    wheel->AddSlot(true, -1, false);
    CPersSlot* slot = wheel->AddSlot(true, -1, false);
    ASSERT_EQ(slot->GetRecipient(), k.slot);
    slot->AddRange(CDmxRange(rtOn, 0, 5, 6), -1, true);
    CPersRange* slot_range = slot->AddRange(CDmxRange(rtOn, 0, 7, 8), -1, true);
    slot->AddColour(CColour8(0x00FF00u), "Green", -1, true);
    CPersSlotColour* colour = slot->AddColour(CColour8(0xFF0000u), "Blue", -1, true);
    EXPECT_EQ(wheel->GetItemRange(1)->GetRecipient(), k.range);
    EXPECT_EQ(slot_range->GetRecipient(), k.slot_range);
    EXPECT_EQ(colour->GetRecipient(), k.slot_colour);

    struct Case {
        TCmdRecepient kind;
        TCmdCommand command;
        std::vector<int> path;
        CArg answer;
    };
    // k.levels is the number of path levels above the wheel index, and the path lists the rest. In
    // the third row, wheel 1 and range 1 lead to the rtRandom range, whose minimum is 100.
    const Case cases[] = {
        {k.wheel, TCmdCommand::GetLabel, {1}, CArg("Colours")},
        {k.slot, TCmdCommand::ccGetCountRange, {1, 1}, CArg(2u)},
        {k.range, TCmdCommand::ccGetMin, {1, 1}, CArg(100u)},
        {k.slot_range, TCmdCommand::ccGetMax, {1, 1, 1}, CArg(8u)},
        {k.slot_colour, TCmdCommand::GetLabel, {1, 1, 1}, CArg("Blue")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        sub.recorder.Clear();
        Deliver(sub, *wheel, MakeItem(c.kind, c.command, k.levels, c.path));
        const std::vector<CCmdItem> replies = sub.recorder.Replies();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetArgument1(), c.answer);
        EXPECT_EQ(replies[0].GetRecepient(), c.kind);
    }

    // Reports write the whole path.
    sub.recorder.Clear();
    // Each call makes a real change, because setting an equal value may send nothing. The order of
    // the calls is the order of the table below.
    colour->SetLabel("Cyan", false);
    slot_range->SetMin(1);
    slot->SetFacet(2, false);
    wheel->GetItemRange(1)->SetMax(200);
    const struct {
        TCmdRecepient kind;
        std::vector<int> path;
        unsigned code;
    } reports[] = {
        {k.slot_colour, {1, 1, 1}, 1100}, {k.slot_range, {1, 1, 1}, 158}, {k.slot, {1, 1}, 56}, {k.range, {1, 1}, 157}};
    ASSERT_EQ(sub.recorder.items.size(), std::size(reports));
    for (size_t i = 0; i < std::size(reports); ++i) {
        const CCmdItem expected =
            MakeItem(reports[i].kind, TCmdCommand::Notify, k.levels, reports[i].path, CArg(reports[i].code));
        const CCmdItem& item = sub.recorder.items[i];
        EXPECT_EQ(item.GetRecepient(), expected.GetRecepient()) << i;
        EXPECT_EQ(item.GetCommand(), TCmdCommand::Notify) << i;
        EXPECT_EQ(item.GetArgument1(), expected.GetArgument1()) << i;
        for (unsigned level = 0; level < 7; ++level) {
            EXPECT_EQ(ReadIndex(item, level), ReadIndex(expected, level)) << i << " level " << level;
        }
    }
}

// The suite runs once for each entry of c_owner_kinds, from which the expected kinds of wheel,
// slot, range and colour are taken.
INSTANTIATE_TEST_SUITE_P(Kinds, PersSubRouting, testing::ValuesIn(c_owner_kinds));

TEST(PersSub, GivesItsWheelsTheirKindAndAcquiresByPart) {
    const struct {
        TCmdRecepient sub;
        TCmdRecepient wheel;
    } cases[] = {{TCmdRecepient::PersModel, TCmdRecepient::PersModelWheel},
                 {TCmdRecepient::PersMode, TCmdRecepient::PersModeWheel},
                 {TCmdRecepient::PersModelSub, TCmdRecepient::PersModelSubWheel},
                 {TCmdRecepient::PersModeSub, TCmdRecepient::PersModeSubWheel},
                 {TCmdRecepient::Fixture, TCmdRecepient::PersModelWheel}};
    // The kind of the wheels follows from the kind of the sub; a kind that is none of the first
    // four, here Fixture, falls back to PersModelWheel.
    for (const auto& c : cases) {
        CPersSub sub(nullptr, nullptr, nullptr, nullptr, c.sub);
        EXPECT_EQ(sub.GetRecepientWheel(), c.wheel);
    }
    CTestSub sub(TCmdRecepient::PersModel, 2);
    CPersWheel* dimmer = sub.AcquireWheel(ptDimmer);
    EXPECT_EQ(sub.AcquireWheel(ptDimmer), dimmer);
    CPersWheel* gobo = sub.AcquireWheel(ptGobo);
    // This call is a step as well as a check: it adds the third wheel that the counts below rely
    // on. A dimmer is reused, a gobo wheel is not.
    EXPECT_NE(sub.AcquireWheel(ptGobo), gobo);
    EXPECT_EQ(sub.GetCountWheel(), 3u);
    EXPECT_EQ(sub.GetCountWheel(ptGobo), 2u);
    EXPECT_EQ(sub.GetItemWheelPart(ptGobo, 1), sub.GetItemWheel(2));
    EXPECT_EQ(sub.GetItemWheelPart(ptGobo, 2), nullptr);
    EXPECT_EQ(sub.GetItemWheelPart(ptGobo, -1), nullptr);
    EXPECT_EQ(sub.GetItemWheel(3), nullptr);
    EXPECT_EQ(sub.IndexOf(nullptr), -1);
    EXPECT_EQ(gobo->GetIndex(), 1);
    // Nothing is announced and nothing marked.
    EXPECT_TRUE(sub.recorder.items.empty());
    EXPECT_FALSE(sub.GetModified());
}

TEST(PersSub, ChannelCountIsTheLargestWheelCount) {
    CTestSub sub(TCmdRecepient::PersModel, 2);
    EXPECT_EQ(sub.GetCountChannel(), 0u);
    // A range at offset 2 needs 3 channels and the dimmer's range at offset 0 needs 1. The result
    // is the maximum, 3, not the sum, 4.
    sub.AcquireWheel(ptPosition)->AddRange(CDmxRange(rtTilt, 2, 0, 255), true);
    CPersWheel* dimmer = sub.AcquireWheel(ptDimmer);
    dimmer->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
    EXPECT_EQ(sub.GetCountChannel(), 3u);
    // Offset 5 lifts the count to 5 + 1 = 6, and removing that range has to bring it back to 3, so
    // the count must be worked out afresh and not just raised.
    dimmer->AddRange(CDmxRange(rtControlLsb, 5, 0, 255), false);
    EXPECT_EQ(sub.GetCountChannel(), 6u);
    dimmer->RemoveRange(dimmer->GetItemRange(1), false);
    EXPECT_EQ(sub.GetCountChannel(), 3u);
}

TEST(PersSub, OwnCommandsAndForeignKindsAreNotRouted) {
    CTestSub sub(TCmdRecepient::PersModelSub, 3);
    sub.AcquireWheel(ptDimmer);
    // The sub is a PersModelSub with one wheel. The first two items name wheels 1 and -1, which
    // are not in the list; the others name wheel 0, which exists, but use a kind that does not
    // belong to this sub. Neither sort may be answered.
    const CCmdItem items[] = {
        MakeItem(TCmdRecepient::PersModelSubWheel, TCmdCommand::GetLabel, 3, {1}),
        MakeItem(TCmdRecepient::PersModelSubWheel, TCmdCommand::GetLabel, 3, {-1}),
        MakeItem(TCmdRecepient::PersModeSubWheel, TCmdCommand::GetLabel, 3, {0, 5}),
        MakeItem(TCmdRecepient::PersModeSubSlot, TCmdCommand::ccGetPart, 3, {0}),
        MakeItem(TCmdRecepient::PersModelWheel, TCmdCommand::GetLabel, 3, {0}),
        MakeItem(TCmdRecepient::Fixture, TCmdCommand::GetLabel, 3, {0}),
    };
    for (const CCmdItem& item : items) {
        sub.Receive(item);
    }
    EXPECT_TRUE(sub.recorder.macros.empty());
    EXPECT_TRUE(sub.recorder.items.empty());
}

// The updates of the wheel count a sub-fixture sent.
std::vector<unsigned> CountUpdates(const CRecorder& recorder) {
    std::vector<unsigned> counts;
    for (const CCmdItem& item : recorder.items) {
        if (item.GetCommand() == TCmdCommand::GetCountWheel) {
            counts.push_back(item.GetArgument1().GetUnsigned());
        }
    }
    return counts;
}

TEST(PersSub, WheelsServeAttributesInListOrder) {
    CTestSub sub(TCmdRecepient::PersModel, 2);
    CPersWheel* first = sub.AddWheel(ptColourFix, -1, false);
    CPersWheel* second = sub.AddWheel(ptColourFix, -1, false);
    EXPECT_EQ(sub.GetItemWheelAttribute(atColour1), first);
    EXPECT_EQ(sub.GetItemWheelAttribute(atColour2), second);
    EXPECT_EQ(sub.GetItemWheelAttribute(atColour2Random), second);
    EXPECT_EQ(sub.GetItemWheelAttribute(atColour3Scroll), nullptr);
    EXPECT_EQ(sub.GetItemWheelAttribute(atGobo1), nullptr);
    // The number in the attribute counts wheels of the same part in list order, so a move changes
    // what a wheel serves: afterwards second answers for atColour1 and first for atColour2.
    sub.MoveWheel(second, -1);
    EXPECT_EQ(sub.GetItemWheelAttribute(atColour1), second);
    EXPECT_EQ(sub.GetItemWheelAttribute(atColour2), first);
}

TEST(PersSub, AddWheelKeepsThePartLimits) {
    struct Case {
        TPart part;
        unsigned admitted;
    };
    // For ptParked, 20 is just a number of additions to try, so the check for a refusal is skipped
    // for it. For the other parts one more wheel has to be refused.
    const Case cases[] = {{ptGobo, 3}, {ptColourFix, 3}, {ptCustom, 8}, {ptDimmer, 1}, {ptPosition, 1}, {ptParked, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part));
        CTestSub sub(TCmdRecepient::PersModelSub, 3);
        for (unsigned i = 0; i < c.admitted; ++i) {
            ASSERT_NE(sub.AddWheel(c.part, -1, false), nullptr);
        }
        EXPECT_EQ(CountUpdates(sub.recorder).size(), c.admitted);
        sub.recorder.Clear();
        if (c.part != ptParked) {
            const int raised = sub.raised;
            EXPECT_EQ(sub.AddWheel(c.part, -1, false), nullptr);
            EXPECT_TRUE(sub.recorder.items.empty());
            EXPECT_EQ(sub.raised, raised);
            EXPECT_EQ(sub.GetCountWheel(), c.admitted);
        }
    }
    // Quiet additions mark and send nothing; the loader ignores the limits.
    CTestSub sub(TCmdRecepient::PersModelSub, 3);
    sub.AddWheel(ptDimmer, -1, true);
    EXPECT_TRUE(sub.recorder.items.empty());
    EXPECT_FALSE(sub.GetModified());
    EXPECT_NE(sub.AcquireWheel(ptGobo), sub.AcquireWheel(ptGobo));
}

TEST(PersSub, AddWheelCommandInsertsAtTheWheelLevel) {
    struct Case {
        TCmdRecepient kind;
        unsigned levels;
    };
    const Case kinds[] = {{TCmdRecepient::PersModelSub, 3}, {TCmdRecepient::PersModeSub, 4}};
    for (const Case& k : kinds) {
        CTestSub sub(k.kind, k.levels);
        // The path gives the insert position: -1 and 9 append, 0 inserts in front, and 2 equals
        // the length at that moment and so appends as well. The list becomes dimmer, then shutter
        // and dimmer, then gobo and lamp follow.
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccAddWheel, k.levels, {-1}, CArg(unsigned(ptDimmer))));
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccAddWheel, k.levels, {0}, CArg(unsigned(ptShutter))));
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccAddWheel, k.levels, {2}, CArg(unsigned(ptGobo))));
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccAddWheel, k.levels, {9}, CArg(unsigned(ptLamp))));
        // Refused: an unknown part, a float part, a second dimmer.
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccAddWheel, k.levels, {0}, CArg(99u)));
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccAddWheel, k.levels, {0}, CArg(1.0f)));
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccAddWheel, k.levels, {0}, CArg(unsigned(ptDimmer))));
        ASSERT_EQ(sub.GetCountWheel(), 4u);
        const TPart order[] = {ptShutter, ptDimmer, ptGobo, ptLamp};
        for (unsigned i = 0; i < 4; ++i) {
            EXPECT_EQ(sub.GetItemWheel(i)->GetPart(), order[i]);
        }
        EXPECT_EQ(CountUpdates(sub.recorder), (std::vector<unsigned>{1, 2, 3, 4}));
        // This is a reference into the recorder's list, so it must not be used after the Clear
        // below. The refused items sent nothing, so it is the update for the lamp.
        const CCmdItem& update = sub.recorder.items.back();
        EXPECT_EQ(update.GetRecepient(), k.kind);
        EXPECT_EQ(ReadIndex(update, k.levels - 1), static_cast<int>(10 + k.levels - 1));

        sub.recorder.Clear();
        // The wheel to remove is given in the argument, not in the path. Index 7 does not exist
        // and a float is refused, though ccMoveWheel takes floats; 1u removes the dimmer, and the
        // gobo wheel moves up to index 1.
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccRemoveWheel, k.levels, {}, CArg(7u)));
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccRemoveWheel, k.levels, {}, CArg(1.0f)));
        EXPECT_TRUE(sub.recorder.items.empty());
        sub.Receive(MakeItem(k.kind, TCmdCommand::ccRemoveWheel, k.levels, {}, CArg(1u)));
        EXPECT_EQ(sub.GetItemWheel(1)->GetPart(), ptGobo);
        EXPECT_EQ(CountUpdates(sub.recorder), (std::vector<unsigned>{3}));
    }
}

TEST(PersSub, MoveWheelStepsWithinTheList) {
    CTestSub sub(TCmdRecepient::PersModelSub, 3);
    const TPart parts[] = {ptDimmer, ptShutter, ptGobo, ptLamp, ptFan};
    for (TPart part : parts) {
        sub.AddWheel(part, -1, true);
    }
    CPersWheel* first = sub.GetItemWheel(0);
    CPersWheel* last = sub.GetItemWheel(4);
    // None of these is a move: the last wheel cannot go further, steps of 512 either way are
    // refused, and zero steps or a null wheel do nothing. So no item is sent and raised stays 0.
    sub.MoveWheel(last, 1);
    sub.MoveWheel(first, 512);
    sub.MoveWheel(first, -512);
    sub.MoveWheel(first, 0);
    sub.MoveWheel(nullptr, 1);
    EXPECT_TRUE(sub.recorder.items.empty());
    EXPECT_EQ(sub.raised, 0);

    // Ten steps go past the end and stop at index 4, whereas 512 steps were refused outright.
    sub.MoveWheel(first, 10);
    EXPECT_EQ(sub.IndexOf(first), 4);
    EXPECT_EQ(CountUpdates(sub.recorder), (std::vector<unsigned>{5}));
    EXPECT_EQ(sub.raised, 1);

    // Through the command: steps first, then the wheel, both floats.
    sub.recorder.Clear();
    // Steps are cut towards zero: -2.7 becomes -2, so the wheel goes from index 4 to 2. Rounding
    // would give -3 and index 1.
    sub.Receive(MakeItem(TCmdRecepient::PersModelSub, TCmdCommand::ccMoveWheel, 3, {}, CArg(-2.7f), CArg(4.0f)));
    EXPECT_EQ(sub.IndexOf(first), 2);
    // Wheels 5 and -1 are not in the list and 600 steps are refused, so the one update counted
    // below comes from the move before.
    sub.Receive(MakeItem(TCmdRecepient::PersModelSub, TCmdCommand::ccMoveWheel, 3, {}, CArg(1.0f), CArg(5.0f)));
    sub.Receive(MakeItem(TCmdRecepient::PersModelSub, TCmdCommand::ccMoveWheel, 3, {}, CArg(1.0f), CArg(-1.0f)));
    sub.Receive(MakeItem(TCmdRecepient::PersModelSub, TCmdCommand::ccMoveWheel, 3, {}, CArg(600.0f), CArg(2.0f)));
    EXPECT_EQ(sub.IndexOf(first), 2);
    EXPECT_EQ(CountUpdates(sub.recorder).size(), 1u);
}

TEST(PersSub, AnswersItsOwnQuestions) {
    CTestSub sub(TCmdRecepient::PersModeSub, 4);
    // Without wheels the request for initial info stays unanswered; once there are wheels, the
    // answer is the same GetCountWheel reply as for the count itself.
    sub.Receive(MakeItem(TCmdRecepient::PersModeSub, TCmdCommand::ccGetInitialInfo, 4));
    EXPECT_TRUE(sub.recorder.macros.empty());

    sub.AddWheel(ptDimmer, -1, true);
    sub.AddWheel(ptGobo, -1, true);
    const TCmdCommand commands[] = {TCmdCommand::ccGetInitialInfo, TCmdCommand::GetCountWheel, TCmdCommand::ccDigest};
    for (TCmdCommand command : commands) {
        SCOPED_TRACE(static_cast<int>(command));
        sub.recorder.Clear();
        sub.Receive(MakeItem(TCmdRecepient::PersModeSub, command, 4));
        const std::vector<CCmdItem> replies = sub.recorder.Replies();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetIndexSubSubSub(), 13);
        if (command == TCmdCommand::ccDigest) {
            EXPECT_EQ(replies[0].GetArgument1(), CArg(sub.GetDigest()));
        } else {
            EXPECT_EQ(replies[0].GetCommand(), TCmdCommand::GetCountWheel);
            EXPECT_EQ(replies[0].GetArgument1(), CArg(2u));
        }
    }
}

TEST(PersSub, CapabilitiesComeFromTheServingWheels) {
    CTestSub sub(TCmdRecepient::PersModel, 2);
    for (int a = 0; a < 60; ++a) {
        EXPECT_FALSE(sub.SupportsAttribute(static_cast<TAttribute>(a)));
    }
    EXPECT_EQ(sub.GetPositionResolution(), 0u);
    EXPECT_EQ(sub.GetCountChannel(), 0u);
    EXPECT_FALSE(sub.GetSupportsColourMix());
    EXPECT_FALSE(sub.GetSupportsColourRgb());

    CPersWheel* position = sub.AddWheel(ptPosition, -1, true);
    position->AddRange(CDmxRange(rtPan, 0, 0, 255), true);
    position->AddRange(CDmxRange(rtTilt, 1, 0, 255), true);
    EXPECT_TRUE(sub.SupportsAttribute(atPosition));
    EXPECT_EQ(sub.GetPositionResolution(), 1u);
    // One LSB range for pan is enough to raise the resolution from 1 to 2, although tilt has none.
    position->AddRange(CDmxRange(rtPanLsb, 2, 0, 255), true);
    EXPECT_EQ(sub.GetPositionResolution(), 2u);

    CPersWheel* shutter = sub.AddWheel(ptShutter, -1, true);
    shutter->AddRange(CDmxRange(rtClosed, 3, 0, 9), true);
    shutter->AddRange(CDmxRange(rtLinear, 3, 10, 99), true);
    EXPECT_TRUE(sub.SupportsAttributeAndRange(atShutter, rtLinear));
    EXPECT_FALSE(sub.SupportsAttributeAndRange(atShutter, rtPulse));
    // No rtIdle range is added here, yet the shutter counts as supporting it. For atGobo1 the
    // answer is no, since there is no gobo wheel at this point.
    EXPECT_TRUE(sub.SupportsAttributeAndRange(atShutter, rtIdle));
    EXPECT_FALSE(sub.SupportsAttributeAndRange(atGobo1, rtIdle));

    sub.AddWheel(ptColourFix, -1, true)->AddSlot(true, -1, false);
    CPersWheel* colours = sub.AddWheel(ptColourFix, -1, true);
    colours->AddSlot(true, -1, false);
    colours->AddSlot(true, -1, false);
    CPersWheel* gobos = sub.AddWheel(ptGobo, -1, true);
    gobos->AddSlot(true, -1, false);
    // Slots are summed over the wheels of a part: 1 + 2 colours, and 1 gobo.
    EXPECT_EQ(sub.GetCountColours(), 3u);
    EXPECT_EQ(sub.GetCountGobos(), 1u);

    // A mix wheel without ranges already counts as colour mixing. RGB and CMY depend on its
    // ranges, and a single blue or cyan one is enough.
    CPersWheel* mix = sub.AddWheel(ptColourMix, -1, true);
    EXPECT_TRUE(sub.GetSupportsColourMix());
    EXPECT_FALSE(sub.GetSupportsColourRgb());
    mix->AddRange(CDmxRange(rtBlue, 4, 0, 255), true);
    EXPECT_TRUE(sub.GetSupportsColourRgb());
    EXPECT_FALSE(sub.GetSupportsColourCmy());
    mix->AddRange(CDmxRange(rtCyan, 5, 0, 255), true);
    EXPECT_TRUE(sub.GetSupportsColourCmy());
}

TEST(PersSub, RemovingAWheelRecountsTheChannels) {
    CTestSub sub(TCmdRecepient::PersModel, 2);
    sub.AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, 2, 0, 255), true);
    sub.AddWheel(ptShutter, -1, true)->AddRange(CDmxRange(rtClosed, 0, 0, 255), true);
    CPersWheel* wide = sub.AddWheel(ptGobo, -1, true);
    wide->AddRange(CDmxRange(rtControl, 4, 0, 255), true);
    EXPECT_EQ(sub.GetCountChannel(), 5u);
    CTestSub other(TCmdRecepient::PersModel, 2);
    // A wheel of another sub and a null pointer are ignored, without a report or a mark.
    sub.RemoveWheel(other.AddWheel(ptGobo, -1, true), false);
    sub.RemoveWheel(nullptr, false);
    EXPECT_TRUE(sub.recorder.items.empty());
    EXPECT_FALSE(sub.GetModified());
    // The widest wheel goes, so the count falls from 5 to the next largest, which is the dimmer's
    // 2 + 1 = 3.
    sub.RemoveWheel(wide, false);
    EXPECT_EQ(sub.GetCountChannel(), 3u);
    EXPECT_TRUE(sub.GetModified());
}

// Whether a value of channel 0 is among a wheel's idle ranges.
bool IdleAt(const CPersWheel* wheel, int value) {
    for (unsigned i = 0; i < wheel->GetCountIdle(); ++i) {
        const CDmxRange idle = wheel->GetItemIdle(i);
        if (idle.GetOffset() == 0 && idle.InRange(value)) {
            return true;
        }
    }
    return false;
}

TEST(PersSub, FinalizeCutsSharedChannelsOutOfIdleRanges) {
    CTestSub alone(TCmdRecepient::PersModel, 2);
    CPersWheel* only = alone.AddWheel(ptShutter, -1, true);
    alone.Finalize();
    // A lone wheel shares its channels with no other, so its list stays empty.
    EXPECT_EQ(only->GetCountCoop(), 0u);

    CTestSub sub(TCmdRecepient::PersModel, 2);
    CPersWheel* shutter = sub.AddWheel(ptShutter, -1, true);
    CPersWheel* lamp = sub.AddWheel(ptLamp, -1, true);
    CPersWheel* dimmer = sub.AddWheel(ptDimmer, -1, true);
    CPersWheel* colour = sub.AddWheel(ptColourFix, -1, true);
    shutter->AddRange(CDmxRange(rtClosed, 0, 0, 99), true);
    lamp->AddRange(CDmxRange(rtOn, 0, 200, 219), true);
    dimmer->AddRange(CDmxRange(rtControl, 0, 150, 179), true);
    // The second run has to give the same result; a list that grew with each call would hold more
    // than two wheels.
    for (int run = 0; run < 2; ++run) {
        sub.Finalize();
        const struct {
            int value;
            bool free;
        } values[] = {{50, false}, {120, true}, {160, false}, {190, true}, {210, false}, {230, true}};
        // The three wheels on channel 0 use 0 to 99, 150 to 179 and 200 to 219. What is left, 100
        // to 149, 180 to 199 and 220 to 255, has to be idle for all three, so 120, 190 and 230 are
        // free while 50, 160 and 210 are not.
        for (const auto& v : values) {
            SCOPED_TRACE(v.value);
            EXPECT_EQ(IdleAt(lamp, v.value), v.free);
            EXPECT_EQ(IdleAt(shutter, v.value), v.free);
            EXPECT_EQ(IdleAt(dimmer, v.value), v.free);
        }
        // The two are the other wheels on channel 0, lamp and dimmer. The colour wheel has no
        // ranges and so shares nothing.
        EXPECT_EQ(shutter->GetCountCoop(), 2u);
        EXPECT_EQ(colour->GetCountCoop(), 0u);
    }
    // A removed wheel leaves no trace in the others' lists.
    sub.RemoveWheel(lamp, true);
    EXPECT_EQ(shutter->GetCountCoop(), 1u);
    sub.Finalize();
}

TEST(PersSub, CopyTakesTheAdmittedWheelsInOrder) {
    CTestSub source(TCmdRecepient::PersModel, 2);
    // AcquireWheel does not apply the limit of three gobo wheels, so the source can hold four of
    // them plus a dimmer.
    for (int i = 0; i < 4; ++i) {
        CPersWheel* gobo = source.AcquireWheel(ptGobo);
        gobo->SetLabel("Gobo " + std::to_string(i), true);
    }
    source.AcquireWheel(ptDimmer)->AddRange(CDmxRange(rtControl, 6, 0, 255), true);

    CTestSub copy(TCmdRecepient::PersModeSub, 4);
    copy.AddWheel(ptShutter, -1, true);
    // The cast selects the assignment of CPersSub, which is the one under test; without it the
    // assignment of CTestSub would be chosen.
    static_cast<CPersSub&>(copy) = source;
    ASSERT_EQ(copy.GetCountWheel(), 4u);
    // The copy applies the limits: Gobo 3 is refused and the dimmer takes index 3. The shutter
    // that was there before is gone.
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.GetItemWheel(i)->GetLabel(), "Gobo " + std::to_string(i));
        EXPECT_EQ(copy.GetItemWheel(i)->GetRecipient(), TCmdRecepient::PersModeSubWheel);
    }
    EXPECT_EQ(copy.GetItemWheel(3)->GetPart(), ptDimmer);
    EXPECT_EQ(copy.GetItemWheel(3)->GetOwner(), &copy);
    EXPECT_EQ(copy.GetCountChannel(), 7u);
    // One update for each admitted wheel; dropping the old shutter adds none.
    EXPECT_EQ(CountUpdates(copy.recorder), (std::vector<unsigned>{1, 2, 3, 4}));
    EXPECT_TRUE(copy.GetModified());
    EXPECT_EQ(source.GetCountWheel(), 5u);
}

TEST(PersSub, ModeDataStartsUnnamedWithADerivedLayout) {
    // Nothing is loaded or set, so the checks see the defaults: no name, an unknown mapping method
    // and width 0.
    const CBasePersonalityMode mode;
    EXPECT_EQ(mode.GetLabel(), "");
    EXPECT_EQ(mode.GetMatrixMappingMethod(), mmUnknown);
    EXPECT_EQ(mode.GetMatrixWidth(), 0u);
}

} // namespace
