/*
 * Drives a CAreaFaderSoft through a fake root area with pointer, wheel and setter calls, then
 * checks its level, the levels it shows, the invalid flag and the painted pixels. Two kinds of
 * state run through the tests: GetLevel, which user input changes, and GetPaintLevels, which is
 * what gets drawn and follows input just while auto update is on. Tests that look at IsInvalid
 * first call Validate on the root, so that the flag reports the calls made since then. Knob
 * positions are read after Paint, and pixel checks work on the graph, bar or painted image.
 */
#include "FaderTestSupport.h"

#include "gui/toolkit/AreaFaderSoft.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace area_fader_soft_test {

constexpr TPossetAttribute c_fader_soft_attribute = static_cast<TPossetAttribute>(7);

// Fixture that places faders and turns fader-relative points into the coordinates which Press,
// Move, Release and Wheel take.
class AreaFaderSoft : public CFaderTest {
public:
    // Vertical at (100, 50), horizontal at (300, 50).
    CAreaFaderSoft* Fader(TOrientation orientation = 0, bool autoUpdate = true) {
        // The two orientations get separate spots so that both can live in one test without
        // overlapping: a vertical fader, 70 wide, covers x 100 to 169, while a horizontal one
        // starts at 300. A pointer event therefore lands on one of them.
        return Place(new CAreaFaderSoft(m_root.get(), c_fader_soft_attribute, autoUpdate, orientation),
                     orientation == 0 ? 100 : 300, 50);
    }
    // Positions in the tests are relative to the fader's top left corner; this adds its offset, so
    // (30, 35) on the vertical fader becomes (130, 85).
    static CPoint At(const CAreaFaderSoft* fader, int x, int y) {
        return CPoint(fader->GetLeft() + x, fader->GetTop() + y);
    }
    // Gives a braced list a vector type inside EXPECT_EQ. The round brackets of the call also keep
    // the commas of the list from being split into separate macro arguments.
    static std::vector<float> Levels(std::vector<float> levels) { return levels; }
};

TEST_F(AreaFaderSoft, SizeFontAndTravel) {
    CAreaFaderSoft* vertical = Fader(0);
    EXPECT_EQ(vertical->GetMyClassName(), "CAreaFaderSoft");
    EXPECT_EQ(vertical->GetWidth(), 70u);
    EXPECT_EQ(vertical->GetHeight(), 180u);
    EXPECT_EQ(vertical->GetFontSize(), 8u);
    EXPECT_FALSE(vertical->GetCopyBackground());
    EXPECT_EQ(vertical->GetAttribute(), c_fader_soft_attribute);
    // The ends of the travel along the long side: 35 in from each end of 180 leaves 110 pixels,
    // the number behind the positions and knob offsets in the tests below.
    EXPECT_EQ(vertical->GetActiveArea(), std::make_pair(35, 145));
    EXPECT_EQ(vertical->GetMin(), 0.0f);
    EXPECT_EQ(vertical->GetMax(), 1.0f);
    EXPECT_TRUE(vertical->GetPaintLevels().empty());
    EXPECT_EQ(vertical->GetColourBar(), vertical->GetColourPen());

    CAreaFaderSoft* horizontal = Fader(1);
    EXPECT_EQ(horizontal->GetWidth(), 180u);
    EXPECT_EQ(horizontal->GetHeight(), 70u);
    EXPECT_EQ(horizontal->GetActiveArea(), std::make_pair(35, 145));

    // The flag has to be set before the constructor runs, because the font size is checked on a
    // newly built fader.
    CApp::i_retina = true;
    CAreaFaderSoft retina(nullptr, c_fader_soft_attribute, false, 0);
    EXPECT_EQ(retina.GetFontSize(), 12u);
}

// A left press jumps to the pointer (the top is the maximum of a vertical
// fader) and drags; a right press sets the default and lets the event pass.
TEST_F(AreaFaderSoft, PressesJumpAndTheRightButtonSetsTheDefault) {
    CAreaFaderSoft* vertical = Fader(0);
    CAreaFaderSoft* horizontal = Fader(1);
    int calls = 0;
    vertical->SetOnChange(&calls, Count);
    horizontal->SetOnChange(&calls, Count);
    // The level is the share of the 110 pixel travel: (145 - y) / 110 for vertical and (x - 35) /
    // 110 for horizontal, so 90 gives 55 / 110 = 0.5 in both. Points outside 35 to 145, such as 2
    // and 178, are limited to the nearest end.
    const struct {
        CAreaFaderSoft* fader;
        int x;
        int y;
        float level;
    } presses[] = {{vertical, 30, 35, 1.0f},   {vertical, 30, 145, 0.0f},  {vertical, 30, 90, 0.5f},
                   {vertical, 30, 2, 1.0f},    {horizontal, 35, 30, 0.0f}, {horizontal, 145, 30, 1.0f},
                   {horizontal, 90, 30, 0.5f}, {horizontal, 178, 30, 1.0f}};
    for (const auto& p : presses) {
        EXPECT_TRUE(Press(At(p.fader, p.x, p.y)));
        EXPECT_FLOAT_EQ(p.fader->GetLevel(), p.level) << p.x << "," << p.y;
        EXPECT_EQ(p.fader->GetPaintLevels(), std::vector<float>{p.level});
        EXPECT_TRUE(Release(At(p.fader, p.x, p.y)));
    }
    // Eight presses and eight releases make eight calls: letting go reports no change.
    EXPECT_EQ(calls, 8);

    Press(At(vertical, 30, 145));
    Move(At(vertical, 30, 90));
    EXPECT_FLOAT_EQ(vertical->GetLevel(), 0.5f);
    Release(At(vertical, 30, 90));
    // After the release the pointer no longer drags, so this move leaves the level at 0.5 and the
    // count at 10, which is one press and one drag more than before.
    Move(At(vertical, 30, 35));
    EXPECT_FLOAT_EQ(vertical->GetLevel(), 0.5f);
    EXPECT_EQ(calls, 10);

    vertical->SetDefaultLevel(0.3f);
    EXPECT_FALSE(Press(At(vertical, 30, 60), mbRight));
    EXPECT_FLOAT_EQ(vertical->GetLevel(), 0.3f);
    EXPECT_EQ(vertical->GetPaintLevels(), std::vector<float>{0.3f});
    EXPECT_EQ(calls, 11);

    vertical->SetEnabled(false);
    EXPECT_FALSE(Press(At(vertical, 30, 35)));
    EXPECT_FALSE(Press(At(vertical, 30, 35), mbRight));
    EXPECT_FLOAT_EQ(vertical->GetLevel(), 0.3f);
    EXPECT_EQ(calls, 11);
}

// With auto update off, a press changes GetLevel but neither the shown levels nor the invalid
// flag. The fader shows the new value once the owner passes it back through SetLevel.
TEST_F(AreaFaderSoft, WithoutAutoUpdateOnlyTheOwnerSetsTheShownLevels) {
    CAreaFaderSoft* fader = Fader(0, false);
    fader->SetLevel(0.2f);
    m_root->Validate(true);
    Press(At(fader, 30, 35));
    EXPECT_EQ(fader->GetLevel(), 1.0f);
    EXPECT_EQ(fader->GetPaintLevels(), std::vector<float>{0.2f});
    EXPECT_FALSE(fader->IsInvalid());
    fader->SetLevel(1.0f);
    EXPECT_TRUE(fader->IsInvalid());
    m_root->Validate(true);
    // The same single level again changes nothing.
    fader->SetLevel(1.0f);
    EXPECT_FALSE(fader->IsInvalid());

    fader->SetAutoUpdate(true);
    // The press above was never released, so the drag is still active and this move sets the
    // level. With auto update now on, the shown level follows it to 0.
    Move(At(fader, 30, 145));
    EXPECT_EQ(fader->GetPaintLevels(), std::vector<float>{0.0f});
    EXPECT_TRUE(fader->IsInvalid());
}

TEST_F(AreaFaderSoft, SetLevelsLimitsInPlaceAndShowsTheDistinctLevels) {
    CAreaFaderSoft* fader = Fader(0);
    // SetLevels writes the limited values back into the caller's vector, so it needs a named one.
    // Here 1.5 becomes 1.0 and the vector keeps its four entries, while the shown levels drop the
    // second 0.2.
    std::vector<float> levels = {0.2f, 0.8f, 0.2f, 1.5f};
    fader->SetLevels(levels);
    EXPECT_EQ(levels, Levels({0.2f, 0.8f, 0.2f, 1.0f}));
    EXPECT_EQ(fader->GetPaintLevels(), Levels({0.2f, 0.8f, 1.0f}));
    EXPECT_EQ(fader->GetInternalLevels(), Levels({0.2f, 0.8f, 1.0f}));
    EXPECT_EQ(fader->GetPaintLevelMin(), 0.2f);
    EXPECT_EQ(fader->GetPaintLevelMax(), 1.0f);
    // With several levels shown, the text gives the highest one: 1.0 reads as 100.
    EXPECT_EQ(fader->GetValueText(), "100");
    // Paint comes before the knob checks. The highest level is the maximum, so the knob's top is
    // at 0.
    Paint(*fader);
    EXPECT_EQ(fader->GetKnobRect().GetTop(), 0);
    EXPECT_EQ(fader->GetKnobRect().GetLeft(), 0);
    EXPECT_EQ(fader->GetKnobRect().GetWidth(), 70);

    m_root->Validate(true);
    // Another order and count of entries, but the same distinct levels 0.2, 0.8 and 1.0, so
    // nothing needs repainting.
    std::vector<float> same = {0.2f, 0.8f, 1.0f, 0.8f};
    fader->SetLevels(same);
    EXPECT_FALSE(fader->IsInvalid());

    constexpr float inf = std::numeric_limits<float>::infinity();
    // NaN counts as the minimum and the infinities go to the end on their side, so no value that
    // isn't finite reaches the drawing code.
    std::vector<float> bad = {std::nanf(""), inf, -inf, -2.0f};
    fader->SetLevels(bad);
    EXPECT_EQ(bad, Levels({0.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(fader->GetPaintLevels(), Levels({0.0f, 1.0f}));
    fader->SetLevel(std::nanf(""));
    EXPECT_EQ(fader->GetPaintLevels(), Levels({0.0f}));
    fader->SetLevel(-inf);
    fader->SetLevel(inf);
    EXPECT_EQ(fader->GetPaintLevels(), Levels({1.0f}));
}

TEST_F(AreaFaderSoft, BipolarShowsMinusToPlusHundred) {
    CAreaFaderSoft* fader = Fader(0);
    fader->SetMin(-1.0f);
    EXPECT_TRUE(fader->IsBipolar());
    // The knob top is 110 * (1 - level) / 2, cut to a whole pixel: 0.5 gives 27.5 and so 27. The
    // text is the level times 100, and -0.001 must round to "0" without a minus sign.
    const struct {
        float level;
        const char* text;
        int knobTop;
    } cases[] = {{0.0f, "0", 55}, {-1.0f, "-100", 110}, {1.0f, "100", 0}, {0.5f, "50", 27}, {-0.001f, "0", 55}};
    for (const auto& c : cases) {
        fader->SetLevel(c.level);
        EXPECT_EQ(fader->GetValueText(), c.text) << c.level;
        Paint(*fader);
        EXPECT_EQ(fader->GetKnobRect().GetTop(), c.knobTop) << c.level;
    }
}

// The look of each segment by the levels shown: one table over faders,
// levels and segment values.
TEST_F(AreaFaderSoft, SegmentShades) {
    // Indexes into the expected red values below: 208, 125 and 62. From a minimum of 0, one level
    // gives F up to it and D above; two levels give F below the lower, H between them and D above
    // the upper. In a bipolar range F runs between zero and a single level, and H between two
    // levels, with D on the rest.
    enum { F = 0, H = 1, D = 2 };
    const struct {
        TOrientation orientation;
        float minimum;
        std::vector<float> levels;
        // Segment values (in the range) and the shade each must have.
        std::vector<std::pair<float, int>> segments;
    } cases[] = {
        {0, 0.0f, {0.5f}, {{0.0f, F}, {0.45f, F}, {0.55f, D}, {0.95f, D}}},
        {0, 0.0f, {0.25f, 0.75f}, {{0.1f, F}, {0.3f, H}, {0.7f, H}, {0.8f, D}}},
        {0, 0.0f, {}, {{0.0f, D}, {0.5f, D}}},
        {1, 0.0f, {0.5f}, {{0.05f, F}, {0.45f, F}, {0.55f, D}}},
        {1, 0.0f, {0.2f, 0.6f}, {{0.1f, F}, {0.4f, H}, {0.7f, D}}},
        {0, -1.0f, {0.5f}, {{-0.8f, D}, {-0.1f, D}, {0.1f, F}, {0.4f, F}, {0.6f, D}}},
        {0, -1.0f, {-0.5f}, {{-0.8f, D}, {-0.4f, F}, {-0.1f, F}, {0.3f, D}}},
        {0, -1.0f, {-0.5f, 0.5f}, {{-0.8f, D}, {-0.3f, H}, {0.3f, H}, {0.7f, D}}},
        {1, -1.0f, {0.5f}, {{-0.5f, D}, {0.2f, F}, {0.7f, D}}},
    };
    for (const auto& c : cases) {
        CAreaFaderSoft* fader = Fader(c.orientation);
        fader->SetMin(c.minimum);
        // A copy, because SetLevels changes the vector it is given and the table is const.
        std::vector<float> levels = c.levels;
        fader->SetLevels(levels);
        const COrvelImage& graph = fader->GetGraph();
        const bool vertical = c.orientation == 0;
        // One segment is the bar image plus one pixel of gap.
        const int pitch = (vertical ? fader->GetBar().GetHeight() : fader->GetBar().GetWidth()) + 1;
        const int usable = vertical ? graph.GetHeight() : graph.GetWidth();
        // The graph holds whole segments only, so the rest of 110 / pitch is cut off. The pixel
        // positions below depend on this, hence ASSERT to stop the test here.
        ASSERT_EQ(usable, 110 - 110 % pitch);
        const int count = usable / pitch;
        for (const auto& [value, shade] : c.segments) {
            // Values in the table must stay below the maximum: 1.0 would give i == count, one past
            // the last segment and outside the graph.
            const int i = static_cast<int>(std::lround((value - c.minimum) / (1.0f - c.minimum) * count));
            const unsigned x = vertical ? 20u : static_cast<unsigned>(i * pitch + 1);
            // Segment 0 lies at the bottom of a vertical graph, so the index counts upwards from
            // there; the added 1 steps past the first row of the segment.
            const unsigned y = vertical ? static_cast<unsigned>(usable - pitch - i * pitch + 1) : 20u;
            const int red = graph.GetPixel(x, y).GetRed();
            const int expected[] = {208, 125, 62};
            EXPECT_NEAR(red, expected[shade], 3) << "orientation " << c.orientation << " minimum " << c.minimum
                                                 << " segment " << i << " value " << value;
        }
        // The next case may place its fader on the same spot, so this one is taken out first.
        m_root->RemoveArea(fader);
    }
}

TEST_F(AreaFaderSoft, RangeDefaultAndTooShortFaders) {
    CAreaFaderSoft* fader = Fader(0);
    fader->SetLevel(0.8f);
    // Held by value, so that the comparison below is with the graph from before the range changed.
    const COrvelImage graph = fader->GetGraph();
    m_root->Validate(true);
    fader->SetMax(0.5f);
    EXPECT_TRUE(fader->IsInvalid());
    // A new range doesn't limit the levels already shown: 0.8 stays although the maximum is now
    // 0.5. Only the graph is rebuilt for the new range.
    EXPECT_EQ(fader->GetPaintLevels(), Levels({0.8f}));
    EXPECT_NE(fader->GetGraph(), graph);
    m_root->Validate(true);
    // An unchanged limit, NaN and infinity are all ignored: the range stays 0 to 0.5 and nothing
    // is repainted.
    fader->SetMax(0.5f);
    fader->SetMin(std::nanf(""));
    fader->SetMax(std::numeric_limits<float>::infinity());
    EXPECT_FALSE(fader->IsInvalid());
    EXPECT_EQ(fader->GetMin(), 0.0f);
    EXPECT_EQ(fader->GetMax(), 0.5f);

    // The default level is limited to 0 to 1 and not to the fader's own range: the maximum is 0.5
    // at this point, yet 2.0 is kept as 1.0.
    const struct {
        float given;
        float kept;
    } defaults[] = {{0.4f, 0.4f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}};
    for (const auto& d : defaults) {
        fader->SetDefaultLevel(d.given);
        EXPECT_EQ(fader->GetDefaultLevel(), d.kept) << d.given;
    }

    // Too short for one segment: the graph stays as it was.
    fader->SetMax(1.0f);
    const COrvelImage kept = fader->GetGraph();
    // The travel is the length less 70, so a height of 73 leaves 3 pixels.
    fader->SetHeight(73);
    EXPECT_EQ(fader->GetGraph(), kept);
    fader->SetLevel(0.1f);
    EXPECT_EQ(fader->GetGraph(), kept);
}

// An empty range, or a fader as long as it is thick, has no travel: the
// level is the minimum and the knob sits at the start.
TEST_F(AreaFaderSoft, NoTravelGivesTheMinimum) {
    CAreaFaderSoft* empty = Fader(0);
    empty->SetMin(0.5f);
    empty->SetMax(0.5f);
    Press(At(empty, 30, 40));
    EXPECT_EQ(empty->GetLevel(), 0.5f);
    // With minimum equal to maximum there is no range to take a percentage of, and the text falls
    // to "0".
    EXPECT_EQ(empty->GetValueText(), "0");
    Paint(*empty);
    EXPECT_EQ(empty->GetKnobRect().GetTop(), 110);
    Release(At(empty, 30, 40));

    for (const TOrientation orientation : {0, 1}) {
        CAreaFaderSoft* square = Fader(orientation);
        // Length and thickness are both 70, so the travel is 0 pixels. The press must still give a
        // defined level, the minimum, in place of the 0.7 set before.
        square->SetWidthAndHeight(70, 70, false);
        square->SetLevel(0.7f);
        Press(At(square, 10, 10));
        EXPECT_EQ(square->GetLevel(), 0.0f) << orientation;
        Paint(*square);
        EXPECT_EQ(square->GetKnobRect().GetTop(), 0) << orientation;
        EXPECT_EQ(square->GetKnobRect().GetLeft(), 0) << orientation;
        Release(At(square, 10, 10));
        m_root->RemoveArea(square);
    }
}

TEST_F(AreaFaderSoft, WheelWorksWhileDisabledInLevelUnits) {
    CAreaFaderSoft* fader = Fader(0);
    int calls = 0;
    fader->SetOnChange(&calls, Count);
    fader->SetMax(10.0f);
    fader->SetLevel(5.0f);
    fader->SetEnabled(false);
    EXPECT_TRUE(Wheel(At(fader, 10, 10), 2));
    // A wheel step is 0.01 in level units whatever the range: two steps add 0.02 although the
    // range is 10 wide.
    EXPECT_FLOAT_EQ(fader->GetLevel(), 5.02f);
    EXPECT_EQ(fader->GetPaintLevels(), Levels({fader->GetLevel()}));
    // With ctrl held a step is 1/3000, so three steps take off 0.001.
    TestHost().ctrl = true;
    Wheel(At(fader, 10, 10), -3);
    EXPECT_FLOAT_EQ(fader->GetLevel(), 5.02f - 3.0f / 3000.0f);
    // Must be cleared before the big turn: at 1/3000 a step, 10000 steps would add about 3.3 and
    // stop near 8.35, short of the maximum of 10.
    TestHost().ctrl = false;
    Wheel(At(fader, 10, 10), 10000);
    EXPECT_EQ(fader->GetLevel(), 10.0f);
    Wheel(At(fader, 10, 10), -10000);
    EXPECT_EQ(fader->GetLevel(), 0.0f);
    EXPECT_EQ(calls, 4);

    fader->SetAutoUpdate(false);
    Wheel(At(fader, 10, 10), 1);
    EXPECT_FLOAT_EQ(fader->GetLevel(), 0.01f);
    // The wheel follows the auto update rule as well: the level moves to 0.01 while the shown
    // level stays at 0.
    EXPECT_EQ(fader->GetPaintLevels(), Levels({0.0f}));
}

// Disabled: the frame and the label, no graph, value or knob, whatever the
// levels; enabled the levels show.
TEST_F(AreaFaderSoft, DisabledShowsFrameAndLabelOnly) {
    for (const TOrientation orientation : {0, 1}) {
        CAreaFaderSoft* fader = Fader(orientation);
        fader->SetLabel("Dim", false, false);
        fader->SetEnabled(false);
        // Reference image of the disabled fader with its label; the level set next must not alter
        // a single pixel of it.
        const COrvelImage empty = Paint(*fader);
        fader->SetLevel(0.6f);
        EXPECT_EQ(Paint(*fader), empty) << orientation;
        fader->SetLabel("", false, false);
        EXPECT_NE(Paint(*fader), empty) << orientation;
        fader->SetEnabled(true);
        EXPECT_NE(Paint(*fader), empty) << orientation;
        m_root->RemoveArea(fader);
    }
}

TEST_F(AreaFaderSoft, ValueTextLabelsAndColours) {
    CAreaFaderSoft* fader = Fader(0);
    fader->SetLevel(0.25f);
    EXPECT_EQ(fader->GetValueText(), "25");
    const COrvelImage percent = Paint(*fader);
    m_root->Validate(true);
    fader->SetValueText("Open");
    EXPECT_TRUE(fader->IsInvalid());
    // The text is stored and asks for a repaint, but the percentage stays in use until overruling
    // is switched on.
    EXPECT_EQ(fader->GetValueText(), "25");
    fader->SetOverruleValueText(true);
    EXPECT_EQ(fader->GetValueText(), "Open");
    EXPECT_NE(Paint(*fader), percent);
    fader->SetValueText("");
    EXPECT_EQ(fader->GetValueText(), "25");
    EXPECT_EQ(Paint(*fader), percent);

    m_root->Validate(true);
    fader->SetLabelShort("D", false, false);
    EXPECT_EQ(fader->GetLabelShort(), "D");
    // The short label is stored without showing at this size, so the image still matches the one
    // taken before.
    EXPECT_EQ(Paint(*fader), percent);
    fader->SetLabel("Dimmer", false, true);
    EXPECT_EQ(fader->GetLabel(), "Dimmer");
    EXPECT_NE(Paint(*fader), percent);

    // The pen tints the frame as it is; the bar colour rebuilds the bar.
    fader->SetColourPen(CColour8(255, 0, 0, 255));
    const CColour8 edge = Paint(*fader).GetPixel(35u, 0u);
    EXPECT_GT(edge.GetRed(), 0);
    EXPECT_EQ(edge.GetGreen(), 0);
    m_root->Validate(true);
    fader->SetColourBar(CColour8(0, 0, 255, 255));
    // The bar image has the new colour at once, but the setter doesn't mark the fader for
    // repainting.
    EXPECT_FALSE(fader->IsInvalid());
    EXPECT_EQ(fader->GetBar().GetPixel(20u, 1u).GetBlue(), 255);
    EXPECT_EQ(fader->GetBar().GetPixel(20u, 1u).GetRed(), 0);
}

} // namespace area_fader_soft_test
