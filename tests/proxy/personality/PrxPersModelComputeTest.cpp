// The model mirror's derived values: class detection with its cache, colour
// mixing, the offsets by mode, the combined sub-fixture numbering and the
// matrix size.

#include "PrxPersWheelTestSupport.h"

#include <functional>
#include <limits>

namespace prx_pers_model_compute_test {

using namespace prx_pers_wheel_kit;

// Feeds a model mirror hand-made engine replies and checks what it works out from them itself:
// fixture class, colour mixing, channel offsets, sub-fixture numbering and matrix size. The
// helpers build a small personality inside m_model: a count setter creates the children, then
// replies fill them in, so the count has to come first. Requests the mirror queues meanwhile are
// dropped, since these tests look only at the derived values. The table-driven tests reuse one
// model for all their rows, so state left by one row matters to the next.
class PrxPersModelCompute : public PrxPersTree {
protected:
    static CCmdItem Model(C command, const CArg& first = CArg(), const CArg& second = CArg()) {
        return It(R::PersModel, command, {0, 0}, first, second);
    }
    // Back to a model without modes, sub-fixtures or wheels, default angles.
    void Empty() {
        // The setters write their follow-up requests into this macro, which is simply discarded.
        CCmdMacro requests;
        m_model->SetCountMode(0, requests);
        m_model->SetCountSub(0, requests);
        m_model->SetCountWheel(0, requests);
        m_model->Receive(Model(C::ccGetAngle, CArg(180.0f), CArg(90.0f)));
        // fcUnknown as the received class means "not forced", so GetClass falls back to detection.
        m_model->Receive(Model(C::GetClass, CArg(static_cast<unsigned>(fcUnknown))));
        m_engine.TakeMacros();
    }
    // A wheel of that part appended to a model, mode or sub-fixture, with
    // ranges of the given types (offsets 0, 1, ...) and `slots` slots.
    CPrxPersWheel* Add(CPrxPersSub* parent, TPart part, std::initializer_list<TRangeType> ranges = {},
                       unsigned slots = 0) {
        CCmdMacro requests;
        // Appends by raising the count by one, so the new wheel sits at the old count. Calling Add
        // twice on one parent gives two wheels.
        parent->SetCountWheel(parent->GetCountWheel() + 1, requests);
        CPrxPersWheel* wheel = parent->GetItemWheel(parent->GetCountWheel() - 1);
        Reply(*wheel, C::ccGetPart, CArg(static_cast<unsigned>(part)), CArg(slots));
        // The ranges exist only after this reply, so it must precede the GetItemRange calls below.
        Reply(*wheel, C::ccGetCountRange, CArg(static_cast<unsigned>(ranges.size())));
        unsigned i = 0;
        for (TRangeType type : ranges) {
            // The index doubles as the offset: {rtControl, rtGreen} puts green at offset 1.
            Fill(wheel->GetItemRange(i), type, i);
            ++i;
        }
        m_engine.TakeMacros();
        return wheel;
    }
    // Sets the total number of modes rather than adding to it, and returns the first.
    CPrxPersMode* Modes(unsigned count) {
        CCmdMacro requests;
        m_model->SetCountMode(count, requests);
        m_engine.TakeMacros();
        return m_model->GetItemMode(0);
    }
    // Also takes the model itself, whose sub-fixtures are those common to its modes.
    void Subs(CPrxPersMode* parent, unsigned count) {
        CCmdMacro requests;
        parent->SetCountSub(count, requests);
        m_engine.TakeMacros();
    }
    void Angles(float pan, float tilt) { m_model->Receive(Model(C::ccGetAngle, CArg(pan), CArg(tilt))); }
};

// Most rows combine features that would give different classes alone, so the expected value shows
// which rule ranks higher: fog with a dimmer is fcFog. A colour wheel in the model counts even
// without slots, while one in a mode needs some.
TEST_F(PrxPersModelCompute, ClassDetectionTakesTheFirstRuleThatApplies) {
    // NaN fails every greater-than test, so a NaN pan must not pass for a yoke's wide range.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        std::function<void()> build;
        TFixtureClass expected;
    } cases[] = {
        {"nothing", [] {}, fcUnknown},
        {"gobo only in the second mode",
         [&] {
             Add(m_model, ptPosition);
             Angles(540.0f, 270.0f);
             Modes(2);
             Add(m_model->GetItemMode(1), ptGobo);
         },
         fcYokeSpot},
        {"yoke without gobo", [&] { Add(m_model, ptPosition), Angles(540.0f, 270.0f); }, fcYokeWash},
        {"pan exactly 300",
         [&] {
             // The limit itself is not enough for a yoke, and the gobo does not change that: 300
             // with a tilt of 270 stays a scanner, where 540 makes a yoke.
             Add(m_model, ptPosition);
             Angles(300.0f, 270.0f);
             Add(m_model, ptGobo);
         },
         fcScanner},
        {"tilt exactly 150", [&] { Add(m_model, ptPosition), Angles(540.0f, 150.0f); }, fcScanner},
        {"NaN pan", [&] { Add(m_model, ptPosition), Angles(nan, 270.0f); }, fcScanner},
        {"position only in a mode",
         [&] {
             // A position wheel found only in a mode still outranks fog in the model itself.
             Add(Modes(1), ptPosition);
             Add(m_model, ptFog);
         },
         fcScanner},
        {"panel over a position wheel",
         [&] {
             Add(m_model, ptPosition);
             Subs(m_model, 2);
             Add(m_model->GetItemSub(0u), ptColourMix);
         },
         fcPanel},
        {"dimmer cells", [&] { Subs(m_model, 1), Add(m_model->GetItemSub(0u), ptDimmer); }, fcDimmer},
        {"switch cells", [&] { Subs(m_model, 1), Add(m_model->GetItemSub(0u), ptShutter); }, fcSwitchpack},
        {"only the first cell counts",
         [&] {
             // The first cell stays empty and the colour mix goes into the second, so the panel
             // rule must not apply.
             Subs(m_model, 2);
             Add(m_model->GetItemSub(1u), ptColourMix);
             Add(m_model, ptPosition);
             Add(m_model, ptShutter);
         },
         fcStrobe},
        {"barrel", [&] { Add(m_model, ptBarrel), Add(m_model, ptPosition); }, fcBarrel},
        {"fog", [&] { Add(m_model, ptFog), Add(m_model, ptDimmer); }, fcFog},
        {"RGB in a mode", [&] { Add(Modes(1), ptColourMix, {rtBlue}), Add(m_model, ptColourFix); }, fcLed},
        {"RGB in the model",
         [&] {
             // Green is the second range, so detection has to look past the first one.
             Add(m_model, ptColourMix, {rtControl, rtGreen});
         },
         fcLed},
        {"CMY", [&] { Add(m_model, ptColourMix, {rtCyan}); }, fcColourChanger},
        {"colour fix", [&] { Add(m_model, ptColourFix), Add(m_model, ptShutter); }, fcColourChanger},
        {"mode colours", [&] { Add(Modes(1), ptColourFix, {}, 3), Add(m_model, ptShutter); }, fcColourChanger},
        {"mode colour mix", [&] { Add(Modes(1), ptColourMix), Add(m_model, ptDimmer); }, fcColourChanger},
        {"empty mode colour wheel", [&] { Add(Modes(1), ptColourFix), Add(m_model, ptDimmer); }, fcDimmer},
        {"only a shutter", [&] { Add(m_model, ptShutter); }, fcStrobe},
        {"only a dimmer", [&] { Add(m_model, ptDimmer); }, fcDimmer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Add appends, so without this the wheels of earlier rows would pile up and decide later
        // classes.
        Empty();
        c.build();
        EXPECT_EQ(m_model->CalculateClass(), c.expected);
        EXPECT_EQ(m_model->GetClass(), c.expected);
        EXPECT_EQ(m_model->GetClassAuto(), c.expected);
    }
}

TEST_F(PrxPersModelCompute, TheForcedClassWinsAndTheDetectedOneFollowsChanges) {
    Add(m_model, ptPosition);
    m_model->Receive(Model(C::GetClass, CArg(static_cast<unsigned>(fcDimmer))));
    EXPECT_EQ(m_model->GetClass(), fcDimmer);
    EXPECT_EQ(m_model->GetClassAuto(), fcScanner);
    m_model->Receive(Model(C::GetClass, CArg(static_cast<unsigned>(fcUnknown))));
    // Brings the digest up to date, so that the next GetClass may store its result.
    m_model->GetDigest();
    EXPECT_EQ(m_model->GetClass(), fcScanner);
    // Cached on a clean digest; a change below invalidates it.
    Angles(540.0f, 270.0f);
    EXPECT_EQ(m_model->GetClass(), fcYokeWash);
    m_model->GetDigest();
    EXPECT_EQ(m_model->GetClass(), fcYokeWash);
}

TEST_F(PrxPersModelCompute, AChangeDeepBelowReachesTheClassCache) {
    CPrxPersWheel* mix = Add(m_model, ptColourMix, {rtControl});
    m_model->GetDigest();
    EXPECT_EQ(m_model->GetClass(), fcUnknown) << "a mix wheel without colour ranges";
    // Twice after one digest: the second change stops at a stale wheel.
    Fill(mix->GetItemRange(0), rtCyan, 0);
    // The digest is still stale here, so this result must not be kept: the change to red below
    // sends no further notice up, and a stored fcColourChanger would survive it.
    EXPECT_EQ(m_model->GetClass(), fcColourChanger);
    Fill(mix->GetItemRange(0), rtRed, 0);
    EXPECT_EQ(m_model->GetClass(), fcLed);
    EXPECT_TRUE(m_model->GetSupportsColourRgb());
    EXPECT_FALSE(m_model->GetSupportsColourCmy());
}

TEST_F(PrxPersModelCompute, OffsetsByModeAndAModelWithoutWheels) {
    CPrxPersMode* mode = Modes(2);
    // Without any wheel the channel count is 1, not 0.
    EXPECT_EQ(m_model->GetCountChannelMin(), 1u);
    EXPECT_EQ(m_model->GetCountChannelMax(), 1u);
    EXPECT_EQ(m_model->GetCountChannel(mode), 1u);
    CPrxPersWheel* common = Add(m_model, ptDimmer, {rtControl, rtControl});
    // Moves the second range from offset 1 to 5, leaving a gap that the sub-fixture's range fills
    // below.
    Fill(common->GetItemRange(1), rtControl, 5);
    Subs(m_model, 1);
    CPrxPersWheel* cell = Add(m_model->GetItemSub(0u), ptDimmer, {rtControl});
    Fill(cell->GetItemRange(0), rtControl, 1);
    CPrxPersWheel* own = Add(mode, ptShutter, {rtOn});
    Fill(own->GetItemRange(0), rtOn, 7);
    Subs(mode, 1);
    CPrxPersWheel* own_cell = Add(mode->GetItemSub(0), ptDimmer, {rtControl});
    Fill(own_cell->GetItemRange(0), rtControl, 9);
    EXPECT_EQ(m_model->GetOffsets(nullptr), (std::set<unsigned>{0, 1, 5, 7, 9}));
    // This mode has no wheels of its own, yet the set still includes 7 and 9 from the other mode.
    // GetOffsetsExcSubs does follow its mode argument: 7 appears only when the first mode is
    // passed.
    EXPECT_EQ(m_model->GetOffsets(m_model->GetItemMode(1)), (std::set<unsigned>{0, 1, 5, 7, 9}));
    EXPECT_EQ(m_model->GetOffsetsExcSubs(nullptr), (std::set<unsigned>{0, 5}));
    EXPECT_EQ(m_model->GetOffsetsExcSubs(mode), (std::set<unsigned>{0, 5, 7}));
    // The count is the highest offset plus one, gaps included: 9 + 1 = 10 for this mode, and 5 + 1
    // = 6 for the one with only the common wheels.
    EXPECT_EQ(m_model->GetCountChannel(mode), 10u);
    EXPECT_EQ(m_model->GetCountChannel(m_model->GetItemMode(1)), 6u);
    EXPECT_EQ(m_model->GetCountChannelMin(), 6u);
    EXPECT_EQ(m_model->GetCountChannelMax(), 10u);
}

TEST_F(PrxPersModelCompute, CombinedSubFixtureNumberingAndMatrixSize) {
    EXPECT_EQ(m_model->GetMatrixWidth(), 1u) << "nothing at all";
    EXPECT_EQ(m_model->GetMatrixHeight(nullptr), 1u);
    Subs(m_model, 12);
    const struct {
        unsigned setting;
        unsigned width;
        unsigned height;
    } cases[] = {{0, 12, 1}, {5, 5, 2}, {20, 20, 1}, {4, 4, 3}, {12, 12, 1}, {1, 1, 12}};
    // Setting 0 takes the number of sub-fixtures as the width. The height is a whole division with
    // a minimum of 1: 12 / 5 gives 2, and 12 / 20 gives 0, raised to 1.
    for (const auto& c : cases) {
        m_model->Receive(Model(C::ccGetMatrixWidth, CArg(c.setting)));
        EXPECT_EQ(m_model->MatrixWidthIsAutomatic(), c.setting == 0) << c.setting;
        EXPECT_EQ(m_model->GetMatrixWidth(), c.width) << c.setting;
        EXPECT_EQ(m_model->GetMatrixHeight(nullptr), c.height) << c.setting;
    }
    CPrxPersMode* mine = Modes(1);
    Subs(mine, 3);
    Subs(m_mode.get(), 2);
    // The loop left the width at 1, so it is set again for the heights below: 15 / 5 = 3 with the
    // mode's own three, 12 / 5 = 2 without.
    m_model->Receive(Model(C::ccGetMatrixWidth, CArg(5u)));
    EXPECT_EQ(m_model->GetCountSub(nullptr), 12u);
    EXPECT_EQ(m_model->GetCountSub(mine), 15u);
    EXPECT_EQ(m_model->GetMatrixHeight(mine), 3u);
    // A mode the model does not list counts none of its own...
    EXPECT_EQ(m_model->GetCountSub(m_mode.get()), 12u);
    EXPECT_EQ(m_model->GetMatrixHeight(m_mode.get()), 2u);
    // ...while the numbering still reaches into it.
    EXPECT_EQ(m_model->GetItemSub(m_mode.get(), 11), m_model->GetItemSub(11u));
    // The model's 12 come first, so number 13 is the mode's own 13 - 12 = 1. With two of its own,
    // 14 is past the end.
    EXPECT_EQ(m_model->GetItemSub(m_mode.get(), 13), m_mode->GetItemSub(1));
    EXPECT_EQ(m_model->GetItemSub(m_mode.get(), 14), nullptr);
    EXPECT_EQ(m_model->GetItemSub(mine, 12), mine->GetItemSub(0));
    // With no mode given the numbering ends at the model's own sub-fixtures, 0 to 11.
    EXPECT_EQ(m_model->GetItemSub(nullptr, 12), nullptr);
}

} // namespace prx_pers_model_compute_test
