/*
 * Exercises CPersWheel from outside, by direct calls and by command items handed to Receive, and
 * compares the outcome with literal expectations. The wheels come from the recording sub-fixture
 * in WheelFixture, so a test can see both the wheel's own state and what left it: replies arrive
 * in m_top.macros, change notifications in m_top.items. Tables of cases drive the tests on derived
 * channels and idle ranges, on which ranges a wheel accepts and on supported attributes. The
 * remaining tests are sequences on one wheel, where each step relies on the state left by the one
 * before. Where a test counts what was sent, it clears the recorder just before the command.
 */
#include "engine/personality/PersWheel.h"

#include "PersTestSupport.h"
#include "base/Hash.h"

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace pers_wheel_test {

using Ranges = std::vector<CDmxRange>;

// The bounds may be given in either order: min above max describes a range that runs downwards, as
// in 200 to 50.
CDmxRange R(TRangeType type, unsigned offset, unsigned char min, unsigned char max) {
    return CDmxRange(type, offset, min, max);
}
CColour8 Rgb(unsigned char r, unsigned char g, unsigned char b) {
    return CColour8(r, g, b);
}
// Builds the expected form of a gap. The type has to be rtIdle, because the wheel reports its gaps
// as ranges of that type and the comparison is between whole ranges.
CDmxRange Idle(unsigned offset, unsigned char min, unsigned char max) {
    return CDmxRange(rtIdle, offset, min, max);
}

// Copies the idle ranges in the order the wheel holds them, so the comparisons made with the
// result check the order as well as the values.
Ranges IdleOf(const CPersWheel& wheel) {
    Ranges idle;
    for (unsigned i = 0; i < wheel.GetCountIdle(); ++i) {
        idle.push_back(wheel.GetItemIdle(i));
    }
    return idle;
}

// ---------------------------------------------------------------- derived data

struct LayoutCase {
    const char* name;
    Ranges own;
    Ranges slot; // one slot holding these ranges; none when empty
    // The highest used offset plus one, not the number of offsets in use: ranges at offsets 0 and
    // 3 alone give 4.
    unsigned channels;
    Ranges idle;
};

// Googletest builds a new fixture object for each case, so a case starts with an empty sub-fixture
// and no wheel.
class WheelLayout : public WheelFixture, public testing::WithParamInterface<LayoutCase> {};

// Checks that the channel count, the idle ranges and the used offsets come out of the wheel's own
// ranges and its slots' ranges together. An empty wheel has 0 channels, and its highest offset is
// then -1.
TEST_P(WheelLayout, DerivesChannelsAndIdleRanges) {
    CPersWheel* wheel = Wheel(ptColourFix);
    for (const CDmxRange& range : GetParam().own) {
        ASSERT_NE(wheel->AddRange(range, true), nullptr);
    }
    if (!GetParam().slot.empty()) {
        // The arguments of AddSlot are the quiet flag, the position, with -1 for the end, and
        // whether the slot starts with a range of its own. It is false here, so the slot holds the
        // listed ranges and nothing else.
        wheel->AddSlot(true, -1, false)->AddRange(GetParam().slot, true);
    }
    EXPECT_EQ(wheel->GetCountChannel(), GetParam().channels);
    EXPECT_EQ(wheel->GetMaxOffsets(), static_cast<int>(GetParam().channels) - 1);
    EXPECT_EQ(IdleOf(*wheel), GetParam().idle);
    EXPECT_EQ(wheel->GetCountRange(rtIdle), GetParam().idle.size());
    // The table uses offsets 0, 2 and 3, so four offsets cover them and also the holes between
    // them.
    for (unsigned offset = 0; offset < 4; ++offset) {
        bool used = false;
        for (const Ranges* list : {&GetParam().own, &GetParam().slot}) {
            for (const CDmxRange& r : *list) {
                used = used || r.GetOffset() == offset;
            }
        }
        EXPECT_EQ(wheel->IsOffsetUsed(offset), used) << offset;
    }
}

// OneGap: 10 to 255 and 0 to 4 on offset 0 leave 5 to 9 idle. In SkipsUnusedOffsets, offset 1
// counts towards the 3 channels but yields no idle range, since no range lies on it. In
// SlotRangesCount the wheel's 200 to 255 and the slot's 0 to 9 leave 10 to 199, while offset 3 is
// fully covered and adds a channel without a gap.
INSTANTIATE_TEST_SUITE_P(
    Table, WheelLayout,
    testing::Values(LayoutCase{"Empty", {}, {}, 0, {}},
                    LayoutCase{"OneGap", {R(rtLinear, 0, 10, 255), R(rtClosed, 0, 0, 4)}, {}, 1, {Idle(0, 5, 9)}},
                    LayoutCase{"SkipsUnusedOffsets",
                               {R(rtPan, 0, 0, 200), R(rtTilt, 2, 0, 100)},
                               {},
                               3,
                               {Idle(0, 201, 255), Idle(2, 101, 255)}},
                    // A range running downwards cuts the same values.
                    LayoutCase{"Downwards", {R(rtRandom, 0, 200, 50)}, {}, 1, {Idle(0, 0, 49), Idle(0, 201, 255)}},
                    LayoutCase{"SlotRangesCount",
                               {R(rtScroll, 0, 200, 255)},
                               {R(rtOn, 0, 0, 9), R(rtOn, 3, 0, 255)},
                               4,
                               {Idle(0, 10, 199)}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    CDmxRange cut;
    Ranges idle;
};

class WheelCut : public WheelFixture, public testing::WithParamInterface<CutCase> {};

// Calls ProcessRange directly, so the idle list is cut without a range being added to the wheel.
TEST_P(WheelCut, ProcessRangeCutsTheIdleRanges) {
    CPersWheel* wheel = Wheel(ptReset);
    // Two ranges of a single value open offsets 0 and 1 and leave 1 to 255 idle on both. That is
    // the common starting point for the cuts in the table.
    wheel->AddRange(R(rtOn, 0, 0, 0), true);
    wheel->AddRange(R(rtOff, 1, 0, 0), true);
    ASSERT_EQ(IdleOf(*wheel), (Ranges{Idle(0, 1, 255), Idle(1, 1, 255)}));
    wheel->ProcessRange(GetParam().cut);
    EXPECT_EQ(IdleOf(*wheel), GetParam().idle);
}

// When a cut falls inside a gap, the lower part stays in its place and the upper part goes to the
// end of the list. Cutting 100 to 150 from offset 0 therefore gives 1 to 99, then the untouched
// gap of offset 1, then 151 to 255. A cut that covers a whole gap removes it, and a cut on offset
// 2, where there is no gap, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, WheelCut,
    testing::Values(CutCase{"Split", R(rtOn, 0, 100, 150), {Idle(0, 1, 99), Idle(1, 1, 255), Idle(0, 151, 255)}},
                    CutCase{
                        "SplitDownwards", R(rtOn, 0, 150, 100), {Idle(0, 1, 99), Idle(1, 1, 255), Idle(0, 151, 255)}},
                    CutCase{"Whole", R(rtOn, 0, 0, 255), {Idle(1, 1, 255)}},
                    CutCase{"Front", R(rtOn, 1, 0, 99), {Idle(0, 1, 255), Idle(1, 100, 255)}},
                    CutCase{"Back", R(rtOn, 0, 255, 128), {Idle(0, 1, 127), Idle(1, 1, 255)}},
                    CutCase{"OtherChannel", R(rtOn, 2, 0, 255), {Idle(0, 1, 255), Idle(1, 1, 255)}}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// Changes the layout in six ways and checks after each that the wheel's derived answers and the
// owner's channel count are up to date, not left over from before the change.
TEST_F(WheelFixture, LayoutChangesReachTheAnswersAndTheOwner) {
    CPersWheel* wheel = Wheel(ptGobo);
    wheel->AddRange(R(rtRotateCw, 0, 0, 127), true);
    CPersSlot* near = wheel->AddSlot(true, -1, false);
    near->AddRange(R(rtOn, 0, 128, 200), -1, true);
    CPersSlot* far = wheel->AddSlot(true, -1, false);
    far->AddRange(R(rtOn, 4, 0, 255), -1, true);
    // The far slot's range lies on offset 4, which makes five channels. Asking both objects here,
    // before the first step, means that the steps also have to replace answers already given once.
    EXPECT_EQ(m_sub.GetCountChannel(), 5u);
    ASSERT_EQ(wheel->GetCountChannel(), 5u);

    struct Step {
        const char* name;
        std::function<void()> change;
        unsigned channels;
        std::set<unsigned> offsets;
        Ranges idle;
    };
    // The steps build on each other and can't be reordered. Removing the far slot leaves 0 to 127
    // from the wheel and 128 to 200 from the near slot, so 201 to 255 is idle. Once the near range
    // moves to offset 2, offset 0 is idle from 128 and offset 2 is idle on both sides of 128 to
    // 200.
    const std::vector<Step> steps = {
        {"remove the far slot", [&] { wheel->RemoveSlot(far, false); }, 1, {0}, {Idle(0, 201, 255)}},
        {"move a slot range",
         [&] { near->GetItem(0)->SetOffset(2, false); },
         3,
         {0, 2},
         {Idle(0, 128, 255), Idle(2, 0, 127), Idle(2, 201, 255)}},
        {"move every slot range by command",
         [&] { wheel->Receive(WheelItem(wheel, TCmdCommand::ccSetOffsetAllSlots, CArg(6u))); },
         7,
         {0, 6},
         {Idle(0, 128, 255), Idle(6, 0, 127), Idle(6, 201, 255)}},
        {"add a slot range by command",
         [&] {
             // The path reads wheel 0, slot 0, then -1 in the place of a range index. The near
             // slot has index 0. The new range fills offset 7 completely, so the channels grow to
             // 8 and the idle ranges stay as they were.
             wheel->Receive(MakeItem(TCmdRecepient::PersModelSlot, TCmdCommand::ccAddRange, 2, {0, 0, -1},
                                     CArg(R(rtShake, 7, 0, 255))));
         },
         8,
         {0, 6, 7},
         {Idle(0, 128, 255), Idle(6, 0, 127), Idle(6, 201, 255)}},
        {"clear the slot's ranges by command",
         [&] {
             // Without slot ranges only the wheel's own 0 to 127 on offset 0 remains, which brings
             // the channel count from 8 back to 1.
             wheel->Receive(MakeItem(TCmdRecepient::PersModelSlot, TCmdCommand::ccClearRanges, 2, {0, 0}));
         },
         1,
         {0},
         {Idle(0, 128, 255)}},
        {"move the own ranges by command",
         [&] { wheel->Receive(WheelItem(wheel, TCmdCommand::ccSetOffsetAllRanges, CArg(3u))); },
         4,
         {3},
         {Idle(3, 128, 255)}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The counter is read before the change and compared with greater-than, because a step may
        // invalidate the owner's channel count more than once.
        const int before = m_sub.invalidated;
        step.change();
        EXPECT_GT(m_sub.invalidated, before);
        EXPECT_EQ(wheel->GetCountChannel(), step.channels);
        // The sub-fixture has this one wheel, so its channel count has to equal the wheel's.
        EXPECT_EQ(m_sub.GetCountChannel(), step.channels);
        std::set<unsigned> offsets;
        wheel->GetOffsets(offsets);
        EXPECT_EQ(offsets, step.offsets);
        EXPECT_TRUE(wheel->IsOffsetUsed(step.offsets));
        // Offsets 1, 5 and 8 are in use after none of the steps, so this set has to be refused
        // each time.
        EXPECT_FALSE(wheel->IsOffsetUsed(std::set<unsigned>{1, 5, 8}));
        EXPECT_EQ(IdleOf(*wheel), step.idle);
    }
}

// Finalize takes a wheel's own ranges out of the idle ranges of its co-operating wheels. The
// lamp's gaps start as 0 to 229 and 240 to 255; the shutter's 0 to 9 and 10 to 200 shorten the
// first to 201 to 229. The slot's 201 to 210 stays idle for the lamp.
TEST_F(WheelFixture, FinalizeCutsOwnRangesOutOfCoOperatingWheels) {
    CPersWheel* shutter = Wheel(ptShutter);
    CPersWheel* lamp = Wheel(ptLamp);
    shutter->AddRange(R(rtClosed, 0, 0, 9), true);
    shutter->AddRange(R(rtLinear, 0, 10, 200), true);
    shutter->AddSlot(true, -1, false)->AddRange(R(rtPulse, 0, 201, 210), -1, true);
    lamp->AddRange(R(rtOn, 0, 230, 239), true);
    // A repeated wheel, the wheel itself and a null pointer are all ignored, so four calls leave
    // one partner.
    shutter->AddCoop(lamp);
    shutter->AddCoop(lamp);
    shutter->AddCoop(shutter);
    shutter->AddCoop(nullptr);
    EXPECT_EQ(shutter->GetCountCoop(), 1u);
    shutter->Finalize();
    // Only the shutter's own ranges are cut, not its slots'.
    EXPECT_EQ(IdleOf(*lamp), (Ranges{Idle(0, 201, 229), Idle(0, 240, 255)}));
    // A second run finds nothing more to cut, so repeating Finalize does no harm to the result.
    shutter->Finalize();
    EXPECT_EQ(IdleOf(*lamp), (Ranges{Idle(0, 201, 229), Idle(0, 240, 255)}));
    // A change of the lamp's own ranges rebuilds them without the cut.
    lamp->AddRange(R(rtOff, 0, 250, 255), true);
    // The gap is back to 0 to 229, so a cut lasts only until the lamp's ranges are derived again.
    // The new Off range also shortens the last gap to 240 to 249.
    EXPECT_EQ(IdleOf(*lamp), (Ranges{Idle(0, 0, 229), Idle(0, 240, 249)}));
}

// ---------------------------------------------------------------- adding ranges

struct AddCase {
    const char* name;
    TPart part;
    std::vector<TRangeType> adds;
    std::vector<TRangeType> stored; // the types that ended in the wheel, in order
};

class WheelAddRange : public WheelFixture, public testing::WithParamInterface<AddCase> {};

// The stored types can differ from the requested ones in two ways: a type may be converted on its
// way in, and a range beyond the limit for its type is refused and leaves no trace.
TEST_P(WheelAddRange, AppliesConversionsAndLimits) {
    CPersWheel* wheel = Wheel(GetParam().part);
    for (TRangeType type : GetParam().adds) {
        // The ranges all cover 0 to 255 on offset 0, so a refusal comes from the type and not from
        // an overlap.
        wheel->AddRange(CDmxRange(type, 0, 0, 255), false);
    }
    std::vector<TRangeType> stored;
    for (unsigned i = 0; i < wheel->GetCountRange(); ++i) {
        stored.push_back(wheel->GetItemRange(i)->GetType());
    }
    EXPECT_EQ(stored, GetParam().stored);
}

// On a shutter, On becomes Closed and Control becomes Linear; in the second case three requests
// leave two Linear ranges. Limits depend on the type: a lamp keeps two Off and two Reserved ranges
// but only one Speed. The values 64 and 900 are cast to the enum to show that a type number
// outside the table is refused like rtUnknown.
INSTANTIATE_TEST_SUITE_P(
    Table, WheelAddRange,
    testing::Values(
        AddCase{"ShutterRenames", ptShutter, {rtOn, rtControl}, {rtClosed, rtLinear}},
        // The limit counts the type as asked for.
        AddCase{"ShutterSecondLinearRefused", ptShutter, {rtControl, rtLinear, rtControl}, {rtLinear, rtLinear}},
        AddCase{"SecondPanRefused", ptPosition, {rtPan, rtTilt, rtPan}, {rtPan, rtTilt}},
        AddCase{"UnknownAlwaysRefused", ptCustom, {rtUnknown, rtOn, rtUnknown}, {rtOn}},
        AddCase{"BeyondTheTableRefused", ptCustom, {static_cast<TRangeType>(64), static_cast<TRangeType>(900)}, {}},
        AddCase{"ManyOffsAndReserved",
                ptLamp,
                {rtOff, rtOff, rtReserved, rtReserved, rtSpeed, rtSpeed},
                {rtOff, rtOff, rtReserved, rtReserved, rtSpeed}}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

// The limit for On ranges is 256. The next one is refused with a null pointer even though it is
// added quietly, so callers that add quietly have to expect null too.
TEST_F(WheelFixture, TwoHundredFiftySixOnRanges) {
    CPersWheel* wheel = Wheel(ptMacro);
    for (int i = 0; i < 256; ++i) {
        ASSERT_NE(wheel->AddRange(R(rtOn, 0, 0, 255), true), nullptr) << i;
    }
    EXPECT_EQ(wheel->AddRange(R(rtOn, 0, 0, 255), true), nullptr);
    EXPECT_EQ(wheel->GetCountRange(rtOn), 256u);
}

// Shows which offset a new range ends up with. It depends on the quiet flag, on the range's type
// and on the range added last, so the order of the calls matters.
TEST_F(WheelFixture, AddRangeOffsets) {
    CPersWheel* wheel = Wheel(ptMacro);
    wheel->AddRange(R(rtControl, 4, 0, 255), true);
    wheel->AddRange(R(rtSpeed, 6, 0, 255), true);
    // Quiet, as loaders and copies add: every range keeps its offset, a
    // Macro wheel's On ranges too.
    EXPECT_EQ(wheel->AddRange(R(rtOn, 9, 0, 10), true)->GetOffset(), 9u);
    // From the editor the inheriting types take the last range's offset.
    EXPECT_EQ(wheel->AddRange(R(rtOff, 2, 0, 10), false)->GetOffset(), 9u);
    // Rotation keeps the offset it was given. It is now the last range, so the Reserved, On and
    // RotateCw ranges added below all land on 3, whatever offset they ask for.
    EXPECT_EQ(wheel->AddRange(R(rtRotation, 3, 0, 10), false)->GetOffset(), 3u);
    EXPECT_EQ(wheel->AddRange(R(rtReserved, 9, 0, 10), false)->GetOffset(), 3u);
    EXPECT_EQ(wheel->AddRange(R(rtOn, 0, 11, 20), false)->GetOffset(), 3u);
    EXPECT_EQ(wheel->AddRange(R(rtRotateCw, 1, 0, 10), false)->GetOffset(), 3u);
    // Added quietly, the range stays on 1 although the last one is on 3.
    EXPECT_EQ(wheel->AddRange(R(rtIndexMsb, 1, 0, 10), true)->GetOffset(), 1u);
}

struct TypedAddCase {
    const char* name;
    TPart part;
    // Held as a plain number, as it is sent in the command, so that a case can also use a value
    // with no enumerator, such as 1000.
    unsigned type;
    bool added;
    // Read only when the range is expected to be added, as is the lowest value below; the refused
    // cases leave both at 0.
    unsigned offset;
    unsigned char min;
};

class WheelTypedAdd : public WheelFixture, public testing::WithParamInterface<TypedAddCase> {};

// The command carries a type instead of a range, so the wheel has to choose the offset and the
// span. The own range on offset 0 and the slot's on offset 1 make two channels, so the next unused
// offset is 2.
TEST_P(WheelTypedAdd, CommandWithATypeUsesTheNextOffset) {
    CPersWheel* wheel = Wheel(GetParam().part);
    wheel->AddRange(R(rtRotation, 0, 0, 255), true);
    wheel->AddSlot(true, -1, false)->AddRange(R(rtOn, 1, 0, 255), -1, true);
    // Leaves only what the command itself sends, so the count of one item below is exact.
    m_top.Clear();
    wheel->Receive(WheelItem(wheel, TCmdCommand::ccAddRange, CArg(GetParam().type)));
    ASSERT_EQ(wheel->GetCountRange(), GetParam().added ? 2u : 1u);
    if (GetParam().added) {
        const CPersRange* range = wheel->GetItemRange(1);
        EXPECT_EQ(range->GetOffset(), GetParam().offset);
        EXPECT_EQ(range->GetMin(), GetParam().min);
        EXPECT_EQ(range->GetMax(), 255);
        // A successful add is announced once, with the new number of ranges. A refused one sends
        // nothing.
        ASSERT_EQ(m_top.items.size(), 1u);
        EXPECT_EQ(m_top.items[0].GetCommand(), TCmdCommand::ccGetCountRange);
        EXPECT_EQ(m_top.items[0].GetArgument1(), CArg(2u));
    } else {
        EXPECT_TRUE(m_top.items.empty());
    }
}

// Speed goes to the next unused offset, 2. Scroll takes offset 0 from the last of the wheel's own
// ranges; the slot's range on offset 1 doesn't count for that. Linear on a shutter starts at 1 and
// leaves the value 0 free, while Pulse on the same wheel starts at 0. The second Rotation is
// refused because the setup has already added one.
INSTANTIATE_TEST_SUITE_P(Table, WheelTypedAdd,
                         testing::Values(TypedAddCase{"Speed", ptGobo, rtSpeed, true, 2, 0},
                                         TypedAddCase{"InheritingTakesLastOffset", ptGobo, rtScroll, true, 0, 0},
                                         TypedAddCase{"ShutterLinearStartsAtOne", ptShutter, rtLinear, true, 0, 1},
                                         TypedAddCase{"ShutterPulse", ptShutter, rtPulse, true, 0, 0},
                                         TypedAddCase{"SecondRotationRefused", ptGobo, rtRotation, false, 0, 0},
                                         TypedAddCase{"Unknown", ptGobo, rtUnknown, false, 0, 0},
                                         TypedAddCase{"BeyondTheTable", ptGobo, 1000, false, 0, 0}),
                         [](const testing::TestParamInfo<TypedAddCase>& info) { return std::string(info.param.name); });

// The offset after 511 would be 512, one past the end of the zero-based channels. The new range is
// put on 511 with the existing one, and the count stays at 512.
TEST_F(WheelFixture, TypedAddStopsAtTheLastChannel) {
    CPersWheel* wheel = Wheel(ptCustom);
    wheel->AddRange(R(rtControl, 511, 0, 255), true);
    wheel->Receive(WheelItem(wheel, TCmdCommand::ccAddRange, CArg(static_cast<unsigned>(rtSpeed))));
    ASSERT_EQ(wheel->GetCountRange(), 2u);
    EXPECT_EQ(wheel->GetItemRange(1)->GetOffset(), 511u);
    EXPECT_EQ(wheel->GetCountChannel(), 512u);
}

// ---------------------------------------------------------------- attributes

struct SupportCase {
    TPart part;
    std::vector<TRangeType> ranges;
    std::vector<TRangeType> slot_ranges;
    std::vector<TAttribute> supported;
    std::vector<TAttribute> refused;
};

class WheelSupports : public WheelFixture, public testing::WithParamInterface<SupportCase> {};

// What a wheel supports depends on its part, and for many attributes also on the range types in
// the wheel or its slots. Each own range gets an offset of its own, so the types don't share a
// channel.
TEST_P(WheelSupports, FollowsThePartTable) {
    CPersWheel* wheel = Wheel(GetParam().part);
    unsigned offset = 0;
    for (TRangeType type : GetParam().ranges) {
        wheel->AddRange(CDmxRange(type, offset++, 0, 255), true);
    }
    if (!GetParam().slot_ranges.empty()) {
        CPersSlot* slot = wheel->AddSlot(true, -1, false);
        for (TRangeType type : GetParam().slot_ranges) {
            slot->AddRange(type, -1, true);
        }
    }
    for (TAttribute a : GetParam().supported) {
        EXPECT_TRUE(wheel->SupportsAttribute(a)) << AttributeToString(a);
    }
    for (TAttribute a : GetParam().refused) {
        EXPECT_FALSE(wheel->SupportsAttribute(a)) << AttributeToString(a);
    }
}

// Some parts answer by themselves: a position wheel without ranges supports atPosition, but
// atSpeed only with a Speed range. A shutter supports nothing until it has ranges. In a colour
// mix, Uv alone gives RGB, Cyan alone gives CMY, and the dimmer and shutter attributes appear when
// Green and Cyan are both there. The last case casts a bare number to TAttribute and expects a
// plain false.
INSTANTIATE_TEST_SUITE_P(
    Table, WheelSupports,
    testing::Values(
        SupportCase{ptPosition, {}, {}, {atPosition, atShape}, {atSpeed, atDimmer}},
        SupportCase{ptPosition, {rtPan, rtSpeed}, {}, {atSpeed}, {}},
        SupportCase{ptDimmer, {}, {}, {atDimmer, atIntensityFx}, {atShutter}},
        SupportCase{ptShutter, {}, {}, {}, {atShutter, atStrobeLinear, atStrobePulse, atStrobeRandom}},
        // On is stored as Closed.
        SupportCase{ptShutter,
                    {rtOn, rtControl, rtPulse, rtRandom},
                    {},
                    {atShutter, atStrobeLinear, atStrobePulse, atStrobeRandom},
                    {atDimmer}},
        SupportCase{ptColourMix, {rtUv}, {}, {atColourRgb, atColourMixFx}, {atColourCmy, atDimmer, atShutter}},
        SupportCase{ptColourMix, {rtGreen, rtCyan}, {}, {atColourRgb, atColourCmy, atDimmer, atShutter}, {}},
        SupportCase{ptColourMix, {rtCyan}, {}, {atColourCmy}, {atColourRgb, atDimmer}},
        SupportCase{ptColourFix,
                    {},
                    {},
                    {atColour1, atColour2, atColour3},
                    {atColour1Scroll, atColour1Random, atColour2Random, atColour3Random, atColourRgb}},
        SupportCase{ptColourFix,
                    {rtRandom, rtScroll},
                    {},
                    {atColour1Random, atColour2Random, atColour3Random, atColour1Scroll, atColour3Scroll},
                    {}},
        SupportCase{ptGobo,
                    {},
                    {},
                    {atGobo1, atGobo2, atGobo3},
                    {atGobo1Rotation, atGoboScroll, atGoboIndex, atGoboShake, atPrism}},
        // Rotation and shake also count in the slots.
        SupportCase{ptGobo,
                    {rtScroll, rtIndexMsb},
                    {rtRotateCcw, rtShake},
                    {atGobo1Rotation, atGobo3Rotation, atGoboScroll, atGoboIndex, atGoboShake},
                    {}},
        // The unnamed rotation type counts among the wheel's own ranges only,
        // as the wheel's mirror counts it.
        SupportCase{ptGobo, {rtNone}, {}, {atGobo1Rotation, atGobo2Rotation, atGobo3Rotation}, {atGoboShake}},
        SupportCase{ptGobo, {}, {rtNone}, {atGobo1}, {atGobo1Rotation, atGobo3Rotation}},
        SupportCase{ptPrism, {rtNone}, {}, {atPrismRotation}, {atPrismShake}},
        SupportCase{ptPrism,
                    {rtRotateCw, rtIndexMsb},
                    {},
                    {atPrism, atPrismRotation, atPrismIndex},
                    {atPrismScroll, atPrismShake}},
        SupportCase{ptLamp, {rtOff}, {}, {atLampOff}, {atLampOn, atReset}},
        SupportCase{ptLamp, {rtOn}, {}, {atLampOn}, {atLampOff}},
        SupportCase{ptCustom, {}, {}, {atCustom1, atCustom8}, {atParked, atFrame}},
        SupportCase{ptFrost, {}, {}, {atFrost}, {atFocus}},
        SupportCase{ptParked, {}, {}, {atParked}, {atPosition, static_cast<TAttribute>(200)}}));

// ---------------------------------------------------------------- commands

TEST_F(WheelFixture, GetCommandsAnswerInOneMacro) {
    // Sends Get commands one at a time to one wheel and checks that an answer is a single item in
    // a single macro.
    CPersWheel* wheel = Wheel(ptMacro);
    wheel->SetLabel("Effects", true);
    for (int i = 0; i < 3; ++i) {
        wheel->AddRange(R(rtOn, 0, 0, 255), true);
    }
    // A reply holds one or two values, which are compared with the first and second argument of
    // the answer.
    struct Case {
        TCmdCommand command;
        CArg arg;
        std::vector<CArg> reply; // empty: no reply
    };
    // The argument of ccGetTime is the value the asker already has. The wheel's time is 5.0 here,
    // so asking with 5.0 brings no reply and asking with 4.0 brings 5.0. An unsigned 5 is answered
    // too, because an argument of another type doesn't count as equal. A command the wheel has no
    // answer for, such as ccGetGobo here, stays silent.
    const Case cases[] = {
        {TCmdCommand::GetLabel, CArg(), {CArg("Effects")}},
        // A Macro wheel reports its On ranges as slots.
        {TCmdCommand::ccGetCountSlot, CArg(), {CArg(3u)}},
        {TCmdCommand::ccGetPart, CArg(), {CArg(20u), CArg(3u)}},
        {TCmdCommand::ccGetCountRange, CArg(), {CArg(3u)}},
        {TCmdCommand::ccGetTime, CArg(5.0f), {}},
        {TCmdCommand::ccGetTime, CArg(4.0f), {CArg(5.0f)}},
        {TCmdCommand::ccGetTime, CArg(5u), {CArg(5.0f)}},
        {TCmdCommand::ccDigest, CArg(), {CArg(wheel->GetDigest())}},
        {TCmdCommand::ccGetGobo, CArg(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        // Replies() expects at most one macro, so the answer to the previous case has to go first.
        m_top.Clear();
        wheel->Receive(WheelItem(wheel, c.command, c.arg));
        const std::vector<CCmdItem> replies = m_top.Replies();
        // Answers go out through Send. An item here would mean that a mere question was announced
        // as a change.
        EXPECT_TRUE(m_top.items.empty());
        if (c.reply.empty()) {
            EXPECT_TRUE(m_top.macros.empty());
            continue;
        }
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetRecepient(), TCmdRecepient::PersModelWheel);
        EXPECT_EQ(replies[0].GetCommand(), c.command);
        EXPECT_EQ(replies[0].GetIndexSubSub(), 0);
        EXPECT_EQ(replies[0].GetArgument1(), c.reply[0]);
        // When a case names a single value, the second argument has to be empty.
        EXPECT_EQ(replies[0].GetArgument2(), c.reply.size() > 1 ? c.reply[1] : CArg());
    }
}

TEST_F(WheelFixture, EditCommandsReportThroughTheOwnersPath) {
    // Takes index 0, so the wheel under test sits at index 1 and a report with a wrong or default
    // index of 0 is noticed.
    CPersWheel* other = Wheel(ptDimmer);
    CPersWheel* wheel = Wheel(ptPrism);
    ASSERT_EQ(m_sub.IndexOf(wheel), 1);
    (void)other;
    struct Case {
        const char* name;
        CCmdItem item;
        TCmdCommand reported;
        CArg value;
    };
    // The cases run in this order on one wheel, and the reported counts depend on it: two adds
    // give 1 and 2, the move leaves 2, the removal gives 1 and the clearing 0. The move passes
    // fractions for both values: index 1.2 means range 1, and -3.7 steps go beyond the front, yet
    // the move is still carried out and reported.
    const Case cases[] = {
        {"label", WheelItem(wheel, TCmdCommand::SetLabel, CArg("Prisms")), TCmdCommand::GetLabel, CArg("Prisms")},
        {"time", WheelItem(wheel, TCmdCommand::ccSetTime, CArg(2.5f)), TCmdCommand::ccGetTime, CArg(2.5f)},
        {"slot", WheelItem(wheel, TCmdCommand::ccAddSlot, CArg(false)), TCmdCommand::ccGetCountSlot, CArg(1u)},
        {"range", WheelItem(wheel, TCmdCommand::ccAddRange, CArg(R(rtRotateCw, 3, 0, 127))),
         TCmdCommand::ccGetCountRange, CArg(1u)},
        {"second range", WheelItem(wheel, TCmdCommand::ccAddRange, CArg(R(rtRotateCcw, 3, 128, 255))),
         TCmdCommand::ccGetCountRange, CArg(2u)},
        {"move range", WheelItem(wheel, TCmdCommand::ccMoveRange, CArg(-3.7f), CArg(1.2f)),
         TCmdCommand::ccGetCountRange, CArg(2u)},
        {"remove range", WheelItem(wheel, TCmdCommand::ccRemoveRange, CArg(0u)), TCmdCommand::ccGetCountRange,
         CArg(1u)},
        {"clear ranges", WheelItem(wheel, TCmdCommand::ccClearRanges), TCmdCommand::ccGetCountRange, CArg(0u)},
        {"remove slot", WheelItem(wheel, TCmdCommand::ccRemoveSlot, CArg(0u)), TCmdCommand::ccGetCountSlot, CArg(0u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_top.Clear();
        wheel->Receive(c.item);
        // Edits are reported through NotifyUpwards and produce no macro, the reverse of the Get
        // commands.
        EXPECT_TRUE(m_top.macros.empty());
        ASSERT_EQ(m_top.items.size(), 1u);
        const CCmdItem& item = m_top.items[0];
        EXPECT_EQ(item.GetRecepient(), TCmdRecepient::PersModelWheel);
        EXPECT_EQ(item.GetCommand(), c.reported);
        // 10 and 11 are the owner's path as filled in by CTestSub::SetIndex, followed by the
        // wheel's own index. The level below stays at -1, since the report concerns the wheel and
        // none of its children.
        EXPECT_EQ(item.GetIndex(), 10);
        EXPECT_EQ(item.GetIndexSub(), 11);
        EXPECT_EQ(item.GetIndexSubSub(), 1);
        EXPECT_EQ(item.GetIndexSubSubSub(), -1);
        EXPECT_EQ(item.GetArgument1(), c.value);
    }
    // The edits of ranges and slots that came later have left the label and the time alone.
    EXPECT_EQ(wheel->GetLabel(), "Prisms");
    EXPECT_EQ(wheel->GetTime(), 2.5f);
}

TEST_F(WheelFixture, MovingSlotsAndRanges) {
    CPersWheel* wheel = Wheel(ptColourFix);
    std::vector<CPersSlot*> slots;
    for (int i = 0; i < 5; ++i) {
        slots.push_back(wheel->AddSlot(true, -1, false));
    }
    // The command takes the number of steps first and the index of the slot to move second.
    struct Case {
        CArg steps;
        CArg index;
        int moved_to; // -1: nothing moves and nothing is sent
        // Looked at only when a move is expected; the other rows just fill the column.
        const CPersSlot* slot;
    };
    // Ten steps from index 0 are limited to the last place, 4, and a further step from there does
    // nothing. Fractions are cut towards zero, so -1.9 is one step back, from 4 to 3. A count of
    // 512, a NaN or 1e30 is refused instead of limited, while -511 is accepted and stops at 0. An
    // index of -1 or 5, with five slots, and a step count given as text are refused as well.
    const Case cases[] = {
        {CArg(10.0f), CArg(0.0f), 4, slots[0]},
        {CArg(1.0f), CArg(4u), -1, slots[0]},
        {CArg(-1.9f), CArg(4u), 3, slots[0]},
        {CArg(512.0f), CArg(0.0f), -1, slots[1]},
        {CArg(std::numeric_limits<float>::quiet_NaN()), CArg(0.0f), -1, slots[1]},
        {CArg(1e30f), CArg(0.0f), -1, slots[1]},
        {CArg(-1e30f), CArg(0.0f), -1, slots[1]},
        {CArg(0.0f), CArg(0.0f), -1, slots[1]},
        {CArg(1.0f), CArg(-1.0f), -1, slots[1]},
        {CArg(1.0f), CArg(5u), -1, slots[1]},
        {CArg("1"), CArg(0u), -1, slots[1]},
        {CArg(-511.0f), CArg(3u), 0, slots[0]},
    };
    for (const Case& c : cases) {
        m_top.Clear();
        wheel->Receive(WheelItem(wheel, TCmdCommand::ccMoveSlot, c.steps, c.index));
        if (c.moved_to < 0) {
            EXPECT_TRUE(m_top.items.empty()) << static_cast<float>(c.steps);
        } else {
            EXPECT_EQ(wheel->IndexOf(c.slot), c.moved_to);
            ASSERT_EQ(m_top.items.size(), 1u);
            EXPECT_EQ(m_top.items[0].GetCommand(), TCmdCommand::ccGetCountSlot);
        }
    }
    // The last row has brought the first slot back to the front, and the refused rows have not
    // disturbed it.
    EXPECT_EQ(wheel->IndexOf(slots[0]), 0);
}

// Sends commands with wrong types, wrong indices or unusable values and expects silence, unchanged
// content and no modified flag.
TEST_F(WheelFixture, BadInputChangesNothing) {
    CPersWheel* wheel = Wheel(ptGobo);
    wheel->AddRange(R(rtControl, 0, 0, 255), true);
    // Gives the slot one range and no colour, so the child paths below can name an existing slot
    // and still miss the range or colour in it.
    wheel->AddSlot(true, -1, true);
    // Starts from a cleared flag, so a single accepted command would show up in GetModified and in
    // the owner's counter.
    wheel->SetModified(false);
    const CDigest digest = wheel->GetDigest();
    const int raised = m_sub.raised;
    // The type counts as much as the value: ccRemoveRange refuses index 0 when it is given as a
    // float, though range 0 exists. ccMoveRange does accept floats, but 0.5 means index 0 and the
    // only range has nowhere to go. The times NaN and infinity are refused although they are
    // floats.
    const CCmdItem items[] = {
        WheelItem(wheel, TCmdCommand::ccRemoveRange, CArg(1u)),
        WheelItem(wheel, TCmdCommand::ccRemoveRange, CArg(0.0f)),
        WheelItem(wheel, TCmdCommand::ccRemoveSlot, CArg(7u)),
        WheelItem(wheel, TCmdCommand::ccRemoveSlot, CArg("0")),
        WheelItem(wheel, TCmdCommand::SetLabel, CArg(3u)),
        WheelItem(wheel, TCmdCommand::ccSetTime, CArg(std::numeric_limits<float>::quiet_NaN())),
        WheelItem(wheel, TCmdCommand::ccSetTime, CArg(std::numeric_limits<float>::infinity())),
        WheelItem(wheel, TCmdCommand::ccSetTime, CArg(true)),
        WheelItem(wheel, TCmdCommand::ccAddRange, CArg(2.0f)),
        WheelItem(wheel, TCmdCommand::ccSetOffsetAllRanges, CArg(-1.0f)),
        WheelItem(wheel, TCmdCommand::ccSetOffsetAllSlots, CArg("3")),
        WheelItem(wheel, TCmdCommand::ccMoveRange, CArg(1.0f), CArg(0.5f)),
        WheelItem(wheel, TCmdCommand::ccFlip),
        // Children out of range.
        MakeItem(TCmdRecepient::PersModelRange, TCmdCommand::ccSetMin, 2, {0, 1}, CArg(9u)),
        MakeItem(TCmdRecepient::PersModelRange, TCmdCommand::ccGetMin, 2, {0, -1}),
        MakeItem(TCmdRecepient::PersModelSlot, TCmdCommand::ccGetPart, 2, {0, 1}),
        MakeItem(TCmdRecepient::PersModelSlotColour, TCmdCommand::GetLabel, 2, {0, 0, 0}),
        MakeItem(TCmdRecepient::PersModelSlotRange, TCmdCommand::ccGetMin, 2, {0, 0, 3}),
        MakeItem(TCmdRecepient::PersModelSlotRange, TCmdCommand::ccGetMin, 2, {0, -1, 0}),
        MakeItem(TCmdRecepient::Fixture, TCmdCommand::GetLabel, 2, {0}),
    };
    for (const CCmdItem& item : items) {
        m_top.Clear();
        wheel->Receive(item);
        EXPECT_TRUE(m_top.items.empty()) << static_cast<int>(item.GetCommand());
        EXPECT_TRUE(m_top.macros.empty()) << static_cast<int>(item.GetCommand());
    }
    EXPECT_EQ(wheel->GetCountRange(), 1u);
    EXPECT_EQ(wheel->GetCountSlot(), 1u);
    EXPECT_EQ(wheel->GetTime(), CBasePersonalityWheel::c_default_time);
    EXPECT_FALSE(wheel->GetModified());
    EXPECT_EQ(m_sub.raised, raised);
    // The digest is taken over the content, so it stands in for the fields that are not compared
    // one by one.
    EXPECT_EQ(wheel->GetDigest(), digest);
}

// ---------------------------------------------------------------- slots

TEST_F(WheelFixture, AddSlotWithRangesTakesTheFirstIdleRange) {
    // The order of the calls matters here, because the range given to a new slot depends on what
    // the earlier ranges leave idle.
    CPersWheel* wheel = Wheel(ptColourFix);
    wheel->AddRange(R(rtScroll, 0, 128, 255), true);
    CPersSlot* first = wheel->AddSlot(false, -1, true);
    ASSERT_EQ(first->GetCountRange(), 1u);
    // The first slot spans the whole channel, although Scroll leaves only 0 to 127 idle.
    EXPECT_EQ(first->GetItemRange(0), R(rtOn, 0, 0, 255));
    // Shrinking the first slot to 0 to 9 frees 10 to 127, which the second slot then takes in
    // full.
    first->GetItem(0)->SetMax(9);
    CPersSlot* second = wheel->AddSlot(false, -1, true);
    EXPECT_EQ(second->GetItemRange(0), R(rtOn, 0, 10, 127));
    // Nothing idle left on the channel: the whole span.
    CPersSlot* third = wheel->AddSlot(false, 0, true);
    EXPECT_EQ(third->GetItemRange(0), R(rtOn, 0, 0, 255));
    // The position 0 puts the new slot in front of the two existing ones.
    EXPECT_EQ(wheel->IndexOf(third), 0);
}

TEST_F(WheelFixture, AddSlotByCommand) {
    CPersWheel* wheel = Wheel(ptPrism);
    // With false as the first argument the slot gets no range; with true or nothing it gets one.
    // Two numbers set the bounds of that range and are cut to a byte, so 300 becomes 44. The facet
    // follows the order of adding and not the position: the slot put at the front gets 4, after
    // the 3 of the slot before it.
    const struct {
        CArg arg1;
        CArg arg2;
        int position;
        unsigned ranges;
        unsigned facet;
        unsigned char min;
        unsigned char max;
    } cases[] = {
        {CArg(false), CArg(), -1, 0, 1, 0, 0},
        {CArg(), CArg(), -1, 1, 3, 0, 0},
        {CArg(300u), CArg(20u), 0, 1, 4, 44, 20},
        {CArg(true), CArg(), 99, 1, 5, 0, 0},
    };
    for (const auto& c : cases) {
        wheel->Receive(
            MakeItem(TCmdRecepient::PersModelWheel, TCmdCommand::ccAddSlot, 2, {0, c.position}, c.arg1, c.arg2));
        // A slot asked for at position 0 is at the front. With -1, and also with 99, which lies
        // beyond the end, it is the last one.
        const CPersSlot* slot = wheel->GetItemSlot(c.position == 0 ? 0 : wheel->GetCountSlot() - 1);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->GetCountRange(), c.ranges);
        EXPECT_EQ(slot->GetFacet(), c.facet);
        // Zero in both columns means that the case makes no claim about the bounds. The first case
        // has to be skipped in any event, as its slot has no range to ask.
        if (c.min != 0 || c.max != 0) {
            EXPECT_EQ(slot->GetItemRange(0).GetMin(), c.min);
            EXPECT_EQ(slot->GetItemRange(0).GetMax(), c.max);
        }
    }
    EXPECT_EQ(wheel->GetCountSlot(), 4u);
}

// CTestSub hands null pointers to the CPersSub constructor, so there is no library to choose a
// gobo from. The slots must still be added, with a null gobo that callers have to check for.
TEST_F(WheelFixture, GoboSlotsStayWithoutGoboWithoutALibrary) {
    CPersWheel* wheel = Wheel(ptGobo);
    EXPECT_EQ(wheel->AddSlot(false, -1, true)->GetGobo(), nullptr);
    EXPECT_EQ(wheel->AddSlot(false, -1, true)->GetGobo(), nullptr);
    EXPECT_EQ(wheel->GetCountSlot(), 2u);
}

// A slot is looked up by the argument it reports for itself. Both slots contain the same red, so
// the lookup has to compare the complete value and not just the first colour.
TEST_F(WheelFixture, SlotsAreFoundByTheirValue) {
    CPersWheel* wheel = Wheel(ptColourFix);
    CPersSlot* red = wheel->AddSlot(true, -1, false);
    red->AddColour(Rgb(255, 0, 0), "Red", -1, true);
    CPersSlot* split = wheel->AddSlot(true, -1, false);
    split->AddColour(Rgb(255, 0, 0), "Red", -1, true);
    split->AddColour(Rgb(0, 0, 255), "Blue", -1, true);
    EXPECT_EQ(wheel->GetItemSlotArgument(red->GetArgument()), red);
    EXPECT_EQ(wheel->GetItemSlotArgument(split->GetArgument()), split);
    // Blue is only one half of the split slot and no slot is blue alone, so nothing matches. A
    // number in place of a colour matches nothing either.
    EXPECT_EQ(wheel->GetItemSlotArgument(CArg(Rgb(0, 0, 255))), nullptr);
    EXPECT_EQ(wheel->GetItemSlotArgument(CArg(3u)), nullptr);
}

// ---------------------------------------------------------------- state

TEST_F(WheelFixture, ModifiedRisesOncePerChangeAndClearsDownwards) {
    // Builds one part of each kind quietly. Quiet adds mark nothing as modified, so the owner's
    // counter is still 0 when the edits begin.
    CPersWheel* wheel = Wheel(ptColourFix);
    CPersSlot* slot = wheel->AddSlot(true, -1, false);
    CPersSlotColour* colour = slot->AddColour(Rgb(1, 2, 3), "A", -1, true);
    CPersRange* range = slot->AddRange(rtOn, -1, true);
    CPersRange* own = wheel->AddRange(R(rtScroll, 1, 0, 255), true);
    EXPECT_FALSE(m_sub.GetModified());
    EXPECT_EQ(m_sub.raised, 0);

    // The first edit marks the colour, its slot, the wheel and the sub-fixture. The next two mark
    // their own range but stop at a part that is already marked, which is why the owner is told
    // once and not three times.
    colour->SetLabel("B", false);
    range->SetMin(4);
    own->SetMax(5);
    EXPECT_EQ(m_sub.raised, 1);
    EXPECT_TRUE(colour->GetModified() && range->GetModified() && own->GetModified());
    EXPECT_TRUE(slot->GetModified() && wheel->GetModified() && m_sub.GetModified());

    // Clearing runs from the owner down to the colours and ranges. CTestSub counts only calls with
    // true, so the counter is not touched.
    m_sub.SetModified(false);
    EXPECT_FALSE(colour->GetModified() || range->GetModified() || own->GetModified());
    EXPECT_FALSE(slot->GetModified() || wheel->GetModified() || m_sub.GetModified());

    const int before = m_sub.raised;
    range->SetMax(6);
    // The flags below the owner were really cleared: a part still marked on the way up would have
    // kept this edit from reaching the owner.
    EXPECT_EQ(m_sub.raised, before + 1);
    EXPECT_TRUE(slot->GetModified());
}

TEST_F(WheelFixture, DigestFollowsTheTree) {
    CPersWheel* wheel = Wheel(ptColourFix);
    CPersSlot* slot = wheel->AddSlot(true, -1, false);
    CPersSlotColour* colour = slot->AddColour(Rgb(1, 2, 3), "A", -1, true);
    const CDigest initial = wheel->GetDigest();
    // Asking again without a change has to give the same digest.
    EXPECT_EQ(wheel->GetDigest(), initial);
    colour->SetLabel("B", false);
    const CDigest relabelled = wheel->GetDigest();
    EXPECT_NE(relabelled, initial);
    // The owner's digest is the hash of its wheels' digests, here of the single one, so a new
    // label deep in the tree has to show at the top as well.
    EXPECT_EQ(m_sub.GetDigest(), [&] {
        CHash hash;
        hash.Input(relabelled);
        return hash.Get();
    }());
    // Quiet edits change it as well.
    wheel->SetTime(1.0f, true);
    EXPECT_NE(wheel->GetDigest(), relabelled);
    const CDigest timed = wheel->GetDigest();
    // Both calls are quiet and act on a range inside a slot. Being quiet suppresses the
    // announcement, but the wheel's digest still has to follow.
    slot->AddRange(rtOn, -1, true)->SetOffset(3, true);
    EXPECT_NE(wheel->GetDigest(), timed);
}

TEST_F(WheelFixture, AssignmentCopiesContentAndKeepsTheKind) {
    CPersWheel* source = Wheel(ptColourFix);
    source->SetLabel("Wheel", true);
    source->SetTime(2.0f, true);
    source->AddRange(R(rtScroll, 1, 0, 255), true);
    CPersSlot* slot = source->AddSlot(true, -1, true);
    slot->AddColour(Rgb(9, 9, 9), "Grey", -1, true);
    slot->SetFacet(7, true);

    // The target belongs to an owner of another kind with a longer path, so kinds taken over from
    // the source would be noticed.
    CTestSub other(TCmdRecepient::PersModeSub, 4);
    CPersWheel* copy = other.AcquireWheel(ptGobo);
    // Content the assignment has to replace: a range on offset 4 and two slots, against one range
    // and one slot in the source.
    copy->AddRange(R(rtPan, 4, 0, 255), true);
    copy->AddSlot(true, -1, false);
    copy->AddSlot(true, -1, false);
    *copy = *source;

    // The part, label and time come from the source, but the recipient kind stays that of the
    // target's owner. The same holds for the ranges and slots created by the copy, which would
    // otherwise report under the wrong kind.
    EXPECT_EQ(copy->GetRecipient(), TCmdRecepient::PersModeSubWheel);
    EXPECT_EQ(copy->GetPart(), ptColourFix);
    EXPECT_EQ(copy->GetLabel(), "Wheel");
    EXPECT_EQ(copy->GetTime(), 2.0f);
    ASSERT_EQ(copy->GetCountRange(), 1u);
    EXPECT_EQ(copy->GetItemDmxRange(0u), R(rtScroll, 1, 0, 255));
    EXPECT_EQ(copy->GetItemRange(0)->GetRecipient(), TCmdRecepient::PersModeSubRange);
    ASSERT_EQ(copy->GetCountSlot(), 1u);
    const CPersSlot* copied = copy->GetItemSlot(0);
    EXPECT_EQ(copied->GetRecipient(), TCmdRecepient::PersModeSubSlot);
    EXPECT_TRUE(*copied == *slot);
    EXPECT_EQ(copied->GetArgument(), slot->GetArgument());
    EXPECT_EQ(copied->GetItemRange(0), slot->GetItemRange(0));
    // Scroll on offset 1 gives two channels; a leftover Pan on offset 4 would give five.
    EXPECT_EQ(copy->GetCountChannel(), 2u);
    // Equal digests across different owners also show that the recipient kind is not part of the
    // digest.
    EXPECT_EQ(copy->GetDigest(), source->GetDigest());
    // The copy announces itself.
    ASSERT_FALSE(other.recorder.items.empty());
    // Codes() lists only the Notify items, and the last of them has to carry 0.
    EXPECT_EQ(other.recorder.Codes().back(), 0u);
}

} // namespace pers_wheel_test
