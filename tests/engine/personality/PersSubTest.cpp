#include "engine/personality/PersSub.h"

#include "PersTestSupport.h"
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
    for (const auto& c : cases) {
        CPersSub sub(nullptr, nullptr, nullptr, nullptr, c.sub);
        EXPECT_EQ(sub.GetRecepientWheel(), c.wheel);
    }
    CTestSub sub(TCmdRecepient::PersModel, 2);
    CPersWheel* dimmer = sub.AcquireWheel(ptDimmer);
    EXPECT_EQ(sub.AcquireWheel(ptDimmer), dimmer);
    CPersWheel* gobo = sub.AcquireWheel(ptGobo);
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
    sub.AcquireWheel(ptPosition)->AddRange(CDmxRange(rtTilt, 2, 0, 255), true);
    CPersWheel* dimmer = sub.AcquireWheel(ptDimmer);
    dimmer->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
    EXPECT_EQ(sub.GetCountChannel(), 3u);
    dimmer->AddRange(CDmxRange(rtControlLsb, 5, 0, 255), false);
    EXPECT_EQ(sub.GetCountChannel(), 6u);
    dimmer->RemoveRange(dimmer->GetItemRange(1), false);
    EXPECT_EQ(sub.GetCountChannel(), 3u);
}

TEST(PersSub, OwnCommandsAndForeignKindsAreNotRouted) {
    CTestSub sub(TCmdRecepient::PersModelSub, 3);
    sub.AcquireWheel(ptDimmer);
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

} // namespace
