/*
 * Tests the radio switch and the single, dual and triple up-down counters from the outside: by
 * press, click, wheel and timer, then by reading back index, value, callback count, button states
 * and painted pixels. Widgets made with new go through Place into the fixture's root, which
 * dispatches pointer and timer events to them where a test needs real hit testing. Callbacks land
 * in a plain counter, so a test can tell a silent change from a reported one. Several tests build
 * on the index, value or call count that their earlier steps left behind, so their steps cannot be
 * reordered freely.
 */
#include "WidgetTestSupport.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCounter.h"
#include "gui/toolkit/AreaRadio.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "gui/toolkit/AreaUpDownSingle.h"
#include "gui/toolkit/AreaUpDownTriple.h"

#include <algorithm>
#include <string>
#include <vector>

namespace area_radio_updown_test {

class AreaRadioUpDown : public CWidgetTest {
public:
    // Presses and releases the button through the widget's dispatch.
    static void Click(CAreaButtonSoft* button) {
        button->ClickDown();
        button->ClickUp();
    }
};

// Counts callbacks and ignores which area sent them. The user pointer is cast back unchecked, so
// whoever registers Count must pass the address of one of these and nothing else.
struct SRadioUpDownCalls {
    int count = 0;
    static void Count(void* user, CArea2*) { ++static_cast<SRadioUpDownCalls*>(user)->count; }
};

// --- radio ---

TEST_F(AreaRadioUpDown, RadioPressSelectsTheSegmentUnderThePointer) {
    CAreaRadio* radio = Place(new CAreaRadio(m_root.get(), 3));
    EXPECT_EQ(radio->GetMyClassName(), "CAreaRadio");
    EXPECT_EQ(radio->GetWidth(), 200u);
    EXPECT_EQ(radio->GetHeight(), 40u);
    for (unsigned i = 0; i < 3; ++i) {
        radio->SetString(i, "option " + std::to_string(i));
    }
    // Index 3 is one past the last option; the text must be dropped, as the rows at 198 and 199
    // read an empty string there.
    radio->SetString(3, "ignored");
    SRadioUpDownCalls calls;
    radio->SetCallback(&calls, SRadioUpDownCalls::Count);

    // The width of 200 over 3 segments gives 200 / 3 = 66 pixels each, so x = 65 is the last pixel
    // of segment 0 and x = 66 the first of segment 1. Pixels 198 and 199 are left over: 198 / 66 =
    // 3, the index that stands for no option. The calls column is a running total, since the rows
    // share one radio that starts at index 0.
    const struct {
        int x;
        unsigned index;
        int calls;
        const char* text;
    } cases[] = {
        {65, 0, 0, "option 0"}, {66, 1, 1, "option 1"}, {198, 3, 2, ""}, {199, 3, 2, ""}, {0, 0, 3, "option 0"},
    };
    for (const auto& c : cases) {
        radio->Validate(true);
        bool handled = false;
        radio->OnMouseDown(CPoint(c.x, 10), mbLeft, handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(radio->GetIndex(), c.index) << c.x;
        EXPECT_EQ(calls.count, c.calls) << c.x;
        EXPECT_EQ(radio->GetString(), c.text) << c.x;
        // The selected option again repaints nothing.
        EXPECT_EQ(radio->IsInvalid(), c.x != 65 && c.x != 199) << c.x;
    }

    radio->SetEnabled(false);
    bool handled = false;
    radio->OnMouseDown(CPoint(100, 10), mbLeft, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(radio->GetIndex(), 0u);
    EXPECT_EQ(calls.count, 3);
}

TEST_F(AreaRadioUpDown, RadioIndexIsClampedToNoOption) {
    CAreaRadio two(m_root.get(), 2);
    two.SetIndex(7);
    EXPECT_EQ(two.GetIndex(), 2u);
    EXPECT_EQ(two.GetString(), "");

    // A width left over past the last segment marks no option, never more.
    CAreaRadio* narrow = Place(new CAreaRadio(m_root.get(), 5));
    // 14 / 5 gives segments of 2 pixels, so x = 13 lands at 13 / 2 = 6, beyond even the no-option
    // index, and has to be cut to 5.
    narrow->SetWidthAndHeight(14, 40, false);
    bool handled = false;
    narrow->OnMouseDown(CPoint(13, 5), mbLeft, handled);
    EXPECT_EQ(narrow->GetIndex(), 5u);
    EXPECT_EQ(narrow->GetString(), "");

    CAreaRadio none(m_root.get(), 0);
    EXPECT_EQ(none.GetCount(), 1u);
    // The flag is static and takes effect at construction, so it is set only after the
    // standard-size widgets exist; the default height then doubles from 40 to 80.
    CApp::i_retina = true;
    CAreaRadio retina(nullptr, 2);
    EXPECT_EQ(retina.GetHeight(), 80u);
}

TEST_F(AreaRadioUpDown, RadioShortensTextsInTheMiddle) {
    std::string text = "abcdefghij";
    // Each call takes two bytes off these samples: 10 become 3 + 3 dots + 2 = 8, and the second
    // call cuts the already shortened 8 to 2 + 3 + 1 = 6 without stacking up a second ellipsis.
    CAreaRadio::ShortenMiddle(text);
    EXPECT_EQ(text, "abc...ij");
    CAreaRadio::ShortenMiddle(text);
    EXPECT_EQ(text, "ab...j");

    // Cuts move to character boundaries: every character stays whole.
    std::string accented = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    // Six characters of two bytes make 12 bytes. Keeping 4 in front and 3 behind would start the
    // tail in the middle of a character, so the tail shrinks to 2 and the result has 4 + 3 + 2 = 9
    // bytes.
    CAreaRadio::ShortenMiddle(accented);
    EXPECT_LT(accented.size(), 12u);
    EXPECT_EQ(accented, "\xC3\xA9\xC3\xA9...\xC3\xA9");

    // A radio far too narrow paints every kind of text without hanging.
    CAreaRadio* radio = Place(new CAreaRadio(m_root.get(), 3));
    radio->SetWidthAndHeight(30, 40, false);
    radio->SetString(0, "abcdef");
    radio->SetString(1, "abcdefghijklmnopqrstuvwxyz");
    radio->SetString(2, accented + accented + accented);
    for (unsigned index = 0; index <= 3; ++index) {
        radio->SetIndex(index);
        radio->OnResize();
        Paint(*radio);
    }
}

// The cuelist window's repeat switch at the widths the console sizes give
// it and narrower: each option's text stays off the dividers and out of
// its neighbours' segments, shrunk or cut with an ellipsis.
TEST_F(AreaRadioUpDown, RadioTextsStayInsideTheirSegments) {
    const std::vector<std::string> options = {"Loop", "Bounce", "Random", "Off"};
    const auto count = static_cast<unsigned>(options.size());
    for (const unsigned width : {100u, 120u, 140u, 165u, 200u, 260u}) {
        CAreaRadio* radio = Place(new CAreaRadio(m_root.get(), count));
        radio->SetWidthAndHeight(width, 30, false);
        // Selecting no option keeps the highlight out of both pictures, so every differing pixel
        // belongs to a text.
        radio->SetIndex(count);
        radio->OnResize();
        const COrvelImage bare = Paint(*radio);
        const int segment = static_cast<int>(width / count);
        // One text at a time is painted and compared with the bare radio, which gives its leftmost
        // and rightmost ink. At width 165 a segment is 41 pixels, so the second text must lie
        // strictly between x = 41 and x = 82.
        for (unsigned shown = 0; shown < count; ++shown) {
            for (unsigned i = 0; i < count; ++i) {
                radio->SetString(i, i == shown ? options[i] : std::string());
            }
            const COrvelImage alone = Paint(*radio);
            int left = static_cast<int>(width);
            int right = -1;
            for (unsigned y = 0; y < alone.GetHeight(); ++y) {
                for (unsigned x = 0; x < alone.GetWidth(); ++x) {
                    if (alone.GetPixel(x, y) != bare.GetPixel(x, y)) {
                        left = std::min(left, static_cast<int>(x));
                        right = std::max(right, static_cast<int>(x));
                    }
                }
            }
            // Needed before the two bounds: with no ink at all, left stays at width and right at
            // -1, and both checks below would pass on a text that was never painted.
            ASSERT_GE(right, 0) << options[shown] << " at " << width;
            EXPECT_GT(left, static_cast<int>(shown) * segment) << options[shown] << " at " << width;
            EXPECT_LT(right, static_cast<int>(shown + 1) * segment) << options[shown] << " at " << width;
        }
        m_root->RemoveArea(radio);
    }
}

TEST_F(AreaRadioUpDown, RadioPaintsEachSelectionAndFollowsThePen) {
    m_root->SetColourBrush(CColour8(3, 3, 3, 255));
    CAreaRadio* radio = Place(new CAreaRadio(m_root.get(), 3));
    radio->SetString(0, "a");
    radio->SetString(1, "b");
    radio->SetString(2, "c");
    std::vector<COrvelImage> painted;
    for (unsigned index = 0; index <= 3; ++index) {
        radio->SetIndex(index);
        painted.push_back(Paint(*radio));
    }
    for (unsigned a = 0; a < painted.size(); ++a) {
        for (unsigned b = a + 1; b < painted.size(); ++b) {
            EXPECT_NE(painted[a], painted[b]) << a << " " << b;
        }
    }
    // The middle highlight is the pen dimmed to 0.6.
    radio->SetColourPen(CColour8(200, 100, 0, 255));
    radio->SetIndex(1);
    EXPECT_EQ(Paint(*radio).GetPixel(70, 5), CColour8(200, 100, 0, 255).Dim(0.6f));
    // With three options, width 1 makes the segment width 1 / 3 = 0, so layout and painting must
    // cope with empty segments.
    for (const auto& size : {std::pair<unsigned, unsigned>{0, 0}, {1, 3}, {5, 40}}) {
        radio->SetWidthAndHeight(size.first, size.second, false);
        radio->OnResize();
        Paint(*radio);
    }
}

// --- up-down counters ---

TEST_F(AreaRadioUpDown, CounterSizesAndLayouts) {
    auto* single = Place(new CAreaUpDownSingle(m_root.get(), 0));
    EXPECT_EQ(single->GetMyClassName(), "CAreaUpDownSingle");
    EXPECT_EQ(single->GetWidth(), 40u);
    EXPECT_EQ(single->GetHeight(), 120u);
    EXPECT_EQ(single->GetUpButton()->GetRect(), MakeRect(0, 0, 40, 40));
    EXPECT_EQ(single->GetDownButton()->GetRect(), MakeRect(0, 80, 40, 40));
    EXPECT_EQ(single->GetCounter()->GetRect(), MakeRect(0, 40, 40, 40));
    EXPECT_EQ(single->GetMin(), 1u);
    EXPECT_EQ(single->GetMax(), 512u);
    EXPECT_EQ(single->GetValue(), 1u);
    EXPECT_TRUE(single->GetCounter()->GetLoop());
    EXPECT_TRUE(single->GetUpButton()->GetRepetition());

    auto* lying = Place(new CAreaUpDownSingle(m_root.get(), 1));
    EXPECT_EQ(lying->GetWidth(), 120u);
    EXPECT_EQ(lying->GetHeight(), 40u);
    EXPECT_EQ(lying->GetDownButton()->GetRect(), MakeRect(0, 0, 40, 40));
    EXPECT_EQ(lying->GetUpButton()->GetRect(), MakeRect(80, 0, 40, 40));

    auto* dual = Place(new CAreaUpDownDual(m_root.get()));
    EXPECT_EQ(dual->GetMyClassName(), "CAreaUpDownDual");
    EXPECT_EQ(dual->GetWidth(), 156u);
    EXPECT_EQ(dual->GetHeight(), 160u);
    EXPECT_EQ(dual->GetFontSize(), 50u);
    EXPECT_EQ(dual->GetCounter()->GetDigits(), 2u);
    EXPECT_EQ(dual->GetUpTenButton()->GetRect(), MakeRect(0, 0, 78, 40));
    EXPECT_EQ(dual->GetUpButton()->GetRect(), MakeRect(78, 0, 78, 40));
    EXPECT_EQ(dual->GetDownTenButton()->GetRect(), MakeRect(0, 120, 78, 40));
    EXPECT_EQ(dual->GetDownButton()->GetRect(), MakeRect(78, 120, 78, 40));
    EXPECT_EQ(dual->GetCounter()->GetRect(), MakeRect(0, 40, 156, 80));

    auto* triple = Place(new CAreaUpDownTriple(m_root.get()));
    EXPECT_EQ(triple->GetMyClassName(), "CAreaUpDownTriple");
    EXPECT_EQ(triple->GetWidth(), 236u);
    EXPECT_EQ(triple->GetHeight(), 240u);
    EXPECT_EQ(triple->GetCounter()->GetDigits(), 3u);
    // 236 does not divide by 3, so the cell width is read from a button rather than written out,
    // and the counter has to span exactly three of those cells.
    const int cell = static_cast<int>(triple->GetDownButton()->GetWidth());
    EXPECT_EQ(triple->GetUpHundredButton()->GetRect(), MakeRect(0, 0, cell, 40));
    EXPECT_EQ(triple->GetDownHundredButton()->GetTop(), 200);
    EXPECT_EQ(triple->GetCounter()->GetRect(), MakeRect(0, 40, 3 * cell, 160));

    COrvelImage screen(800, 600, CColour8());
    CTextureAdapter view(screen);
    m_root->PaintRecursive(view, CPoint(), true);
}

TEST_F(AreaRadioUpDown, CounterStepsWrapOrStop) {
    auto* single = Place(new CAreaUpDownSingle(m_root.get(), 0));
    SRadioUpDownCalls calls;
    single->SetOnChange(&calls, SRadioUpDownCalls::Count);
    single->Decrement();
    EXPECT_EQ(single->GetValue(), 512u);
    single->Increment();
    EXPECT_EQ(single->GetValue(), 1u);
    EXPECT_EQ(calls.count, 2);
    single->SetLoop(false);
    single->SetValue(512);
    // Without looping the value stays at the maximum, yet the step still reports, which takes the
    // count from 2 to 3; SetValue adds nothing to it.
    single->Increment();
    EXPECT_EQ(single->GetValue(), 512u);
    EXPECT_EQ(calls.count, 3);

    // SetValue stores a number below the minimum as it is; GetValue raises it on reading and
    // GetValueForced does not.
    single->SetValue(0);
    EXPECT_EQ(single->GetValueForced(), 0u);
    EXPECT_EQ(single->GetValue(), 1u);

    auto* triple = Place(new CAreaUpDownTriple(m_root.get()));
    // Wrapping goes over the 512 values of the range: 1 - 100 + 512 = 413, 500 + 100 - 512 = 88
    // and 5 - 10 + 512 = 507.
    const struct {
        unsigned from;
        CAreaButtonSoft* button;
        unsigned to;
    } cases[] = {
        {1, triple->GetDownHundredButton(), 413},
        {500, triple->GetUpHundredButton(), 88},
        {5, triple->GetUpTenButton(), 15},
        {5, triple->GetDownTenButton(), 507},
        {5, triple->GetUpButton(), 6},
        {5, triple->GetDownButton(), 4},
    };
    for (const auto& c : cases) {
        triple->SetValue(c.from);
        Click(c.button);
        EXPECT_EQ(triple->GetValue(), c.to) << c.from;
    }
    // No button is ever disabled by the triple counter.
    triple->SetValue(512);
    EXPECT_TRUE(triple->GetUpHundredButton()->GetEnabled());
}

TEST_F(AreaRadioUpDown, DualCounterButtonsFollowTheRange) {
    auto* dual = Place(new CAreaUpDownDual(m_root.get()));
    dual->SetMin(0);
    dual->SetMax(52);
    // A button is enabled only while its whole step fits in 0 to 52: from 45 ten up would be 55,
    // from 42 it is exactly 52; from 9 ten down would fall below 0, from 10 it just reaches it.
    const struct {
        unsigned value;
        bool upTen;
        bool up;
        bool down;
        bool downTen;
    } cases[] = {
        {45, false, true, true, true}, {42, true, true, true, true}, {52, false, false, true, true},
        {9, true, true, true, false},  {10, true, true, true, true}, {0, true, true, false, false},
    };
    for (const auto& c : cases) {
        dual->SetValue(c.value);
        EXPECT_EQ(dual->GetUpTenButton()->GetEnabled(), c.upTen) << c.value;
        EXPECT_EQ(dual->GetUpButton()->GetEnabled(), c.up) << c.value;
        EXPECT_EQ(dual->GetDownButton()->GetEnabled(), c.down) << c.value;
        EXPECT_EQ(dual->GetDownTenButton()->GetEnabled(), c.downTen) << c.value;
    }
    // A step re-evaluates; the ten-step from 42 reaches 52.
    dual->SetValue(42);
    Click(dual->GetUpTenButton());
    EXPECT_EQ(dual->GetValue(), 52u);
    EXPECT_FALSE(dual->GetUpButton()->GetEnabled());
}

// Until a wanted state is set, both buttons stay enabled even at the maximum. Once SetEnableDown
// or SetEnableUp has been called, later values and steps leave that state alone, and a step whose
// button is disabled is refused without a call.
TEST_F(AreaRadioUpDown, WantedButtonStatesStickAfterTheFirstSetting) {
    auto* single = Place(new CAreaUpDownSingle(m_root.get(), 0));
    single->SetValue(512);
    single->SetMin(1);
    EXPECT_TRUE(single->GetUpButton()->GetEnabled());
    EXPECT_TRUE(single->GetDownButton()->GetEnabled());

    single->SetEnableDown(false);
    EXPECT_FALSE(single->GetDownButton()->GetEnabled());
    EXPECT_TRUE(single->GetUpButton()->GetEnabled());
    single->SetValue(3);
    single->Increment();
    EXPECT_FALSE(single->GetDownButton()->GetEnabled());

    SRadioUpDownCalls calls;
    single->SetOnChange(&calls, SRadioUpDownCalls::Count);
    single->Decrement();
    single->SetEnableUp(false);
    single->Increment();
    EXPECT_EQ(single->GetValue(), 4u);
    EXPECT_EQ(calls.count, 0);
}

TEST_F(AreaRadioUpDown, WheelStepsWithoutTheCallback) {
    auto* single = Place(new CAreaUpDownSingle(m_root.get(), 0));
    SRadioUpDownCalls calls;
    single->SetOnChange(&calls, SRadioUpDownCalls::Count);
    single->SetValue(10);
    single->Validate(true);
    // The wheel delta is added whole, 10 - 3 = 7 and then 7 + 2 = 9. The widget is marked for
    // repaint, but the change is not reported.
    single->OnMouseWheel(-3);
    EXPECT_EQ(single->GetValue(), 7u);
    EXPECT_TRUE(single->IsInvalid());
    single->OnMouseWheel(2);
    EXPECT_EQ(single->GetValue(), 9u);
    EXPECT_EQ(calls.count, 0);

    single->SetEnabled(false);
    single->OnMouseWheel(5);
    EXPECT_EQ(single->GetValue(), 9u);
}

TEST_F(AreaRadioUpDown, HoldingAButtonRepeatsItsStep) {
    auto* single = Place(new CAreaUpDownSingle(m_root.get(), 0), 0, 0);
    SRadioUpDownCalls calls;
    single->SetOnChange(&calls, SRadioUpDownCalls::Count);
    single->SetValue(100);
    bool handled = false;
    // The point is inside the up button at (0, 0, 40, 40). The press alone does not step yet; 40
    // ticks of 0.05 seconds then hold it for two seconds.
    m_root->MouseDown(0, CPoint(20, 20), mbLeft, handled);
    EXPECT_EQ(calls.count, 0);
    for (int i = 0; i < 40; ++i) {
        m_root->Timer(0.05f);
    }
    const int repeats = calls.count;
    EXPECT_GE(repeats, 2);
    EXPECT_EQ(single->GetValue(), 100u + static_cast<unsigned>(repeats));
    // A hold that repeated does not step again on release.
    handled = false;
    m_root->MouseUp(0, CPoint(20, 20), handled);
    EXPECT_EQ(calls.count, repeats);
}

} // namespace area_radio_updown_test
