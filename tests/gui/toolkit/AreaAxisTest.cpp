/*
 * Drives a 200 x 200 pad through pointer events, arrow steps and direct setters, then checks the
 * coordinates it holds, its callbacks and its painted pixels. Events enter through the widget tree
 * in root coordinates, land on the field or on a knob, and come back as a list of coordinates from
 * -1 to 1 with y pointing up. The fixture counts change callbacks in m_calls, so the expected
 * numbers add up over a test and depend on the order of its steps. Repaint checks need the tree
 * validated first, or earlier changes would hide the answer.
 */
#include "FaderTestSupport.h"

#include "gui/toolkit/AreaAxis.h"

#include <cmath>
#include <limits>
#include <vector>

namespace area_axis_test {

// The pad with its knob images and cross hair in reach.
class CTestAxis : public CAreaAxis {
public:
    using CAreaAxis::CAreaAxis;
    const COrvelImage& PanKnob() const { return m_knob_pan; }
    const COrvelImage& TiltKnob() const { return m_knob_tilt; }
    // Swaps in a blank image of 13 x 13 pixels, the extent the cross hair is measured to have
    // below, so that two paintings of the same value differ by the cross hair alone.
    void HideCrossHair() { m_cross_hair = COrvelImage(13, 13, CColour8()); }
};

std::vector<CArg2> AxisList(const std::vector<CCoordinate>& coordinates) {
    std::vector<CArg2> list;
    for (const CCoordinate& c : coordinates) {
        list.emplace_back(c);
    }
    return list;
}

// Each value's coordinate, (9, 9) for one that holds nothing.
std::vector<std::pair<float, float>> AxisPairs(const std::vector<CArg2>& list) {
    std::vector<std::pair<float, float>> pairs;
    for (const CArg2& value : list) {
        // The type decides which pair is stored. 9 lies outside the range of -1 to 1 that the pad
        // clamps to, so an empty value cannot pass for a real coordinate.
        const CCoordinate c = value;
        pairs.emplace_back(value.GetType() == a18Coordinate ? std::make_pair(c.GetX(), c.GetY())
                                                            : std::make_pair(9.0f, 9.0f));
    }
    return pairs;
}

class AreaAxis : public CFaderTest {
public:
    // At (100, 50), repainting on steps unless told otherwise.
    CTestAxis* Pad(bool repaintOnStep = true) {
        CTestAxis* pad = Place(new CTestAxis(m_root.get(), repaintOnStep), 100, 50);
        pad->SetOnChange(&m_calls, Count);
        return pad;
    }
    // Pointer events take root coordinates, while SimpleConvert and the knob rectangles use the
    // pad's own; this adds the pad's position to go from the second to the first.
    static CPoint At(int x, int y) { return CPoint(100 + x, 50 + y); }
    static CPoint Centre(const CRect& rect) {
        return CPoint(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    }
    int m_calls = 0;
};

TEST_F(AreaAxis, SizeClientRectangleAndConversion) {
    CTestAxis* pad = Pad();
    EXPECT_EQ(pad->GetMyClassName(), "CAreaAxis");
    EXPECT_EQ(pad->GetWidth(), 200u);
    EXPECT_EQ(pad->GetHeight(), 200u);
    EXPECT_TRUE(pad->GetCopyBackground());
    EXPECT_EQ(pad->GetFontSize(), 10u);
    const CRect client = pad->GetClientRect();
    EXPECT_EQ(client.GetLeft(), 3);
    EXPECT_EQ(client.GetTop(), 3);
    EXPECT_EQ(client.GetWidth(), 179);
    EXPECT_EQ(client.GetHeight(), 179);
    EXPECT_EQ(pad->GetFrame().GetWidth(), 185);
    EXPECT_EQ(pad->GetGrid().GetHeight(), 185);

    // x converts as 2 * (px - 3) / 179 - 1 and y with the sign turned. Pixel 3 gives -1, pixel 182
    // gives 1, and 3 + 89 = 92 gives 178 / 179 - 1 = -1 / 179, just left of the middle because 179
    // is odd. Points outside are clamped to the nearest edge.
    const struct {
        int x;
        int y;
        float cx;
        float cy;
    } points[] = {{3, 3, -1.0f, 1.0f},
                  {182, 182, 1.0f, -1.0f},
                  {-50, -50, -1.0f, 1.0f},
                  {5000, 5000, 1.0f, -1.0f},
                  {3 + 179 / 2, 3, -1.0f / 179.0f, 1.0f}};
    for (const auto& p : points) {
        const CCoordinate c = pad->SimpleConvert(CPoint(p.x, p.y));
        EXPECT_NEAR(c.GetX(), p.cx, 1e-5) << p.x << "," << p.y;
        EXPECT_NEAR(c.GetY(), p.cy, 1e-5) << p.x << "," << p.y;
    }
    // A pad too small for a field.
    pad->SetWidthAndHeight(20, 20, false);
    // Without a field there is no width to divide by, and the result is the default coordinate.
    EXPECT_EQ(pad->SimpleConvert(CPoint(10, 10)), CCoordinate());

    // Has to be set before the construction: the pad built earlier had font size 10, this one gets
    // 12. A null parent is accepted.
    CApp::i_retina = true;
    CAreaAxis retina(nullptr, false);
    EXPECT_EQ(retina.GetFontSize(), 12u);
}

TEST_F(AreaAxis, PressOnAnEmptyPadCreatesOneValueThere) {
    CTestAxis* pad = Pad();
    EXPECT_TRUE(Press(At(3, 3)));
    EXPECT_EQ(AxisPairs(pad->GetList()), (std::vector<std::pair<float, float>>{{-1.0f, 1.0f}}));
    EXPECT_EQ(m_calls, 1);
    // The held pointer drags the new value instead of adding a second one, with one callback for
    // the move. After the release a further move leaves the count at 2.
    Move(At(182, 182));
    EXPECT_EQ(AxisPairs(pad->GetList()), (std::vector<std::pair<float, float>>{{1.0f, -1.0f}}));
    EXPECT_EQ(m_calls, 2);
    EXPECT_TRUE(Release(At(182, 182)));
    Move(At(50, 50));
    EXPECT_EQ(m_calls, 2);
}

TEST_F(AreaAxis, ValueIsTheBoundingBoxCentreAndTheKnobsShowIt) {
    CTestAxis* pad = Pad();
    EXPECT_EQ(pad->GetValue(), CCoordinate());
    // A copy, because PanKnob returns a reference to the image that SetList redraws.
    const COrvelImage emptyPan = pad->PanKnob();
    pad->SetList(AxisList({CCoordinate(-0.5f, 0.0f), CCoordinate(0.5f, 1.0f)}));
    // x spans -0.5 to 0.5 and y spans 0 to 1, so the centre is (0, 0.5). The pan knob therefore
    // reads 0 as on the empty pad, and the tilt knob reads 50.
    EXPECT_EQ(pad->GetValue(), CCoordinate(0.0f, 0.5f));
    EXPECT_EQ(CAreaAxis::KnobText(pad->GetValue().GetX()), "0");
    EXPECT_EQ(CAreaAxis::KnobText(pad->GetValue().GetY()), "50");
    EXPECT_EQ(pad->PanKnob(), emptyPan);
    EXPECT_NE(pad->TiltKnob(), emptyPan);
    EXPECT_EQ(m_calls, 0);

    // A value holding nothing has no say.
    std::vector<CArg2> list = pad->GetList();
    list.emplace_back();
    pad->SetList(list);
    EXPECT_EQ(pad->GetValue(), CCoordinate(0.0f, 0.5f));

    // The text is the value times 100, rounded: 0.336 gives 33.6 and so 34. -0.004 must come out
    // as 0 without a minus sign.
    const struct {
        float value;
        const char* text;
    } texts[] = {{-1.0f, "-100"}, {0.004f, "0"}, {-0.004f, "0"}, {0.336f, "34"}, {1.0f, "100"}};
    for (const auto& t : texts) {
        EXPECT_EQ(CAreaAxis::KnobText(t.value), t.text) << t.value;
    }
}

TEST_F(AreaAxis, KnobsChangeOnlyTheirAxis) {
    CTestAxis* pad = Pad();
    pad->SetValue(CCoordinate(0.2f, 0.4f));
    Press(At(Centre(pad->GetPanKnobRect()).GetX(), Centre(pad->GetPanKnobRect()).GetY()));
    EXPECT_TRUE(pad->GetPanHeld());
    EXPECT_FLOAT_EQ(pad->GetValue().GetY(), 0.4f);
    // x follows the pointer to 2 * 27 / 179 - 1, about -0.698, since 30 - 3 = 27. The pointer's y
    // of 190 lies below the field, and y keeps its 0.4 because the pan knob is held.
    Move(At(30, 190));
    EXPECT_NEAR(pad->GetValue().GetX(), 2.0f * 27 / 179 - 1, 1e-5);
    EXPECT_FLOAT_EQ(pad->GetValue().GetY(), 0.4f);
    Release(At(30, 190));
    EXPECT_FALSE(pad->GetPanHeld());

    const float x = pad->GetValue().GetX();
    Press(At(Centre(pad->GetTiltKnobRect()).GetX(), Centre(pad->GetTiltKnobRect()).GetY()));
    EXPECT_TRUE(pad->GetTiltHeld());
    // The mirror case: 27 pixels below the top of the field give y = 1 - 2 * 27 / 179, about
    // 0.698, and x stays.
    Move(At(190, 30));
    EXPECT_FLOAT_EQ(pad->GetValue().GetX(), x);
    EXPECT_NEAR(pad->GetValue().GetY(), 1 - 2.0f * 27 / 179, 1e-5);
    Release(At(190, 30));
    EXPECT_FALSE(pad->GetTiltHeld());
}

TEST_F(AreaAxis, ArrowStepsFineAndCoarse) {
    CTestAxis* pad = Pad();
    pad->SetList(AxisList({CCoordinate(0.0f, 0.0f), CCoordinate(-1.0f, 0.5f)}));
    pad->SetFine(true);
    EXPECT_TRUE(pad->GetFine());
    // A fine step is 0.005. The second value already sits at the left edge, so it is clamped and
    // stays at -1 while the first one moves.
    pad->GoLeft();
    const auto left = AxisPairs(pad->GetList());
    EXPECT_FLOAT_EQ(left[0].first, -0.005f);
    EXPECT_EQ(left[0].second, 0.0f);
    EXPECT_EQ(left[1], std::make_pair(-1.0f, 0.5f));
    pad->SetFine(false);
    pad->GoUp();
    const auto up = AxisPairs(pad->GetList());
    EXPECT_FLOAT_EQ(up[0].second, 0.025f);
    EXPECT_FLOAT_EQ(up[1].second, 0.525f);
    // A coarse step is 0.025, so x goes from -0.005 to 0.02 and y from 0.025 back to 0. Each of
    // the four steps calls back once, although two values are held.
    pad->GoRight();
    pad->GoDown();
    EXPECT_FLOAT_EQ(AxisPairs(pad->GetList())[0].first, 0.02f);
    EXPECT_FLOAT_EQ(AxisPairs(pad->GetList())[0].second, 0.0f);
    EXPECT_EQ(m_calls, 4);

    // A base shorter than the values repeats; empty elements leave theirs.
    std::vector<CArg2> base = AxisList({CCoordinate(0.5f, 0.5f)});
    base.emplace_back();
    pad->SetList(AxisList({CCoordinate(), CCoordinate(0.1f, 0.1f), CCoordinate()}));
    // The result is base plus step, not current value plus step. Values 0 and 2 take base element
    // 0 and become 0.6; value 1 meets the empty element and keeps its 0.1.
    pad->ApplyDelta(base, 0.1f, -0.1f);
    const auto stepped = AxisPairs(pad->GetList());
    EXPECT_FLOAT_EQ(stepped[0].first, 0.6f);
    EXPECT_FLOAT_EQ(stepped[1].first, 0.1f);
    EXPECT_FLOAT_EQ(stepped[2].first, 0.6f);
    EXPECT_FLOAT_EQ(stepped[2].second, 0.4f);
}

// Old behaviour: a left press on the field drags every value by half the
// pointer's travel; a right press acts directly.
TEST_F(AreaAxis, OldBehaviourDragsRelatively) {
    CTestAxis* pad = Pad();
    pad->SetUsingLeftRight(true);
    pad->SetList(AxisList({CCoordinate(0.0f, 0.0f), CCoordinate(-0.4f, 0.2f)}));
    const int centre = 3 + 179 / 2;
    // A left press on the field just marks the start of the drag here: no value changes and no
    // callback comes.
    EXPECT_TRUE(Press(At(centre, centre)));
    EXPECT_EQ(m_calls, 0);
    Move(At(181, centre));
    // From pixel 92 to 181 the coordinate grows by 2 * 89 / 179 = 0.994, and half of that is
    // 0.497. The second value thus moves from -0.4 to about 0.097.
    const float travel =
        (pad->SimpleConvert(CPoint(181, centre)).GetX() - pad->SimpleConvert(CPoint(centre, centre)).GetX()) * 0.5f;
    EXPECT_NEAR(travel, 0.5f, 0.01f);
    auto moved = AxisPairs(pad->GetList());
    EXPECT_FLOAT_EQ(moved[0].first, travel);
    EXPECT_FLOAT_EQ(moved[1].first, -0.4f + travel);
    EXPECT_FLOAT_EQ(moved[1].second, 0.2f);
    // Outside the field the values stay.
    Move(At(195, centre));
    EXPECT_EQ(AxisPairs(pad->GetList()), moved);
    Release(At(195, centre));
    // The one callback belongs to the move inside the field; the press, the move to 195 and the
    // release add none.
    EXPECT_EQ(m_calls, 1);

    // The right button puts both values on the pressed point at once, which gives up their
    // distance from each other.
    EXPECT_TRUE(Press(At(3, 3), mbRight));
    EXPECT_EQ(AxisPairs(pad->GetList()), (std::vector<std::pair<float, float>>{{-1.0f, 1.0f}, {-1.0f, 1.0f}}));
    Release(At(3, 3));
    // The middle button does nothing.
    EXPECT_TRUE(Press(At(60, 60), mbMiddle));
    Move(At(90, 90));
    EXPECT_EQ(m_calls, 2);
}

TEST_F(AreaAxis, RepaintsOnlyOnChange) {
    CTestAxis* pad = Pad(false);
    pad->SetList(AxisList({CCoordinate(0.3f, 0.3f)}));
    // Clears the request left by the first SetList, so that IsInvalid tells about the equal values
    // that follow.
    m_root->Validate(true);
    pad->SetList(AxisList({CCoordinate(0.3f, 0.3f)}));
    pad->SetValue(CCoordinate(0.3f, 0.3f));
    EXPECT_FALSE(pad->IsInvalid());

    // An empty base changes nothing but calls back; the flag off repaints
    // nothing on steps either.
    pad->ApplyDelta({}, 0.1f, 0.1f);
    EXPECT_EQ(m_calls, 1);
    EXPECT_FALSE(pad->IsInvalid());
    // The value moves and calls back, yet the pad asks for no repaint; with the flag off that is
    // left to the owner.
    pad->GoLeft();
    EXPECT_EQ(m_calls, 2);
    EXPECT_FALSE(pad->IsInvalid());
    // Zero steps do nothing at all.
    pad->ApplyDelta(pad->GetList(), 0.0f, 0.0f);
    // A NaN step counts as zero, so this pair is dropped before the callback like the one above.
    pad->ApplyDelta(pad->GetList(), std::nanf(""), std::nanf(""));
    EXPECT_EQ(m_calls, 2);

    // The same empty base with the flag on: no value appears, but the step still asks for a
    // repaint.
    CTestAxis* stepping = Place(new CTestAxis(m_root.get(), true), 400, 50);
    m_root->Validate(true);
    stepping->ApplyDelta({}, 0.1f, 0.1f);
    EXPECT_TRUE(stepping->GetList().empty());
    EXPECT_TRUE(stepping->IsInvalid());
}

TEST_F(AreaAxis, DisabledPaintsTheFrameOnlyAndTakesNothing) {
    CTestAxis* pad = Pad();
    pad->SetList(AxisList({CCoordinate(0.5f, 0.5f)}));
    pad->SetEnabled(false);
    // The expected picture is the frame alone on opaque black, without knobs or cross hair.
    COrvelImage frame(200, 200, CColour8(0, 0, 0, 255));
    frame.Blend(CPoint(), pad->GetFrame());
    EXPECT_EQ(Paint(*pad), frame);
    // A disabled pad still answers true to presses, releases and double clicks, but keeps its
    // value and makes no callback.
    EXPECT_TRUE(Press(At(50, 50)));
    Move(At(60, 60));
    EXPECT_TRUE(Release(At(60, 60)));
    EXPECT_TRUE(DoubleClick(At(50, 50)));
    EXPECT_EQ(AxisPairs(pad->GetList()), (std::vector<std::pair<float, float>>{{0.5f, 0.5f}}));
    EXPECT_EQ(m_calls, 0);

    pad->SetEnabled(true);
    pad->SetList({});
    // 195 lies beyond the field's edge at 182, so no value is created there. The right button
    // creates none either, even on the field.
    EXPECT_TRUE(DoubleClick(At(195, 195)));
    EXPECT_TRUE(pad->GetList().empty());
    EXPECT_TRUE(DoubleClick(At(3, 3), mbRight));
    EXPECT_TRUE(pad->GetList().empty());
    EXPECT_TRUE(DoubleClick(At(3, 3)));
    EXPECT_EQ(AxisPairs(pad->GetList()), (std::vector<std::pair<float, float>>{{-1.0f, 1.0f}}));
    EXPECT_EQ(m_calls, 1);
}

TEST_F(AreaAxis, ActivePen) {
    CTestAxis* pad = Pad();
    pad->SetActive(true);
    EXPECT_EQ(pad->GetColourPen(), CColour8(255, 0, 0, 255));
    // A point on the top edge. The frame is fetched again after each change, since its image is
    // redrawn in the new pen colour.
    const CColour8 edge = pad->GetFrame().GetPixel(90u, 0u);
    EXPECT_EQ(edge.GetRed(), 255);
    EXPECT_EQ(edge.GetGreen(), 0);
    pad->SetActive(false);
    EXPECT_EQ(pad->GetColourPen(), CColour8(104, 104, 104, 255));
    EXPECT_EQ(pad->GetFrame().GetPixel(90u, 0u).GetRed(), 104);
    pad->SetLabel("ignored", true);
}

// Knob rectangles, corners included, and the cross hair of each value.
TEST_F(AreaAxis, KnobsAndCrossHairsLieAtTheirPixels) {
    CTestAxis* pad = Pad();
    // The knob's centre runs over the frame's 185 pixels: 0.5 gives 0.75 * 185 = 138, less half a
    // knob of 25 makes 113. At -1 the centre is 0, so half of the knob lies outside the pad at
    // -25.
    const struct {
        float x;
        float y;
        int panLeft;
        int tiltTop;
    } cases[] = {{0.5f, -0.5f, 113, 113}, {-1.0f, 1.0f, -25, -25}, {1.0f, -1.0f, 160, 160}, {0.0f, 0.0f, 67, 67}};
    for (const auto& c : cases) {
        pad->SetValue(CCoordinate(c.x, c.y));
        const CRect pan = pad->GetPanKnobRect();
        EXPECT_EQ(pan.GetLeft(), c.panLeft) << c.x;
        EXPECT_EQ(pan.GetTop(), 200 - 50 - 1);
        EXPECT_EQ(pan.GetWidth(), 51);
        EXPECT_EQ(pan.GetHeight(), 51);
        const CRect tilt = pad->GetTiltKnobRect();
        EXPECT_EQ(tilt.GetLeft(), 200 - 50 - 1);
        EXPECT_EQ(tilt.GetTop(), c.tiltTop) << c.y;
        EXPECT_EQ(tilt.GetHeight(), 51);
    }

    // The cross hair is the only difference a value makes beside the knobs.
    const CCoordinate value(-0.5f, 0.5f);
    // The cross hair runs over the field instead: 3 + 0.25 * 179 = 47.75, cut to 47.
    const CPoint centre = pad->CrossHairCentre(value);
    EXPECT_EQ(centre, CPoint(47, 47));
    pad->SetValue(value);
    const COrvelImage with = Paint(*pad);
    pad->HideCrossHair();
    const COrvelImage without = Paint(*pad);
    // The bounds start outside the picture, so the first differing pixel sets them, and two equal
    // paintings fail the checks below.
    int left = 1000;
    int top = 1000;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (with.GetPixel(CPoint(x, y)) != without.GetPixel(CPoint(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(left, 47 - 6);
    EXPECT_EQ(right, 47 + 6);
    EXPECT_EQ(top, 47 - 6);
    EXPECT_EQ(bottom, 47 + 6);
    // A plus three pixels thick: the corners stay clear.
    EXPECT_EQ(with.GetPixel(CPoint(41, 41)), without.GetPixel(CPoint(41, 41)));
    const CColour8 middle = with.GetPixel(CPoint(47, 47));
    // 208 weighted by 225 / 255 is 183 in whole numbers; the tolerance of 2 leaves room for
    // rounding in the blend.
    EXPECT_NEAR(middle.GetRed(), 208 * 225 / 255, 2);
}

TEST_F(AreaAxis, BadCoordinates) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    CTestAxis* pad = Pad();
    pad->SetValue(CCoordinate(std::nanf(""), inf));
    EXPECT_EQ(pad->GetValue(), CCoordinate(0.0f, 1.0f));
    // Infinities clamp to the edge on their side. NaN becomes 0, so the former y of 1 is replaced
    // and not kept.
    pad->ApplyDirect(CCoordinate(-inf, std::nanf("")));
    EXPECT_EQ(pad->GetValue(), CCoordinate(-1.0f, 0.0f));
    pad->ApplyDelta(pad->GetList(), std::nanf(""), inf);
    EXPECT_EQ(pad->GetValue(), CCoordinate(-1.0f, 1.0f));
    pad->SetList({});
    // Unlike a press, a step on an empty pad creates no value.
    pad->GoLeft();
    EXPECT_TRUE(pad->GetList().empty());
}

} // namespace area_axis_test
