// The grand-master strip and the clipboard strip against the real engine
// dashboards and root proxy.

#include "ConsoleTestSupport.h"

#include "gui/toolkit/TextureAdapter.h"

#include "engine/dashboard/DashboardMaster.h"
#include "gui/screens/console/AreaClipboard.h"
#include "gui/screens/console/AreaMaster.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaFader.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardMaster.h"

namespace area_master_test {

// The strip is placed 90 pixels wide at the top left of the console, so 45 is its middle in the
// positions the tests expect. The tests look at three places that have to agree: the engine's
// dashboard, the mirror that m_root holds of it, and the widgets in the strip.
class AreaMaster : public CConsoleTest {
protected:
    CAreaMaster* Master(int height = 700) {
        return Place(new CAreaMaster(m_top.get(), m_root.get()), 0, 0, 90, height);
    }

    // The dimmer byte of a full dimmer after one fixture cycle.
    unsigned Dimmer() {
        // The cycle has to run before the read, because the channel is only looked at after the
        // fixtures have had their turn. Each call therefore moves the fixture clock on by 0.025,
        // so two calls in one test read two different cycles.
        Fixtures().OnClock(0.025);
        return Universes().GetItem(0)->GetChannel(0);
    }
};

TEST_F(AreaMaster, LaysOutTheBlackoutButtonOverATrackFaderShowingFull) {
    CAreaMaster* master = Master();
    CAreaFader* fader = master->GetFader();
    CAreaButtonLed* blackout = master->GetBlackout();
    EXPECT_EQ(fader->GetType(), ftTrack);
    EXPECT_FLOAT_EQ(fader->GetLevelPaint(), 1.0f);
    EXPECT_EQ(blackout->GetLabel(), "B.O.");
    EXPECT_EQ(blackout->GetTop(), 4);
    // 45 is half of the strip's 90. The button's own half is an integer division, so an odd width
    // puts the extra pixel to the right of the middle.
    EXPECT_EQ(blackout->GetLeft(), 45 - static_cast<int>(blackout->GetWidth()) / 2);
    // 606 is what remains of 700 after the 90 above the fader and a margin of 4 below it.
    EXPECT_EQ(fader->GetRect(), RectOf(0, 90, 90, 606));
    // A strip too low for the fader gives it no height instead of a
    // negative one.
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{90, 50}, std::pair{0, 700}}) {
        // The three sizes cover nothing at all, a strip lower than the fader's top, and height
        // without width. At 90x50 the sum is 50 - 94 = -44, which has to become 0; carried into an
        // unsigned height it would turn into a huge number. At 0x700 the height is still 606.
        master->SetRect(RectOf(0, 0, width, height));
        EXPECT_EQ(fader->GetTop(), 90);
        EXPECT_EQ(fader->GetHeight(), static_cast<unsigned>(std::max(0, height - 94))) << width << "x" << height;
        EXPECT_EQ(fader->GetWidth(), static_cast<unsigned>(width));
    }
}

TEST_F(AreaMaster, MovingTheFaderHalvesTheDimmerOutput) {
    CFixture* dimmer = AddAt("Dim1", 0, 1);
    // The fixture is driven at 1.0, so the master's level is what scales the output that the test
    // reads before and after the drag.
    dimmer->SendPipe(this, atDimmer, CArg(1.0f), CArg(1.0f), prLtp);
    const unsigned full = Dimmer();
    // A dark dimmer would make the proportion checked at the end meaningless, so the test stops
    // here if the output is not full. 254 leaves one step for rounding.
    ASSERT_GE(full, 254u);
    CAreaMaster* master = Master();
    CAreaFader* fader = master->GetFader();
    // A drag from the cap to where the cap stands at half.
    const CPoint origin = fader->GetTopLeftAbsolute();
    // The press and the target use the same offset into the cap. The cap then travels exactly from
    // CapTop(1.0f) to CapTop(0.5f); with different offsets the difference would be added to the
    // drag.
    const int grab = 2;
    bool handled = false;
    // The event enters at the top area, which is why the point is built from the fader's absolute
    // origin and not from its place inside the strip.
    m_top->MouseDown(0, CPoint(origin.GetX() + 45, origin.GetY() + fader->CapTop(1.0f) + grab), mbLeft, handled);
    const CPoint half(origin.GetX() + 45, origin.GetY() + fader->CapTop(0.5f) + grab);
    m_top->MouseMove(0, half);
    m_top->MouseUp(0, half, handled);
    const std::vector<std::string> sent = Sent();
    ASSERT_FALSE(sent.empty());
    // Searching with rfind from position 0 can only match at the start of the string, so a result
    // of 0 means "begins with" and anything else gives npos. The recipient and the level index 0
    // are fixed this way while the value is left open. Only the last command is examined, since a
    // drag may send several.
    EXPECT_EQ(sent.back().rfind("level " + std::to_string(static_cast<int>(TCmdRecepient::DashboardMaster)) + " 0 ", 0),
              0u)
        << sent.back();
    // The painted level followed the engine, not the pointer.
    const float level = m_engine->GetDashboardMaster()->GetLevel(dmlIntensity);
    // The cap stands on whole pixels, so the level reached by dragging is near a half but need not
    // be exactly 0.5. The checks after this one use the level the engine really has.
    EXPECT_NEAR(level, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(fader->GetLevelPaint(), level);
    // With full at 255 and a level of 0.5 the product is 127.5, which no byte can hold. The
    // tolerance of 1.5 takes in that rounding and the one in the full reading.
    EXPECT_NEAR(static_cast<float>(Dimmer()), static_cast<float>(full) * level, 1.5f);
}

TEST_F(AreaMaster, BlackoutPressAndReleaseGoToTheEngineAndTheButtonFollowsIt) {
    CAreaMaster* master = Master();
    CAreaButtonLed* blackout = master->GetBlackout();
    const auto recipient = TCmdRecepient::DashboardMaster;
    EXPECT_TRUE(Press(blackout));
    // Sent() hands back what has gone out since the last call, so the list after the release
    // further down holds the release alone. The mirror and the button are looked at after this
    // call, not straight after the press.
    EXPECT_EQ(Sent(), std::vector<std::string>{Down(recipient, 0, true)});
    EXPECT_TRUE(m_root->GetDashboardMaster()->GetDown(dmbBlackout));
    EXPECT_TRUE(blackout->GetDown());
    EXPECT_TRUE(Release(blackout));
    EXPECT_EQ(Sent(), std::vector<std::string>{Down(recipient, 0, false)});
    EXPECT_FALSE(m_engine->GetDashboardMaster()->GetDown(dmbBlackout));
    EXPECT_FALSE(m_root->GetDashboardMaster()->GetDown(dmbBlackout));
    EXPECT_FALSE(blackout->GetDown());
    // Whether the blackout is on after a press and release is left open here. The test only
    // demands that the mirror and the engine give the same answer.
    EXPECT_EQ(m_root->GetDashboardMaster()->GetOn(dmbBlackout), m_engine->GetDashboardMaster()->GetOn(dmbBlackout));

    // Any notice sets the fader silently and the button as the mirror says.
    CCmdItem level(recipient, TCmdCommand::GetLevel);
    // Argument 1 is the index of the level and argument 2 its value. The item is handed straight
    // to the mirror, as if the engine had reported 0.25, so the empty Sent() below proves that
    // setting the fader from a notice does not send the level back.
    level.SetArgument1(CArg(0u));
    level.SetArgument2(CArg(0.25f));
    m_root->GetDashboardMaster()->Receive(level);
    EXPECT_FLOAT_EQ(master->GetFader()->GetLevelPaint(), 0.25f);
    EXPECT_FLOAT_EQ(master->GetFader()->GetLevel(), 0.25f);
    EXPECT_TRUE(Sent().empty());
    // The mirror says "up" since the release above, while the button is forced down before each
    // notice. It has to come up again for every code in the list, because the strip reads the
    // mirror's state and does not pick by code.
    for (unsigned code : {0u, 7u, 99999u}) {
        blackout->SetDown(true);
        master->UpdateObserver(m_root->GetDashboardMaster(), code);
        EXPECT_FALSE(blackout->GetDown()) << code;
    }
    EXPECT_TRUE(Sent().empty());
}

class AreaClipboard : public CConsoleTest {
protected:
    CAreaClipboard* Strip() { return Place(new CAreaClipboard(m_top.get(), m_root.get()), 1830, 0, 90, 700); }
    // Lit when the LED shows red somewhere in the key's paint.
    static bool Lit(CAreaButtonLed* key) {
        // The image starts fully transparent and black, so any red found afterwards was painted by
        // the key itself.
        COrvelImage image(key->GetWidth(), key->GetHeight(), CColour8(0, 0, 0, 0));
        CTextureAdapter view(image);
        key->OnPaint(view);
        for (unsigned i = 0; i < image.GetWidth() * image.GetHeight(); ++i) {
            const CColour8 pixel = image.GetPixel(i);
            // All three channels are needed to tell red from bright. Pure red (255, 0, 0) passes,
            // while white (255, 255, 255) has enough red but fails on green and blue.
            if (pixel.GetRed() > 200 && pixel.GetGreen() < 60 && pixel.GetBlue() < 60) {
                return true;
            }
        }
        return false;
    }
    std::vector<bool> Leds(CAreaClipboard* strip) {
        std::vector<bool> leds;
        // The result follows the enum: Power, Cut, Copy, Paste, Undo, Redo. The lists of six
        // booleans in the tests are read in that order.
        for (unsigned key = 0; key < CAreaClipboard::ckCount; ++key) {
            leds.push_back(Lit(strip->GetKey(static_cast<CAreaClipboard::TClipboardKey>(key))));
        }
        return leds;
    }
};

TEST_F(AreaClipboard, KeysStandAtTheirFixedTopsUnderPower) {
    CAreaClipboard* strip = Strip();
    const char* labels[] = {"Power", "Cut", "Copy", "Paste", "Undo", "Redo"};
    // The tops are indexed by key and not sorted by height: Copy at 95 stands above Cut at 138.
    // From 95 down the keys are 43 apart: 95, 138, 181, 224, 267.
    const int tops[] = {4, 138, 95, 181, 224, 267};
    CAreaButtonLed* power = strip->GetKey(CAreaClipboard::ckPower);
    const int left = 45 - static_cast<int>(power->GetWidth()) / 2;
    for (unsigned key = 0; key < CAreaClipboard::ckCount; ++key) {
        CAreaButtonLed* button = strip->GetKey(static_cast<CAreaClipboard::TClipboardKey>(key));
        EXPECT_EQ(button->GetLabel(), labels[key]);
        EXPECT_EQ(button->GetTop(), tops[key]) << labels[key];
        EXPECT_EQ(button->GetLeft(), left) << labels[key];
        // The children are held in enum order, so a key's enum value is also its index among the
        // areas.
        EXPECT_EQ(strip->GetItemArea(key), button);
    }
    // Neighbours below power do not overlap.
    EXPECT_LE(strip->GetKey(CAreaClipboard::ckCopy)->GetBottom(), 138);
    EXPECT_LE(power->GetBottom(), 95);
    // Keys go elsewhere.
    bool handled = false;
    strip->OnKeyDown('x', handled);
    strip->OnKeyUp('x', handled);
    EXPECT_FALSE(handled);
}

TEST_F(AreaClipboard, EachKeyActsOnPressAndOnlyPowerOnRelease) {
    CAreaClipboard* strip = Strip();
    const auto key = [strip](CAreaClipboard::TClipboardKey k) { return strip->GetKey(k); };
    const auto display = TCmdRecepient::DashboardDisplay;

    Press(key(CAreaClipboard::ckPower));
    // 12 is the number of the power button in the display's commands. It comes back in the notice
    // 712, which is 700 plus this number.
    EXPECT_EQ(Sent(), std::vector<std::string>{Down(display, 12, true)});
    EXPECT_TRUE(m_root->GetDashboardDisplay()->GetDown(ddbPower));
    EXPECT_TRUE(key(CAreaClipboard::ckPower)->GetDown());
    Release(key(CAreaClipboard::ckPower));
    EXPECT_EQ(Sent(), std::vector<std::string>{Down(display, 12, false)});
    EXPECT_FALSE(key(CAreaClipboard::ckPower)->GetDown());

    // Cut, copy and paste go through the event queue, on press only.
    const std::pair<CAreaClipboard::TClipboardKey, int> events[] = {
        {CAreaClipboard::ckCut, 4}, {CAreaClipboard::ckCopy, 5}, {CAreaClipboard::ckPaste, 6}};
    // Each key is paired with the event code it has to queue. The events are collected once after
    // the press and again after the release, so a key that also acted on release would leave a
    // second event behind.
    for (const auto& [k, code] : events) {
        Press(key(k));
        EXPECT_EQ(UserEvents(), std::vector<int>{code});
        Release(key(k));
        EXPECT_TRUE(UserEvents().empty());
        EXPECT_TRUE(Sent().empty());
    }

    // With no history undo does nothing; after a change it takes it back,
    // and redo brings it again.
    ASSERT_FALSE(m_root->CanUndo());
    Press(key(CAreaClipboard::ckUndo));
    Release(key(CAreaClipboard::ckUndo));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Leds(strip), std::vector<bool>({false, false, false, false, false, false}));

    // The macro carries both directions: 0.3 to apply and 1.0 to go back to. The undo item is a
    // copy of the forward one, so the two differ in argument 2 alone.
    CCmdMacro change;
    CCmdItem forward(TCmdRecepient::DashboardMaster, TCmdCommand::SetLevel);
    forward.SetArgument1(CArg(0u));
    forward.SetArgument2(CArg(0.3f));
    CCmdItem back = forward;
    back.SetArgument2(CArg(1.0f));
    change.Add(forward);
    change.AddUndo(back);
    m_root->SendToEngine(change);
    // The result is dropped on purpose. The call is there so that the change has gone through
    // before the LEDs are painted and read.
    Sent();
    // The fifth entry is Undo and the sixth Redo. The light moves from one to the other and back
    // as the single change is undone and redone.
    EXPECT_EQ(Leds(strip), std::vector<bool>({false, false, false, false, true, false}));
    Press(key(CAreaClipboard::ckUndo));
    Sent();
    // The level is back at 1.0 before the key is let go, so undo acts on the press.
    EXPECT_FLOAT_EQ(m_engine->GetDashboardMaster()->GetLevel(dmlIntensity), 1.0f);
    EXPECT_EQ(Leds(strip), std::vector<bool>({false, false, false, false, false, true}));
    Release(key(CAreaClipboard::ckUndo));
    Press(key(CAreaClipboard::ckRedo));
    Sent();
    EXPECT_FLOAT_EQ(m_engine->GetDashboardMaster()->GetLevel(dmlIntensity), 0.3f);
    EXPECT_EQ(Leds(strip), std::vector<bool>({false, false, false, false, true, false}));
}

TEST_F(AreaClipboard, PasteLightsWhileTheClipboardHoldsAnItemAndOtherNoticesAreIgnored) {
    CAreaClipboard* strip = Strip();
    ASSERT_NE(g_clipboard, nullptr);
    // g_clipboard is global and may hold something from earlier, so the test empties it before the
    // first look and again at its end.
    g_clipboard->Clear();
    EXPECT_FALSE(Lit(strip->GetKey(CAreaClipboard::ckPaste)));
    const CPrxClip text;
    g_clipboard->Add(text);
    EXPECT_TRUE(Lit(strip->GetKey(CAreaClipboard::ckPaste)));
    EXPECT_FALSE(Lit(strip->GetKey(CAreaClipboard::ckCut)));
    EXPECT_FALSE(Lit(strip->GetKey(CAreaClipboard::ckCopy)));
    g_clipboard->Clear();
    EXPECT_FALSE(Lit(strip->GetKey(CAreaClipboard::ckPaste)));

    // The display's 712 alone moves power's pressed look; codes outside the
    // ranges read change nothing.
    CAreaButtonLed* power = strip->GetKey(CAreaClipboard::ckPower);
    CPrxDashboardDisplay* display = m_root->GetDashboardDisplay();
    // The mirror says power is up while the button is forced down, so a code that wrongly
    // refreshed it would show. 711 is the direct neighbour of 712.
    for (unsigned code : {38u, 187u, 711u, 800u, 5000u}) {
        power->SetDown(true);
        strip->UpdateObserver(display, code);
        EXPECT_TRUE(power->GetDown()) << code;
    }
    strip->UpdateObserver(display, 712);
    EXPECT_FALSE(power->GetDown());
    g_clipboard->Add(text);
    // The paste LED is forced off while the clipboard still holds an item. A code that makes the
    // strip look again lights it, so the light itself proves the refresh. 699 is the last code
    // tried that does so, and 700 below leaves the LED dark.
    for (unsigned code : {0u, 119u, 600u, 699u}) {
        strip->GetKey(CAreaClipboard::ckPaste)->SetOn(false);
        strip->UpdateObserver(display, code);
        EXPECT_TRUE(Lit(strip->GetKey(CAreaClipboard::ckPaste))) << code;
    }
    strip->GetKey(CAreaClipboard::ckPaste)->SetOn(false);
    strip->UpdateObserver(display, 700);
    EXPECT_FALSE(Lit(strip->GetKey(CAreaClipboard::ckPaste)));
    g_clipboard->Clear();
}

} // namespace area_master_test
