// The tempo area and its beat display, digits, lamps and the one-digit
// display.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/dashboard/DashboardTempo.h"
#include "gui/screens/playback/AreaSegment.h"
#include "gui/screens/playback/AreaTempo.h"
#include "gui/screens/playback/Digit.h"
#include "gui/screens/playback/DisplayBeat.h"
#include "gui/screens/playback/Dot.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaImage.h"
#include "gui/toolkit/ToolkitPages.h"

namespace area_tempo_test {

constexpr TCmdRecepient c_tempo = TCmdRecepient::DashboardTempo;

// The tempo area joins a beat display with a Tempo and a Break key. The operator changes the tempo
// on the display, which sends it to the engine; the engine's beat, MIDI and break states come back
// to lamps and indicators once Settle has run. Some tests drive the engine's tempo directly,
// others call the display's own methods, and the last ones cover the digit, lamp and one-digit
// areas by themselves.
class AreaTempo : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        m_area = Place(new CAreaTempo(m_top.get(), m_root.get()), 3, 900, 128, 100);
        m_area->SetRect(RectOf(3, 900, static_cast<int>(m_area->GetWidth()), static_cast<int>(m_area->GetHeight())));
        Refresh();
    }
    CDashboardTempo& Tempo() { return *m_engine->GetDashboardTempo(); }
    CDisplayBeat* Display() { return m_area->GetDisplay(); }
    // Joins the characters the three digit areas hold, so a test reads the state of the digits and
    // not the painted picture.
    std::string Shown() {
        std::string text;
        for (unsigned i = 0; i < 3; ++i) {
            text += static_cast<char>(Display()->GetDigit(i)->Get());
        }
        return text;
    }
    // Returns the index of the lit lamp, or -1 when all four are dark. It also fails the calling
    // test if a second lamp is lit, so each use checks that the lamps exclude one another.
    int LitDot() {
        int lit = -1;
        for (unsigned i = 0; i < 4; ++i) {
            if (Display()->GetDotArea(i)->Get()) {
                EXPECT_EQ(lit, -1) << "two lamps lit";
                lit = static_cast<int>(i);
            }
        }
        return lit;
    }
    // Reduces the items to recipient, command and first argument, the form that Bpm builds for
    // comparison. It empties the record, so a second call sees only what was sent in between.
    std::vector<std::string> BpmSent() {
        std::vector<std::string> texts;
        for (const SScreenSent& item : Sent()) {
            texts.push_back(std::to_string(item.recipient) + " " + std::to_string(item.command) + " " + item.argument1);
        }
        return texts;
    }
    std::string Bpm(unsigned bpm) {
        return std::to_string(static_cast<int>(c_tempo)) + " " +
               std::to_string(static_cast<int>(TCmdCommand::ccSetBpm)) + " " + std::to_string(bpm);
    }

    CAreaTempo* m_area = nullptr;
};

TEST_F(AreaTempo, BpmText) {
    // Zero means no tempo and shows dashes, and small values are padded with zeros. Four-digit
    // values keep their leading digits and lose the last one: 4321 shows 432.
    for (const auto& [bpm, text] : {std::pair{0u, "---"}, std::pair{7u, "007"}, std::pair{512u, "512"},
                                    std::pair{1000u, "100"}, std::pair{4321u, "432"}}) {
        Display()->SetBpm(bpm);
        EXPECT_EQ(Shown(), text) << bpm;
    }
}

TEST_F(AreaTempo, OperatorChangesSendTheTempoOnce) {
    struct SCase {
        const char* name;
        unsigned start;
        std::function<void()> act;
        unsigned shown;
        bool sends;
    };
    // Drags leave the 30-pixel display at once: the display's own handlers.
    const auto drag = [this](int dx, int dy) {
        bool handled = false;
        const CPoint from(40, 15);
        Display()->OnMouseDown(from, mbLeft, handled);
        EXPECT_TRUE(handled);
        // Stops halfway first, so the drag consists of more than one move, and the result must
        // depend on the distance from the start and not on the sum of the steps.
        Display()->OnMouseMove(CPoint(from.GetX() + dx / 2, from.GetY() + dy / 2));
        Display()->OnMouseMove(CPoint(from.GetX() + dx, from.GetY() + dy));
        Display()->OnMouseUp(CPoint(from.GetX() + dx, from.GetY() + dy), handled);
    };
    // Five pixels of drag change the tempo by one, upwards adding and right or down subtracting:
    // 50 pixels up turn 120 into 130. Results are held between 1 and 512, so 100 pixels down from
    // 3 give 1 and not -17. An action that ends on the value already set sends nothing.
    const std::vector<SCase> cases = {
        {"wheel at the top", 512, [&] { EXPECT_TRUE(Wheel(Display(), 1)); }, 512, false},
        {"wheel down", 512, [&] { EXPECT_TRUE(Wheel(Display(), -2)); }, 510, true},
        {"wheel at the bottom", 1, [&] { EXPECT_TRUE(Wheel(Display(), -5)); }, 1, false},
        {"right click at 119", 119,
         [&] {
             // A right click sets the tempo to 120, whatever it was before.
             EXPECT_TRUE(Press(Display(), mbRight));
             Release(Display());
         },
         120, true},
        {"right click at 120", 120,
         [&] {
             EXPECT_TRUE(Press(Display(), mbRight));
             Release(Display());
         },
         120, false},
        {"50 up", 120, [&] { drag(0, -50); }, 130, true},
        {"50 right", 120, [&] { drag(50, 0); }, 110, true},
        {"50 down", 120, [&] { drag(0, 50); }, 110, true},
        {"100 down from 3", 3, [&] { drag(0, 100); }, 1, true},
        {"back to the start", 120, [&] { drag(0, 0); }, 120, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Display()->SetBpm(c.start);
        Sent();
        c.act();
        EXPECT_EQ(Display()->GetBpm(), c.shown);
        const std::vector<std::string> sent = BpmSent();
        if (c.sends) {
            ASSERT_FALSE(sent.empty());
            // A drag can pass through other tempos on its way, so the last item sent is the one
            // that must match the display.
            EXPECT_EQ(sent.back(), Bpm(c.shown));
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

TEST_F(AreaTempo, DragAngles) {
    // With no movement there is no direction, and the result is defined as 0.
    EXPECT_DOUBLE_EQ(CDisplayBeat::DragAngle(0, 0), 0.0);
    EXPECT_NEAR(CDisplayBeat::DragAngle(10, -10), 45.0, 1e-9);
    // 42.4 pixels at exactly 45 degrees: 120 - 8.49 truncated.
    EXPECT_EQ(CDisplayBeat::DragBpm(120, 30, -30), 111u) << "exactly 45 degrees counts negative";
    // One pixel less to the right puts the drag on the adding side: it is 41.7 pixels long, a
    // fifth of that is 8.3, and 128.3 is cut to 128.
    EXPECT_EQ(CDisplayBeat::DragBpm(120, 29, -30), 128u);
    // 1000 pixels would add 200 and give 700, which is held at 512.
    EXPECT_EQ(CDisplayBeat::DragBpm(500, 0, -1000), 512u);
}

TEST_F(AreaTempo, EchoOfTheOperatorsTempoChangesNothing) {
    Display()->SetBpm(119);
    Press(Display(), mbRight);
    Release(Display());
    // Exactly one item for the click, and reading it leaves the record empty for the check after
    // the echo.
    EXPECT_EQ(BpmSent(), std::vector<std::string>{Bpm(120)});
    // The proxy's echo sets the same value: no refresh, no callback.
    Display()->SetBpm(120);
    // If the echo were sent on again, the display and the engine would keep answering each other.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Display()->GetBpm(), 120u);
}

TEST_F(AreaTempo, BeatLampFollowsThePulse) {
    Tempo().SetOn(dtbTap, false);
    // While the pulse is off, a new beat number must not move the lamp. It takes effect once the
    // pulse is on.
    Tempo().SetBeatNumber(27);
    Settle();
    EXPECT_EQ(LitDot(), 0) << "pulse off: the lamp stays";
    Tempo().SetOn(dtbTap, true);
    Settle();
    // The lamp moves on every eight beat numbers and wraps after four lamps: 27 / 8 gives 3, 32 /
    // 8 gives 4 and wraps to 0, and 16 / 8 gives 2.
    EXPECT_EQ(LitDot(), 3);
    Tempo().SetBeatNumber(32);
    Settle();
    EXPECT_EQ(LitDot(), 0);
    Tempo().SetBeatNumber(16);
    Settle();
    EXPECT_EQ(LitDot(), 2);
    // One past the last lamp is accepted and turns them all off.
    Display()->SetDot(4);
    EXPECT_EQ(LitDot(), -1);
}

TEST_F(AreaTempo, KeysLampsAndIndicators) {
    EXPECT_TRUE(KeyDown(CAreaTempo::c_key_tab));
    EXPECT_TRUE(KeyUp(CAreaTempo::c_key_tab));
    EXPECT_TRUE(KeyDown(CAreaTempo::c_key_pause));
    EXPECT_TRUE(KeyUp(CAreaTempo::c_key_pause));
    EXPECT_FALSE(KeyDown('a'));
    // Tab stands for dashboard button 0 and Pause for button 1, and the refused letter adds
    // nothing to the list.
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{Down(c_tempo, 0, true), Down(c_tempo, 0, false),
                                                     Down(c_tempo, 1, true), Down(c_tempo, 1, false)}));
    Settle();
    Sent();
    Tempo().SetMidi(true);
    Settle();
    EXPECT_TRUE(Display()->GetMidi());
    // The two indicators take turns: one is visible while the other is hidden, depending on
    // whether the tempo comes from MIDI.
    EXPECT_TRUE(Display()->GetIndicatorMidi()->GetVisible());
    EXPECT_FALSE(Display()->GetIndicatorManual()->GetVisible());
    Tempo().SetMidi(false);
    Settle();
    EXPECT_FALSE(Display()->GetIndicatorMidi()->GetVisible());
    EXPECT_TRUE(Display()->GetIndicatorManual()->GetVisible());
    Press(m_area->GetBreak());
    Release(m_area->GetBreak());
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{Down(c_tempo, 1, true), Down(c_tempo, 1, false)}));
    Settle();
    EXPECT_FALSE(m_area->GetTempo()->GetDown());
}

TEST_F(AreaTempo, BreakLampFollowsTheEngineTheTempoLampStaysDark) {
    // Paints a key into an image of its own on opaque black, so that two states can be compared
    // pixel by pixel without naming the lamp's picture.
    const auto face = [](CAreaButtonLed* key) {
        COrvelImage image(key->GetWidth(), key->GetHeight(), CColour8(0, 0, 0, 255));
        CTextureAdapter view(image);
        key->OnPaint(view);
        return image;
    };
    // Both dark faces must be taken before the engine states are switched on, as they are the
    // reference for everything below.
    const COrvelImage breakDark = face(m_area->GetBreak());
    const COrvelImage tempoDark = face(m_area->GetTempo());
    Tempo().SetOn(dtbBreak, true);
    Tempo().SetOn(dtbTap, true);
    Settle();
    EXPECT_FALSE(face(m_area->GetBreak()) == breakDark) << "the Break lamp lights with the engine's break";
    EXPECT_TRUE(face(m_area->GetTempo()) == tempoDark) << "the Tempo lamp never lights";
    Tempo().SetOn(dtbBreak, false);
    Settle();
    EXPECT_TRUE(face(m_area->GetBreak()) == breakDark);
}

TEST_F(AreaTempo, DisabledDisplayLeavesTheWheel) {
    Display()->SetBpm(100);
    Display()->SetEnabled(false);
    // A disabled display refuses the wheel but still accepts a press, though the right click that
    // would normally set 120 leaves 100 in place and sends nothing.
    EXPECT_FALSE(Wheel(Display(), 3));
    EXPECT_TRUE(Press(Display(), mbRight)) << "a press is taken also while disabled";
    Release(Display());
    EXPECT_EQ(Display()->GetBpm(), 100u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AreaTempo, LayoutAndSize) {
    CAreaButtonLed* tempo = m_area->GetTempo();
    CAreaButtonLed* brk = m_area->GetBreak();
    // Built without a parent and never laid out, so its size is the one the area works out from
    // its own parts: the two keys side by side, under the display with a gap of 3.
    CAreaTempo fresh(nullptr, m_root.get());
    EXPECT_EQ(fresh.GetWidth(), tempo->GetWidth() + brk->GetWidth());
    EXPECT_EQ(fresh.GetHeight(), Display()->GetHeight() + brk->GetHeight() + 3);
    // As wide as its picture or wider, the display keeps its full size.
    m_area->SetRect(RectOf(3, 900, 128, static_cast<int>(m_area->GetHeight())));
    EXPECT_EQ(Display()->GetWidth(), Display()->GetPictureWidth());
    EXPECT_EQ(tempo->GetTop(), Display()->GetBottom() + 3);
    EXPECT_EQ(brk->GetLeft(), tempo->GetLeft() + static_cast<int>(tempo->GetWidth()));
    // Digits are 18 wide and follow one another without a gap, so the third starts at 2 + 2 * 18 =
    // 38 and ends at 56. The lamps begin 2 pixels further on, 9 pixels apart, with their lower
    // edges level with the digits at 26.
    EXPECT_EQ(Display()->GetDigit(0)->GetRect(), RectOf(2, 4, 18, 22));
    EXPECT_EQ(Display()->GetDigit(2)->GetLeft(), 38);
    EXPECT_EQ(Display()->GetDotArea(0)->GetRect(), RectOf(58, 4 + 22 - 8, 8, 8));
    EXPECT_EQ(Display()->GetDotArea(1)->GetLeft(), 67);
    EXPECT_EQ(tempo->GetLabel(), "Tempo");
}

// The console's left column is narrower than the display's picture: the
// display shrinks to the area, and every lamp and the indicator stay inside.
TEST_F(AreaTempo, ANarrowAreaKeepsTheWholeDisplayInside) {
    // A picture of 80 pixels or less would not have to shrink, and the loop would prove nothing.
    ASSERT_LT(80u, Display()->GetPictureWidth());
    // The second width is one pixel short of the picture, the smallest amount by which the display
    // has to shrink.
    for (unsigned width : {80u, Display()->GetPictureWidth() - 1}) {
        SCOPED_TRACE(width);
        m_area->SetRect(RectOf(3, 900, static_cast<int>(width), static_cast<int>(m_area->GetHeight())));
        EXPECT_EQ(Display()->GetWidth(), width);
        const int right = static_cast<int>(width);
        for (unsigned i = 0; i < 4; ++i) {
            CArea2* dot = Display()->GetDotArea(i);
            EXPECT_GT(dot->GetWidth(), 0u) << i;
            EXPECT_LE(dot->GetLeft() + static_cast<int>(dot->GetWidth()), right) << i;
        }
        const CArea2* third = Display()->GetDigit(2);
        // Shrinking must keep the parts apart as well as inside: the digits end before the first
        // lamp, and the indicator ends above the last one.
        EXPECT_LE(third->GetLeft() + static_cast<int>(third->GetWidth()), Display()->GetDotArea(0)->GetLeft());
        const CArea2* manual = Display()->GetIndicatorManual();
        EXPECT_LE(manual->GetLeft() + static_cast<int>(manual->GetWidth()), right);
        EXPECT_LE(manual->GetBottom(), Display()->GetDotArea(3)->GetTop());
        EXPECT_LE(Display()->GetDigit(0)->GetBottom(), static_cast<int>(Display()->GetHeight()));
    }
}

TEST_F(AreaTempo, DigitsScaleTheSkinOncePerSize) {
    CDigit* digit = Place(new CDigit(m_top.get()), 500, 10, 22, 28);
    digit->Set('7');
    // Restarts the count of skin requests, so the checks below see just the pictures asked for
    // from here on.
    ForgetSkin();
    for (int i = 0; i < 3; ++i) {
        digit->Invalidate();
        Repaint();
    }
    // Three paints, one request: the digit keeps its scaled picture between paints.
    EXPECT_EQ(SkinAsked("segment7"), 1u);
    // The kept picture fits one size, so a new size has to fetch and scale it again.
    digit->SetRect(RectOf(500, 10, 30, 40));
    digit->Invalidate();
    Repaint();
    EXPECT_EQ(SkinAsked("segment7"), 2u);
    // No Invalidate is needed after Set, because a changed character asks for its own repaint.
    digit->Set(':');
    Repaint();
    EXPECT_EQ(SkinAsked("segment_colon"), 1u);
    EXPECT_EQ(CDigit::SkinName(' '), "segment_off");
    EXPECT_EQ(CDigit::SkinName('a'), "segment_am");
    EXPECT_EQ(CDigit::SkinName('p'), "segment_pm");
    ForgetSkin();
    CDot* dot = Place(new CDot(m_top.get()), 540, 10, 10, 10);
    dot->Set(true);
    Repaint();
    dot->Set(false);
    Repaint();
    // Each lamp state has its own picture, fetched when that state is first painted.
    EXPECT_EQ(SkinAsked("beat_led_on"), 1u);
    EXPECT_EQ(SkinAsked("beat_led_off"), 1u);
}

TEST_F(AreaTempo, ScreenSizeLoadsOnlyOnANewValue) {
    ForgetSkin();
    Display()->SetScreenSize(ssSxga);
    // The display already has this size, so setting it again must not load anything.
    EXPECT_EQ(SkinAsked("area_beat_xga"), 0u);
    Display()->SetScreenSize(ssXgaPlus);
    EXPECT_EQ(SkinAsked("area_beat_xga"), 1u);
    EXPECT_EQ(SkinAsked("segment_bpm_manual_xga"), 1u);
    EXPECT_EQ(SkinAsked("segment_bpm_midi_xga"), 1u);
}

TEST_F(AreaTempo, MissingSkinImagesPaintNothingAndDoNotCrash) {
    // The skin manager is shared by the whole toolkit, so the real skin has to be put back at the
    // end or later tests would paint without pictures.
    CToolkitPages::i_skin_man.SetSkin("no-such-skin-here");
    CDigit* digit = Place(new CDigit(m_top.get()), 600, 10, 22, 28);
    digit->Set('q');
    Repaint();
    // The request shows that the paint really looked for the picture and went on without it.
    EXPECT_EQ(SkinAsked("segmentq"), 1u);
    CToolkitPages::i_skin_man.SetSkin(c_skin);
}

TEST_F(AreaTempo, OneDigitDisplay) {
    for (const bool background : {false, true}) {
        CAreaSegment* segment = Place(new CAreaSegment(m_top.get(), background), 700, 10, 59, 80);
        // Values count from 0 and are shown one higher: a new area shows 1, and Set(8) shows 9.
        EXPECT_EQ(segment->GetDigit()->Get(), '1');
        segment->Set(8);
        EXPECT_EQ(segment->GetDigit()->Get(), '9');
        // Centred in the 59 by 80 area, with 7 pixels left and right and 12 above and below.
        EXPECT_EQ(segment->GetDigit()->GetRect(), RectOf(7, 12, 45, 56));
        // Filled with an unusual colour, so an untouched corner tells that no background was
        // painted.
        COrvelImage image(segment->GetWidth(), segment->GetHeight(), CColour8(1, 2, 3, 255));
        CTextureAdapter view(image);
        segment->OnPaint(view);
        // The skin's background is a dark panel with a grey frame.
        EXPECT_EQ(image.GetPixel(0, 0) != CColour8(1, 2, 3, 255), background);
    }
}

} // namespace area_tempo_test
