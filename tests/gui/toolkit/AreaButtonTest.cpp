/*
 * Presses, holds and paints the skin button, the soft button and the LED button, and compares
 * recorded callbacks, sounds and pixels with tables. Input mostly goes through the root area,
 * which finds the button under the point and hands it timer frames of 0.04 s; a few tests call the
 * button directly to isolate one step. Skin, device and retina flag are shared settings that a
 * button reads when built, so tests set them first. Loops remove their button at the end of a
 * round, because the next one takes the same place.
 */
#include "WidgetTestSupport.h"

#include "base/Contrast.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>
#include <cmath>

namespace area_button_test {

class AreaButton : public CWidgetTest {
public:
    // A push button of the test skin "d" at (10, 10), 33 x 23.
    CAreaButton* Button(const std::string& skin = "d") {
        // The skin has to be chosen before the button is built, since the constructor takes the
        // size from the skin's image.
        CToolkitPages::i_skin_man.SetSkin(c_test_skin);
        return Place(new CAreaButton(m_root.get(), skin, false));
    }
    // The numbers select the recorded names: down, up, click, long, hoover and stop, in that
    // order. The button is given the address of `calls`, so the recorder must live as long as the
    // button can still call back.
    static void BindAll(CAreaButton& button, SWidgetCalls& calls) {
        button.SetOnDown(&calls, SWidgetCalls::Record<0>);
        button.SetOnUp(&calls, SWidgetCalls::Record<1>);
        button.SetOnClick(&calls, SWidgetCalls::Record<2>);
        button.SetOnClickLong(&calls, SWidgetCalls::Record<3>);
        button.SetOnHooverStart(&calls, SWidgetCalls::Record<4>);
        button.SetOnHooverStop(&calls, SWidgetCalls::Record<5>);
    }
    // The default point lies 5 pixels inside a button placed at (10, 10). Through handledOut a
    // test learns whether the tree took the press.
    void Down(long finger, int x = 15, int y = 15, TMouseButton button = mbLeft, bool* handledOut = nullptr) {
        bool handled = false;
        m_root->MouseDown(finger, CPoint(x, y), button, handled);
        if (handledOut != nullptr) {
            *handledOut = handled;
        }
    }
    void Up(long finger, int x = 15, int y = 15) {
        bool handled = false;
        m_root->MouseUp(finger, CPoint(x, y), handled);
    }
    // Frames of 0.04 s for that long.
    void Hold(float seconds) {
        // Rounded, because the float quotient may fall just short of a whole number: 0.6 s has to
        // give 15 frames, not 14.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.04f)); ++i) {
            m_root->Timer(0.04f);
        }
    }
};

TEST_F(AreaButton, SizeAndStateImagesFollowTheSkin) {
    // The skins differ in which images they have. "a" has no down image and paints nothing when
    // pressed; "b" has no on images and shows its off ones; "c" lacks just on-down and shows
    // off-down, 31. A skin without images falls back to 100 x 100.
    const struct {
        std::string skin;
        unsigned width;
        unsigned height;
        // Red byte painted at (1, 1) for off-up, off-down, on-up, on-down;
        // 0 where no image paints.
        int red[4];
    } cases[] = {
        {"a", 30, 20, {10, 0, 10, 0}},   {"b", 31, 21, {20, 21, 20, 21}},     {"c", 32, 22, {30, 31, 32, 31}},
        {"d", 33, 23, {40, 41, 42, 43}}, {"missing", 100, 100, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CAreaButton* button = Button(c.skin);
        EXPECT_EQ(button->GetMyClassName(), "CAreaButton");
        EXPECT_EQ(button->GetWidth(), c.width) << c.skin;
        EXPECT_EQ(button->GetHeight(), c.height) << c.skin;
        // The state number holds two flags: 2 and 3 are on, 1 and 3 are down, matching the order
        // of `red`.
        for (int state = 0; state < 4; ++state) {
            button->SetOn(state >= 2);
            button->SetDown(state % 2 == 1);
            const COrvelImage painted = Paint(*button);
            EXPECT_EQ(painted.GetPixel(1u, 1u).GetRed(), c.red[state]) << c.skin << " state " << state;
            EXPECT_EQ(painted.GetPixel(1u, 1u).GetAlpha(), c.red[state] == 0 ? 0 : 255) << c.skin;
        }
        m_root->RemoveArea(button);
    }
}

TEST_F(AreaButton, SkinNamesCarryTheDeviceSuffix) {
    CAreaButton* desktop = Button("e");
    EXPECT_EQ(desktop->GetWidth(), 100u);
    // The desktop finds no image for "e" and gets the fallback size of 100. The device must change
    // before the next button is built, as the name is completed from it.
    TestHost().device = CTestToolkitHost::dvIPadRetina;
    CAreaButton* tablet = Button("e");
    EXPECT_EQ(tablet->GetWidth(), 34u);
    EXPECT_EQ(Paint(*tablet).GetPixel(1u, 1u).GetRed(), 50);
}

TEST_F(AreaButton, FoundImagesAreKeptWhenTheSkinChanges) {
    CAreaButton* button = Button("d");
    button->SetDown(true);
    EXPECT_EQ(Paint(*button).GetPixel(1u, 1u).GetRed(), 41);
    // Looked up once: leaving the test skin does not change the face.
    CToolkitPages::i_skin_man.SetSkin("lantara");
    EXPECT_EQ(Paint(*button).GetPixel(1u, 1u).GetRed(), 41);
}

TEST_F(AreaButton, LabelAndIconAreCentredWithoutDisabledLook) {
    // With no face images, the text and the icon are the sole things painted on 100 x 100 pixels.
    CAreaButton* button = Button("missing");
    button->SetColourFont(CColour8(0, 255, 0, 255));
    button->SetLabel("Go", false, false, false);
    const CRect text = Extent(Paint(*button), CColour8(0, 255, 0, 255));
    // An assertion, since the centre of an empty extent would say nothing.
    ASSERT_GT(text.GetWidth(), 0);
    EXPECT_NEAR(text.GetLeft() + text.GetWidth() / 2.0, 50, 2);
    EXPECT_NEAR(text.GetTop() + text.GetHeight() / 2.0, 50, 4);

    button->SetLabel("", false, false, false);
    button->SetIcon(COrvelImage(11, 7, CColour8(0, 0, 255, 255)));
    // Half the icon's size is cut to whole pixels before it is taken from the centre: 50 - 5 = 45
    // and 50 - 3 = 47.
    EXPECT_EQ(Extent(Paint(*button), CColour8(0, 0, 255, 255)), MakeRect(45, 47, 11, 7));
    button->SetEnabled(false);
    // All 11 * 7 = 77 pixels stay when disabled. The soft button, tested below, drops about half
    // of them.
    EXPECT_EQ(Count(Paint(*button), CColour8(0, 0, 255, 255)), 77u);
}

TEST_F(AreaButton, PressesThroughTheTree) {
    // Steps: "D" press and "U" release of the mouse, "d" and "u" of a
    // second finger with the right button, "O" a release outside, "H" a
    // hold of 0.6 s.
    const struct {
        // Behaviour 0 lets the press through, 1 toggles and 2 is a plain push. A disabled button
        // takes the press but does nothing with it. The mouse column stays at -1 where no press
        // was acted on or where no user pointer is bound.
        const char* name;
        TButtonBehaviour behaviour;
        bool enabled;
        bool bind;
        bool bindLong;
        std::string steps;
        std::vector<std::string> calls;
        bool handled;
        bool on;
        int mouse;
    } cases[] = {
        {"inert", 0, true, true, true, "DU", {}, false, false, -1},
        {"disabled", 2, false, true, true, "DU", {}, true, false, -1},
        {"push", 2, true, true, true, "DU", {"down", "click", "up"}, true, false, 1},
        {"toggle twice", 1, true, true, true, "DUDU", {"down", "click", "up", "down", "click", "up"}, true, false, 1},
        {"toggle once", 1, true, true, true, "DU", {"down", "click", "up"}, true, true, 1},
        {"two fingers", 1, true, true, true, "DdUu", {"down", "down", "click", "up"}, true, false, 3},
        {"release outside", 2, true, true, true, "DO", {"down", "click", "up"}, true, false, 1},
        {"long press", 2, true, true, true, "DHU", {"down", "long", "up"}, true, false, 1},
        {"long press unbound", 2, true, true, false, "DHU", {"down", "up"}, true, false, 1},
        {"no user pointer", 2, true, false, false, "DHU", {}, true, false, -1},
    };
    // A toggle changes on the press, so in "two fingers" the second finger switches it off again.
    // The first release is silent while the other finger is still down; click and up follow with
    // the last one. A release outside still clicks, and a long hold drops the click even when no
    // long callback is bound.
    for (const auto& c : cases) {
        CAreaButton* button = Button();
        SWidgetCalls calls;
        button->SetBehaviour(c.behaviour);
        button->SetEnabled(c.enabled);
        if (c.bind) {
            BindAll(*button, calls);
        } else {
            // Functions without user pointers stay silent.
            button->SetOnDown(nullptr, SWidgetCalls::Record<0>);
            button->SetOnClick(nullptr, SWidgetCalls::Record<2>);
            button->SetOnUp(nullptr, SWidgetCalls::Record<1>);
        }
        // Comes after BindAll, which has just bound the long press.
        if (!c.bindLong) {
            button->SetOnClickLong(nullptr, nullptr);
        }
        bool firstHandled = false;
        bool first = true;
        for (char step : c.steps) {
            bool handled = false;
            switch (step) {
            case 'D':
                Down(0, 15, 15, mbLeft, &handled);
                break;
            case 'd':
                Down(1, 20, 20, mbRight, &handled);
                break;
            case 'U':
                Up(0);
                break;
            case 'u':
                Up(1, 20, 20);
                break;
            case 'O':
                Up(0, 700, 500);
                break;
            case 'H':
                Hold(0.6f);
                break;
            }
            // Only the first step's answer is compared, which is a press in each row.
            if (first) {
                firstHandled = handled;
                first = false;
            }
        }
        EXPECT_EQ(calls.calls, c.calls) << c.name;
        EXPECT_EQ(firstHandled, c.handled) << c.name;
        EXPECT_EQ(button->GetOn(), c.on) << c.name;
        EXPECT_FALSE(button->GetDown()) << c.name;
        EXPECT_EQ(button->GetMouseButton(), c.mouse) << c.name;
        // Takes the button off before `calls` goes out of scope, as the button holds its address.
        m_root->RemoveArea(button);
    }
}

TEST_F(AreaButton, KeyboardClicksActAsTheMouse) {
    for (const bool hold : {false, true}) {
        CAreaButton* button = Button();
        SWidgetCalls calls;
        BindAll(*button, calls);
        button->SetBehaviour(1);
        button->ClickDown();
        EXPECT_TRUE(button->GetDown());
        // The toggle has switched on before ClickUp, as it does for the mouse.
        EXPECT_TRUE(button->GetOn());
        if (hold) {
            Hold(0.6f);
        }
        button->ClickUp();
        EXPECT_FALSE(button->GetDown());
        const std::vector<std::string> expected =
            hold ? std::vector<std::string>{"down", "long", "up"} : std::vector<std::string>{"down", "click", "up"};
        // A long press replaces the click instead of adding to it. Key presses report the left
        // button.
        EXPECT_EQ(calls.Take(), expected);
        EXPECT_EQ(button->GetMouseButton(), mbLeft);
        m_root->RemoveArea(button);
    }
}

// A button at rest asks for no timer, so an idle tree passes it by; a press,
// by the mouse or a key, has it timed again for its long press.
TEST_F(AreaButton, AButtonLeftIdleLongPressesWhenHeldLater) {
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "key");
        CAreaButton* button = Button();
        SWidgetCalls calls;
        BindAll(*button, calls);
        // One second at rest gives the tree the chance to stop timing the button. Hold goes
        // through the root, so a press that did not ask for the timer again would bring no "long".
        Hold(1.0f);
        if (mouse) {
            Down(1);
        } else {
            button->ClickDown();
        }
        Hold(0.6f);
        if (mouse) {
            Up(1);
        } else {
            button->ClickUp();
        }
        EXPECT_EQ(calls.Take(), (std::vector<std::string>{"down", "long", "up"}));
        m_root->RemoveArea(button);
    }
}

TEST_F(AreaButton, OwnerStatesNeitherCallBackNorRepaintWhenUnchanged) {
    CAreaButton* button = Button();
    SWidgetCalls calls;
    BindAll(*button, calls);
    button->SetOn(true);
    button->SetDown(true);
    EXPECT_TRUE(calls.Take().empty());
    // The first changes asked for a repaint; clearing that shows whether equal values ask again.
    m_root->Validate(true);
    button->SetOn(true);
    button->SetDown(true);
    button->SetIcon(COrvelImage());
    // -1 and an empty icon are what the new button already has. The 5 below is a real change and
    // repaints even without an icon.
    button->SetIconHeightRestriction(-1);
    EXPECT_FALSE(button->IsInvalid());
    button->SetIconHeightRestriction(5);
    EXPECT_TRUE(button->IsInvalid());
}

// Hold times of the clicks of one hold of `seconds` at 25 frames a second;
// each also tells its frame.
std::vector<int> RepeatFrames(AreaButton& test, CAreaButton& button, SWidgetCalls& calls, float seconds) {
    std::vector<int> frames;
    // The press goes through the root, so the button must lie under (15, 15). The frames then go
    // straight to the button, which lets each click be tied to its frame number.
    test.Down(0);
    const int count = static_cast<int>(std::lround(seconds / 0.04f));
    for (int frame = 1; frame <= count; ++frame) {
        // Looks just at calls added in this frame. Two clicks in one frame would store its number
        // twice, which the strict comparison in the ramp test catches.
        const std::size_t before = calls.calls.size();
        button.Timer(0.04f);
        for (std::size_t i = before; i < calls.calls.size(); ++i) {
            if (calls.calls[i] == "click") {
                frames.push_back(frame);
            }
        }
    }
    test.Up(0);
    // Drops the down, click and up entries, so a second hold starts with an empty record.
    calls.calls.clear();
    return frames;
}

TEST_F(AreaButton, RepeatRampsUpWhileHeld) {
    CAreaButton* button = Button();
    SWidgetCalls calls;
    BindAll(*button, calls);
    button->SetRepetition(true);
    const std::vector<int> frames = RepeatFrames(*this, *button, calls, 10.0f);
    // Never twice in one frame.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        ASSERT_LT(frames[i - 1], frames[i]);
    }
    // The start is excluded and the end included, so neighbouring spans do not count the same
    // frame twice.
    const auto count = [&frames](float from, float to) {
        return std::count_if(frames.begin(), frames.end(), [&](int f) { return f * 0.04f > from && f * 0.04f <= to; });
    };
    ASSERT_FALSE(frames.empty());
    EXPECT_NEAR(frames.front() * 0.04f, 1.0f, 0.05f);
    // 0.5 s apart up to 2 s, 0.1 s to 4 s, 0.05 s on average to 6 s, then
    // every frame.
    EXPECT_EQ(count(0.0f, 0.9f), 0);
    // The three clicks fall near 1.0, 1.5 and 2.0 s.
    EXPECT_EQ(count(0.9f, 2.0f), 3);
    // 2 s at 0.1 s apart make 20 clicks, and 2 s at 0.05 s make 40. 10 s are 250 frames, of which
    // 151 end by 6.04 s, leaving 99 with one click each.
    EXPECT_NEAR(count(2.0f, 4.0f), 20, 1);
    EXPECT_NEAR(count(4.0f, 6.0f), 40, 2);
    EXPECT_NEAR(count(6.04f, 10.0f), 99, 1);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const float at = frames[i] * 0.04f;
        const float gap = (frames[i] - frames[i - 1]) * 0.04f;
        // The spans leave out the changes of pace, where a gap belongs to neither side. Clicks can
        // come only on frames, so a 0.1 s pace shows as gaps of 0.08 and 0.12 s, both within the
        // tolerance.
        if (at > 1.1f && at <= 1.95f) {
            EXPECT_NEAR(gap, 0.5f, 0.05f) << at;
        } else if (at > 2.25f && at <= 3.95f) {
            EXPECT_NEAR(gap, 0.1f, 0.03f) << at;
        } else if (at > 6.1f) {
            EXPECT_NEAR(gap, 0.04f, 0.001f) << at;
        }
    }
}

TEST_F(AreaButton, NewHoldRestartsTheRamp) {
    CAreaButton* button = Button();
    SWidgetCalls calls;
    BindAll(*button, calls);
    button->SetRepetition(true);
    // Thirty seconds bring the ramp to its fastest pace. The next hold must again wait 1 s and
    // click three times in 2 s; a kept interval would click from the start.
    RepeatFrames(*this, *button, calls, 30.0f);
    const std::vector<int> frames = RepeatFrames(*this, *button, calls, 2.0f);
    ASSERT_FALSE(frames.empty());
    EXPECT_NEAR(frames.front() * 0.04f, 1.0f, 0.05f);
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(AreaButton, RepeatTimeSteps) {
    // The interval follows from the time held: 0.5 s early on, then 0.1, 0.05, 0.02 and 0.002. In
    // the later stages a changed interval clears the accumulator, so time saved at the slower pace
    // cannot trigger early clicks. An unchanged interval keeps it, and so do the rows under 2 s,
    // even where the interval changes.
    const struct {
        float held;
        float interval;
        float accumulator;
        float wantInterval;
        float wantAccumulator;
    } cases[] = {
        {0.7f, 1.0f, 0.3f, 0.5f, 0.3f},     {1.9f, 0.1f, 0.3f, 0.5f, 0.3f},      {2.1f, 0.5f, 0.3f, 0.1f, 0.0f},
        {3.0f, 0.1f, 0.07f, 0.1f, 0.07f},   {4.5f, 0.1f, 0.07f, 0.05f, 0.0f},    {6.5f, 0.05f, 0.04f, 0.02f, 0.0f},
        {8.5f, 0.02f, 0.01f, 0.002f, 0.0f}, {30.0f, 0.002f, 0.5f, 0.002f, 0.5f},
    };
    for (const auto& c : cases) {
        // Copies, because SetRepeatTime writes its results into both variables and the table is
        // constant.
        float accumulator = c.accumulator;
        float interval = c.interval;
        CAreaButton::SetRepeatTime(accumulator, interval, c.held);
        EXPECT_FLOAT_EQ(interval, c.wantInterval) << c.held;
        EXPECT_FLOAT_EQ(accumulator, c.wantAccumulator) << c.held;
    }
}

TEST_F(AreaButton, HooverStartsAfterRestAndStopsOnLeaving) {
    CAreaButton* button = Button();
    SWidgetCalls calls;
    BindAll(*button, calls);
    // The state is set at once, while the callback waits for the pointer to rest.
    m_root->MouseHoover(0, CPoint(15, 15));
    EXPECT_TRUE(button->GetHoover());
    // Twelve frames end at 0.48 s, just short of the delay of half a second.
    Hold(0.48f);
    EXPECT_TRUE(calls.Take().empty());
    Hold(0.12f);
    // 0.52, 0.56 and 0.60 s: once on every frame past the delay.
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"hoover", "hoover", "hoover"}));
    // Leaving calls stop once, and the second that follows brings no further calls.
    m_root->MouseHoover(0, CPoint(700, 500));
    EXPECT_EQ(calls.Take(), std::vector<std::string>{"stop"});
    EXPECT_FALSE(button->GetHoover());
    Hold(1.0f);
    EXPECT_TRUE(calls.Take().empty());
}

TEST_F(AreaButton, LabelTranslatesAndShrinks) {
    CAreaButton* button = Button("missing");
    // Upper-casing belongs to the translation; the text stays as given.
    button->SetLabel("ok", false, true, false);
    EXPECT_EQ(button->GetLabel(), "ok");
    const unsigned size = button->GetFontSize();
    const std::string wide = "A label far wider than the button could ever show";
    button->SetLabel(wide, false, false, true);
    // Shrinking changes the font in use, not the nominal size. The two measurements below
    // therefore compare the text in the button's font with the same text at the unchanged size.
    EXPECT_EQ(button->GetFontSize(), size);
    unsigned width = 0;
    unsigned height = 0;
    CArea2::GetTextSize(wide, width, height, button->GetFont());
    unsigned original = 0;
    button->GetTextSize(wide, original, height, size);
    EXPECT_LT(width, original);
    // Invalid UTF-8 neither crashes nor hangs.
    button->SetLabel(std::string("\xff\xfe\xc3", 3), false, false, true);
    Paint(*button);
}

// --- soft button ---

class AreaButtonSoft : public AreaButton {
public:
    CAreaButtonSoft* Soft(bool fill = false) { return Place(new CAreaButtonSoft(m_root.get(), fill)); }
};

TEST_F(AreaButtonSoft, SizeFramesAndPen) {
    CAreaButtonSoft* soft = Soft();
    EXPECT_EQ(soft->GetMyClassName(), "CAreaButtonSoft");
    EXPECT_EQ(soft->GetWidth(), 100u);
    EXPECT_EQ(soft->GetHeight(), 40u);
    CApp::i_retina = true;
    CAreaButtonSoft retina(nullptr, false);
    EXPECT_EQ(retina.GetWidth(), 200u);
    EXPECT_EQ(retina.GetHeight(), 80u);
    // Reset so that the later calls on the first button run under the setting it was built with.
    CApp::i_retina = false;

    // Each state paints its own frame in the pen colour, alpha kept.
    soft->SetColourPen(CColour8(0, 200, 0, 255));
    COrvelImage frame;
    // The reference comes from the glyph manager at the button's size, with both flags set for on
    // and down. It supplies the alpha, while the colour must come from the pen.
    CToolkitPages::i_glyph_man.GetFrame(frame, 100, 40, true, true);
    soft->SetOn(true);
    soft->SetDown(true);
    const COrvelImage painted = Paint(*soft);
    // A step of 37 does not divide the row of 100, so the samples wander over the columns instead
    // of repeating a few.
    for (unsigned i = 0; i < frame.GetSize(); i += 37) {
        EXPECT_EQ(painted.GetPixel(i).GetAlpha(), frame.GetPixel(i).GetAlpha()) << i;
        // A fully transparent pixel has no visible colour to compare.
        if (frame.GetPixel(i).GetAlpha() != 0) {
            EXPECT_EQ(painted.GetPixel(i).GetGreen(), 200) << i;
        }
    }
    // A resize rebuilds the frames at the new size.
    soft->SetWidthAndHeight(150, 60, false);
    const COrvelImage wide = Paint(*soft);
    CToolkitPages::i_glyph_man.GetFrame(frame, 150, 60, true, true);
    // This column exists only at the new width, and the alpha above 0 shows that the right edge
    // was really drawn.
    EXPECT_EQ(wide.GetPixel(149u, 30u).GetAlpha(), frame.GetPixel(149u, 30u).GetAlpha());
    EXPECT_NE(wide.GetPixel(149u, 30u).GetAlpha(), 0);
}

TEST_F(AreaButtonSoft, LineBreaking) {
    CAreaButtonSoft* soft = Soft();
    TTF_Font* font = soft->GetFont();
    ASSERT_NE(font, nullptr);
    unsigned wideWidth = 0;
    unsigned height = 0;
    const std::string wide = "Extraordinarily";
    CArea2::GetTextSize(wide, wideWidth, height, font);
    const unsigned width = wideWidth - 10 + 8; // the room is 10 narrower than the wide word
    // A word wider than the room is not split but gets a line to itself, and short words around it
    // are gathered up to the room. An empty text still gives one empty line.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a " + wide + " b", {"a", wide, "b"}},
        {wide + " a b", {wide, "a b"}},
        {wide, {wide}},
        {"a b c", {"a b c"}},
        // The blank before the last accepted end stays on the line.
        {"a  " + wide, {"a ", wide}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        // The old entry must vanish, as the function replaces the content of the vector.
        std::vector<std::string> lines = {"stale"};
        unsigned lineHeight = 0;
        CAreaButtonSoft::ConvertStringToLines(lines, c.text, width, lineHeight, font);
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_GT(lineHeight, 0u);
    }
    // A piece exactly as wide as the room is kept on the line, but does not
    // fit for DoesFit.
    soft->SetWidthAndHeight(wideWidth + 8, 40, false);
    EXPECT_FALSE(soft->DoesFit(wide));
    soft->SetWidthAndHeight(wideWidth + 9, 40, false);
    EXPECT_TRUE(soft->DoesFit(wide));
    std::vector<std::string> lines;
    unsigned lineHeight = 0;
    CAreaButtonSoft::ConvertStringToLines(lines, wide + " " + wide, wideWidth + 8, lineHeight, font);
    EXPECT_EQ(lines, (std::vector<std::string>{wide, wide}));
}

TEST_F(AreaButtonSoft, HeightOffset) {
    // The first line moves up by half a line height for each further line: two lines give 20 - 7.5
    // = 12.5, cut to 12, and four give 20 - 22.5 = -2.5, cut to -2. x stays.
    const struct {
        unsigned count;
        int y;
    } cases[] = {{1, 20}, {2, 12}, {3, 5}, {4, -2}};
    for (const auto& c : cases) {
        std::vector<std::string> lines(c.count, "x");
        CPoint point(50, 20);
        CAreaButtonSoft::GetHeightOffset(lines, point, 15);
        EXPECT_EQ(point, CPoint(50, c.y)) << c.count;
    }
}

TEST_F(AreaButtonSoft, LabelColourAndSmallButtons) {
    CAreaButtonSoft* soft = Soft();
    soft->SetColourBrush(CColour8(0, 0, 90, 255));
    // Colours that read on their faces, so the label keeps them: yellow on
    // the dark blue brush, the dark blue on the pressed face.
    soft->SetColourFont(CColour8(250, 250, 0, 255));
    soft->SetLabel("Ok", false, false, false);
    EXPECT_GT(Extent(Paint(*soft), CColour8(250, 250, 0, 255)).GetWidth(), 0);
    // When on, the face takes the pen colour and the label switches from the font colour to the
    // brush colour.
    soft->SetOn(true);
    const COrvelImage on = Paint(*soft);
    EXPECT_EQ(Extent(on, CColour8(250, 250, 0, 255)).GetWidth(), 0);
    EXPECT_GT(Extent(on, CColour8(0, 0, 90, 255)).GetWidth(), 0);
    soft->SetOn(false);
    // Alignment 3 starts the lines at x = 12.
    soft->SetLabelAlignment(3);
    EXPECT_NEAR(Extent(Paint(*soft), CColour8(250, 250, 0, 255)).GetLeft(), 12, 2);
    soft->SetLabelAlignment(0);
    EXPECT_EQ(Extent(Paint(*soft), CColour8(250, 250, 0, 255)).GetWidth(), 0);
    // Alignment 0 has just hidden the label; leaving it would explain the missing text at the
    // small sizes without testing them.
    soft->SetLabelAlignment(2);
    for (const auto& size : {std::pair<unsigned, unsigned>{10, 40}, {100, 10}, {0, 0}}) {
        soft->SetWidthAndHeight(size.first, size.second, false);
        EXPECT_EQ(Extent(Paint(*soft), CColour8(250, 250, 0, 255)).GetWidth(), 0) << size.first;
    }
    // One pixel more than the sizes without a label. What is painted is not compared; the call
    // just has to come through.
    soft->SetWidthAndHeight(11, 11, false);
    Paint(*soft);
}

TEST_F(AreaButtonSoft, IconPlacement) {
    const CColour8 blue(0, 0, 255, 255);
    // The 6 x 6 icon is scaled to the height of 24. Centred it starts at 8 + (84 - 24) / 2 = 38,
    // on the right at 100 - 8 - 24 = 68, on the left at 16. An unknown alignment such as 9 is
    // centred. A restriction of 10 gives 50 - 5 = 45 and 20 - 5 = 15, while 30 exceeds the room
    // and has no effect.
    const struct {
        TIconAlignment alignment;
        int restriction;
        bool retina;
        CRect placed;
    } cases[] = {
        // 100 x 40 less 8 a side: 84 x 24, a square icon 24 x 24.
        {2, -1, false, MakeRect(38, 8, 24, 24)},
        {3, -1, false, MakeRect(38, 8, 24, 24)},
        {0, -1, false, MakeRect(16, 8, 24, 24)},
        {1, -1, false, MakeRect(68, 8, 24, 24)},
        {4, -1, false, MakeRect(68, 8, 24, 24)},
        {9, -1, false, MakeRect(38, 8, 24, 24)},
        {2, 10, false, MakeRect(45, 15, 10, 10)},
        {2, 30, false, MakeRect(38, 8, 24, 24)},
        // 200 x 80 less 16 a side: 168 x 48.
        {2, -1, true, MakeRect(76, 16, 48, 48)},
    };
    for (const auto& c : cases) {
        // Set before Soft, because the button's size of 200 x 80 is fixed when it is built.
        CApp::i_retina = c.retina;
        CAreaButtonSoft* soft = Soft();
        soft->SetIcon(COrvelImage(6, 6, blue));
        soft->SetIconAlignment(c.alignment);
        soft->SetIconHeightRestriction(c.restriction);
        EXPECT_EQ(Extent(Paint(*soft), blue), c.placed) << c.alignment << " " << c.restriction;
        m_root->RemoveArea(soft);
    }
}

// The label reads on the face it lies on: a pressed face in a pen a screen
// chose (red for a bundle in use) as on the plain ones, enabled or not.
TEST_F(AreaButtonSoft, LabelsReadOnTheirFace) {
    const struct {
        CColour8 pen;
        bool on;
        bool enabled;
    } cases[] = {{CColour8(255, 0, 0, 255), true, true},      {CColour8(208, 208, 208, 255), true, true},
                 {CColour8(208, 208, 208, 255), false, true}, {CColour8(255, 0, 0, 255), false, true},
                 {CColour8(208, 208, 208, 255), true, false}, {CColour8(255, 0, 0, 255), true, false}};
    for (const auto& c : cases) {
        CAreaButtonSoft* soft = Soft(true);
        soft->SetColourBrush(CColour8(48, 48, 48, 255));
        soft->SetColourFont(CColour8(166, 166, 166, 255));
        soft->SetColourPen(c.pen);
        soft->OnResize();
        soft->SetOn(c.on);
        soft->SetEnabled(c.enabled);
        soft->SetLabel("8888", false, false, false);
        const COrvelImage painted = Paint(*soft);
        // The second painting differs in the label alone, so it gives the face under each text
        // pixel.
        soft->SetLabel("", false, false, false);
        const COrvelImage bare = Paint(*soft);
        // The strongest text pixel against the face beside it.
        const CRect middle = MakeRect(30, 10, 40, 20);
        // Stays 0 if no text was painted, so a missing label fails as well.
        double strongest = 0.0;
        for (int y = middle.GetTop(); y < middle.GetTop() + middle.GetHeight(); ++y) {
            for (int x = middle.GetLeft(); x < middle.GetLeft() + middle.GetWidth(); ++x) {
                const CColour8 face = CContrast::Seen(bare.GetPixel(CPoint(x, y)), CColour8(48, 48, 48, 255));
                const CColour8 ink = CContrast::Seen(painted.GetPixel(CPoint(x, y)), CColour8(48, 48, 48, 255));
                // Soft glyph edges blend into the face and have little contrast, so the strongest
                // pixel stands for the ink and equal pixels are skipped.
                if (ink != face) {
                    strongest = std::max(strongest, CContrast::Ratio(ink, face));
                }
            }
        }
        EXPECT_GE(strongest, CContrast::c_least_text_ratio) << c.pen.GetUnsigned() << " " << c.on << c.enabled;
        m_root->RemoveArea(soft);
    }
}

TEST_F(AreaButtonSoft, DisabledIsGreyedAndBackgroundFilled) {
    CAreaButtonSoft* soft = Soft(true);
    soft->SetColourBrush(CColour8(1, 2, 3, 255));
    soft->SetIcon(COrvelImage(6, 6, CColour8(0, 0, 255, 255)));
    const COrvelImage enabled = Paint(*soft);
    EXPECT_EQ(enabled.GetPixel(50u, 2u), CColour8(1, 2, 3, 255));
    const unsigned blue = Count(enabled, CColour8(0, 0, 255, 255));
    soft->SetEnabled(false);
    const COrvelImage disabled = Paint(*soft);
    // Greying removes about every second icon pixel: 24 x 24 = 576 become about 288. The tolerance
    // is one row of the icon.
    EXPECT_NEAR(Count(disabled, CColour8(0, 0, 255, 255)), blue / 2.0, 24);
    EXPECT_NE(disabled, enabled);
}

// --- LED button ---

class AreaButtonLed : public AreaButton {};

TEST_F(AreaButtonLed, ImagesFollowTheFlags) {
    // The menu flag wins over the wide one, as the last row shows.
    const struct {
        bool wide;
        bool menu;
        const char* up;
        const char* down;
    } cases[] = {{false, false, "button_up", "button_down"},
                 {true, false, "button_wide_up", "button_wide_down"},
                 {false, true, "button_menu_up", "button_menu_down"},
                 {true, true, "button_menu_up", "button_menu_down"}};
    for (const auto& c : cases) {
        CAreaButtonLed* led = Place(new CAreaButtonLed(m_root.get(), c.wide, c.menu));
        EXPECT_EQ(led->GetMyClassName(), "CAreaButtonLed");
        const COrvelImage up = CToolkitPages::i_skin_man.Get(c.up, 32);
        const COrvelImage down = CToolkitPages::i_skin_man.Get(c.down, 32);
        ASSERT_GT(down.GetWidth(), 0) << c.down;
        EXPECT_EQ(led->GetWidth(), down.GetWidth());
        EXPECT_EQ(led->GetHeight(), down.GetHeight());
        // The picture equals the bare image, without an LED: one appears only after SetOn has been
        // called, whatever the value.
        EXPECT_EQ(Paint(*led), up) << c.up;
        led->SetDown(true);
        EXPECT_EQ(Paint(*led), down) << c.down;
        m_root->RemoveArea(led);
    }
}

TEST_F(AreaButtonLed, LedPlacementAndColour) {
    const COrvelImage off = CToolkitPages::i_skin_man.Get("led_off", 32);
    COrvelImage on = CToolkitPages::i_skin_man.Get("led_on", 32);
    ASSERT_GT(off.GetWidth(), 0);
    // The second argument keeps the image's alpha and replaces just the colour, which gives the
    // expected red LED.
    on.Fill(CColour8(255, 0, 0, 255), true);
    // The LED's top is 30, but 20 on a button lower than 30 pixels; the rows with 29 and 30 mark
    // the limit. Being pressed adds one pixel.
    const struct {
        unsigned height;
        bool down;
        int top;
    } cases[] = {{64, false, 30}, {64, true, 31}, {29, false, 20}, {29, true, 21}, {30, false, 30}};
    for (const auto& c : cases) {
        CAreaButtonLed* led = Place(new CAreaButtonLed(m_root.get(), false, false));
        led->SetWidthAndHeight(64, c.height, false);
        led->SetDown(c.down);
        // Taken before the first SetOn, so it shows the button without an LED and serves as the
        // base for both expected pictures.
        const COrvelImage none = Paint(*led);
        led->SetOn(true);
        COrvelImage expected = none;
        expected.Blend(CPoint(32 - off.GetWidth() / 2, c.top), on);
        EXPECT_EQ(Paint(*led), expected) << c.height << " " << c.down;
        led->SetOn(false);
        expected = none;
        expected.Blend(CPoint(32 - off.GetWidth() / 2, c.top), off);
        EXPECT_EQ(Paint(*led), expected) << c.height << " " << c.down;
        m_root->RemoveArea(led);
    }
    // The red LED keeps the image's alpha.
    const COrvelImage shipped = CToolkitPages::i_skin_man.Get("led_on", 32);
    for (unsigned i = 0; i < on.GetSize(); ++i) {
        ASSERT_EQ(on.GetPixel(i).GetAlpha(), shipped.GetPixel(i).GetAlpha());
    }
}

TEST_F(AreaButtonLed, IconDropsWhenPressedLabelStays) {
    const CColour8 blue(0, 0, 255, 255);
    const CColour8 green(0, 255, 0, 255);
    CAreaButtonLed* led = Place(new CAreaButtonLed(m_root.get(), false, false));
    led->SetIcon(COrvelImage(10, 4, blue));
    // Centred on 32: 32 - 5 = 27 across and 32 - 2 = 30 down. Pressing adds one pixel to the top.
    EXPECT_EQ(Extent(Paint(*led), blue), MakeRect(27, 30, 10, 4));
    led->SetDown(true);
    EXPECT_EQ(Extent(Paint(*led), blue), MakeRect(27, 31, 10, 4));
    // An icon 2 pixels wide or narrower is not drawn.
    led->SetIcon(COrvelImage(2, 4, blue));
    EXPECT_EQ(Extent(Paint(*led), blue).GetWidth(), 0);

    led->SetColourFont(green);
    led->SetLabel("K", false, true);
    EXPECT_EQ(led->GetLabel(), "K");
    // Measured while pressed and again after release; equal extents show that the label, unlike
    // the icon, does not drop.
    const CRect pressed = Extent(Paint(*led), green);
    led->SetDown(false);
    EXPECT_EQ(Extent(Paint(*led), green), pressed);
    EXPECT_GT(pressed.GetWidth(), 0);
}

TEST_F(AreaButtonLed, CallbacksAndDisabledPress) {
    // A disabled LED button still takes the press, goes down and reports it with its mouse button.
    // It also comes up again, but without the up callback.
    for (const bool enabled : {true, false}) {
        CAreaButtonLed* led = Place(new CAreaButtonLed(m_root.get(), false, false));
        SWidgetCalls calls;
        led->SetOnDown(&calls, SWidgetCalls::RecordLedDown);
        led->SetOnUp(&calls, SWidgetCalls::Record<1>);
        led->SetEnabled(enabled);
        bool handled = false;
        Down(0, 15, 15, mbRight, &handled);
        EXPECT_TRUE(handled);
        EXPECT_TRUE(led->GetDown());
        Up(0);
        EXPECT_FALSE(led->GetDown());
        const std::vector<std::string> expected =
            enabled ? std::vector<std::string>{"down", "up"} : std::vector<std::string>{"down"};
        EXPECT_EQ(calls.calls, expected);
        EXPECT_EQ(calls.buttons, std::vector<int>{mbRight});
        m_root->RemoveArea(led);
    }
}

// --- sounds ---

class AreaButtonSound : public CWidgetSoundTest {};

// The soft button is silent on the press and sounds on the release. The LED button is disabled
// here and sounds all the same.
TEST_F(AreaButtonSound, EachButtonSoundsItsOwn) {
    CToolkitPages::i_skin_man.SetSkin(c_test_skin);
    auto* skin = Place(new CAreaButton(m_root.get(), "d", false), 0, 0);
    auto* soft = Place(new CAreaButtonSoft(m_root.get(), false), 0, 100);
    auto* led = Place(new CAreaButtonLed(m_root.get(), false, false), 0, 200);
    led->SetEnabled(false);
    const struct {
        int y;
        std::vector<std::string> down;
        std::vector<std::string> up;
    } cases[] = {
        {5, {"hw_down"}, {"hw_up"}},
        {105, {}, {"positive"}},
        {205, {"hw_down"}, {"hw_up"}},
    };
    for (const auto& c : cases) {
        // The result is dropped on purpose: reading takes away earlier sounds, so the checks below
        // see just those of this row.
        Playing();
        bool handled = false;
        m_root->MouseDown(0, CPoint(5, c.y), mbLeft, handled);
        EXPECT_EQ(Playing(), c.down) << c.y;
        handled = false;
        m_root->MouseUp(0, CPoint(5, c.y), handled);
        EXPECT_EQ(Playing(), c.up) << c.y;
    }
    // A second finger on a pressed toggle sounds nothing more.
    skin->SetBehaviour(1);
    bool handled = false;
    m_root->MouseDown(0, CPoint(5, 5), mbLeft, handled);
    handled = false;
    m_root->MouseDown(1, CPoint(6, 6), mbLeft, handled);
    EXPECT_EQ(Playing(), std::vector<std::string>{"hw_down"});
    // The second finger did toggle the button back off, so its press arrived although it made no
    // sound.
    EXPECT_FALSE(skin->GetOn());
    (void)soft;
}

TEST_F(AreaButtonSound, NoPlayerIsSilentAndHarmless) {
    TestHost().player = nullptr;
    auto* soft = Place(new CAreaButtonSoft(m_root.get(), false));
    auto* led = Place(new CAreaButtonLed(m_root.get(), false, false), 200, 10);
    // The buttons are called directly, once by the key path and once by the mouse path, so a press
    // and a release of both run without a player.
    soft->ClickDown();
    soft->ClickUp();
    bool handled = false;
    led->OnMouseDown(CPoint(), mbLeft, handled);
    led->OnMouseUp(CPoint(), handled);
    EXPECT_TRUE(Playing().empty());
}

} // namespace area_button_test
