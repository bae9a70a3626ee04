// The console display: its layout by width, the one visible screen by the
// engine's window number, buttons and F-keys that only send held-down
// states, and the dialogs the engine opens, against the real engine root
// and root proxy.

#include "ConsoleTestSupport.h"

#include "../app/TestHttpServer.h"
#include "app/UpdateCheck.h"
#include "engine/cue/CueManager.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/playback/DialogDump.h"
#include "gui/screens/tiles/DialogQuery.h"
#include "gui/screens/tiles/DialogQueryLoad.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaImage.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogMessage.h"
#include "gui/toolkit/dialogs/DialogPower.h"
#include "gui/toolkit/dialogs/DialogProgress.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/device/PrxDumper.h"
#include "proxy/device/PrxFileManager.h"
#include "shell/AreaMain.h"

#include <SDL_keycode.h>

#include <cstdlib>

namespace area_display_test {

// Tests the display from both sides: what the proxies report goes in through the helpers below,
// and what the display does is read back from its visible screens, lamps, popups and the commands
// that Sent() returns. Sent() does more than list commands. The engine's answers have taken effect
// once it returns, so a check placed before it sees the state before the answer and a check after
// it sees the result. Display() has to come first in a test that watches for dialogs.
class AreaDisplay : public CConsoleTest {
protected:
    // Placed as the root area places it; adding shows every screen, so the
    // display is told the window as after a rebuild.
    CAreaDisplay* Display(int width = 1800, int height = 756) {
        auto* display = Place(new CAreaDisplay(m_top.get(), m_root.get()), 60, 0, width, height);
        display->UpdateActiveTab(ncWindow);
        return display;
    }
    CPrxDashboardDisplay* Proxy() const { return m_root->GetDashboardDisplay(); }
    static std::string DisplayDown(unsigned button, bool down) {
        return Down(TCmdRecepient::DashboardDisplay, button, down);
    }
    // The screens shown, by window number.
    static std::vector<unsigned> Shown(const CAreaDisplay* display) {
        // The result holds window numbers and not screen indexes. The first screen, for example,
        // belongs to window 6. A list is returned so that a second visible screen shows up as a
        // failure.
        std::vector<unsigned> windows;
        for (unsigned i = 0; i < CAreaDisplay::c_screens; ++i) {
            if (display->GetScreen(i)->GetVisible()) {
                windows.push_back(display->GetScreenWindow(i));
            }
        }
        return windows;
    }
    // Lit when the LED shows red somewhere in the key's paint.
    static bool Lit(CAreaButtonLed* key) {
        // The image starts fully transparent, so a red pixel can only come from the key's own
        // paint.
        COrvelImage image(key->GetWidth(), key->GetHeight(), CColour8(0, 0, 0, 0));
        CTextureAdapter view(image);
        key->OnPaint(view);
        for (unsigned i = 0; i < image.GetWidth() * image.GetHeight(); ++i) {
            const CColour8 pixel = image.GetPixel(i);
            // All three channels are tested: white lettering has enough red but fails on green and
            // blue, and the console grey of 48 fails on red.
            if (pixel.GetRed() > 200 && pixel.GetGreen() < 60 && pixel.GetBlue() < 60) {
                return true;
            }
        }
        return false;
    }
    // Hands the request straight to the display's proxy, as if it had come from the engine. What
    // index and sub mean depends on kind; the table in the rename test shows the combinations.
    void Rename(const std::string& kind, int index, int sub) {
        CCmdItem request(TCmdRecepient::DashboardDisplay, TCmdCommand::ccRename);
        request.SetIndex(index);
        request.SetIndexSub(sub);
        request.SetArgument1(CArg(kind));
        Proxy()->Receive(request);
    }
    // The recipient is taken from the playback itself, so the same helper serves the fader bank
    // and the button bank. The index must name an existing item, because the pointer is used
    // unchecked.
    void Label(CPrxDashboardBank* bank, unsigned index, const std::string& label) {
        CPrxDashboardPlayback* playback = bank->GetItem(index);
        CCmdItem reply(playback->GetRecipient(), TCmdCommand::GetLabel);
        reply.SetIndex(static_cast<int>(index));
        reply.SetArgument1(CArg(label));
        playback->Receive(reply);
    }
    // The command chooses the question, record or load, and the flag says whether it is open.
    void Query(TCmdCommand command, bool flag) {
        CPrxDashboardGrid* grid = m_root->GetDashboardFixture();
        CCmdItem reply(grid->GetRecipient(), command);
        reply.SetArgument1(CArg(flag));
        grid->Receive(reply);
    }
    // Values from 0 up are a position on the progress bar. A negative value ends the loading and
    // takes the dialog away.
    void Progress(float progress) {
        CCmdItem reply(TCmdRecepient::FileManager, TCmdCommand::ccGetProgress);
        reply.SetArgument1(CArg(progress));
        m_root->GetFileManager()->Receive(reply);
    }
    // Index 0 stands for a running recording and -1 for none. The index is set before Notify, so
    // that whoever is notified reads the new value.
    void Dumper(bool active) {
        m_root->GetDumper()->SetRecordingIndex(active ? 0 : -1);
        m_root->GetDumper()->Notify(ncAll);
    }
};

TEST_F(AreaDisplay, CreatesButtonsScreensAndLogoInOrder) {
    CAreaDisplay* display = Display();
    EXPECT_EQ(display->GetMyClassName(), "CAreaDisplay");
    ASSERT_EQ(display->GetCountArea(), CAreaDisplay::c_buttons + CAreaDisplay::c_screens + 1);
    // The child order differs from the button numbers: the eight section buttons, 4 to 11, are
    // added first and the four tab buttons, 0 to 3, after them.
    const unsigned order[] = {4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3};
    for (unsigned i = 0; i < CAreaDisplay::c_buttons; ++i) {
        EXPECT_EQ(display->GetItemArea(i), display->GetButton(order[i])) << i;
    }
    const char* sections[] = {"Status", "Playback", "Matrix", "Memories", "Monitor", "Network", "Patch", "Options"};
    for (unsigned i = 0; i < 8; ++i) {
        EXPECT_EQ(display->GetButton(4 + i)->GetLabel(), sections[i]);
    }
    const struct {
        const char* name;
        unsigned window;
    } screens[] = {
        {"CWindowCuelistManager", 6},
        {"CWindowCuelist", 7},
        {"CWindowCue", 8},
        {"CViewPatch", 23},
        {"CWindowGroup", 2},
        {"CWindowCoreManager", 9},
        {"CWindowActionManager", 10},
        {"CWindowAction", 12},
        {"CWindowActionTimecode", 11},
        {"CWindowOptionsFile", 27},
        {"CWindowPlaybackGridEdit", 15},
        {"CWindowPlayback", 17},
        {"CViewPlaybackRun", 16},
        {"CWindowBank", 14},
        {"CViewLayout", 24},
        {"CViewMatrix", 18},
        {"CWindowPatternManager", 20},
        {"CWindowPattern", 21},
        {"CWindowPalette", 4},
        {"CWindowLayer", 19},
        {"CWindowUniverse", 22},
        {"CWindowOptionsAbout", 28},
        {"CWindowMonitorOutput", 29},
        {"CWindowOptionsComm", 26},
        {"CViewMonitorGpioMain", 30},
        {"CViewMonitorSerial", 31},
        {"CViewMonitorNetwork", 32},
        {"CViewOperator", 0},
        {"CViewOptionsGeneral", 25},
    };
    // The row in the table is the screen index, and the children follow the buttons in the same
    // order. Every screen needs its row, since the loop reads as many rows as there are screens.
    for (unsigned i = 0; i < CAreaDisplay::c_screens; ++i) {
        SCOPED_TRACE(screens[i].name);
        EXPECT_EQ(display->GetItemArea(CAreaDisplay::c_buttons + i), display->GetScreen(i));
        EXPECT_EQ(display->GetScreen(i)->GetMyClassName(), screens[i].name);
        EXPECT_EQ(display->GetScreenWindow(i), screens[i].window);
    }
    // The logo is the last child, after all buttons and screens.
    EXPECT_EQ(display->GetItemArea(CAreaDisplay::c_buttons + CAreaDisplay::c_screens), display->GetLogo());
    // The engine reported Status before the display came.
    EXPECT_EQ(Shown(display), std::vector<unsigned>({0}));
}

// The first table gives the left edges of three groups of four buttons, each button 80 px wide.
// 1599 and 1600 sit on either side of the step at which all three groups move right by 188 px, for
// example the tabs from 200 to 388.
TEST_F(AreaDisplay, ButtonRowsByWidth) {
    const struct {
        int width;
        int tabs;
        int sections;
        int more;
    } fixed[] = {{1300, 200, 551, 900}, {1599, 200, 551, 900}, {1600, 388, 739, 1088}, {1800, 388, 739, 1088}};
    CAreaDisplay* display = Display();
    for (const auto& c : fixed) {
        SCOPED_TRACE(c.width);
        display->SetRect(RectOf(60, 0, c.width, 460));
        const int starts[] = {c.tabs, c.sections, c.more};
        // The first button number of each group: tabs from 0, the first four sections from 4 and
        // the other four from 8.
        const unsigned firsts[] = {0, 4, 8};
        for (unsigned group = 0; group < 3; ++group) {
            for (unsigned i = 0; i < 4; ++i) {
                EXPECT_EQ(display->GetButton(firsts[group] + i)->GetRect(),
                          RectOf(starts[group] + 80 * static_cast<int>(i), 4, 80, 43));
            }
        }
        CAreaImage* logo = display->GetLogo();
        EXPECT_TRUE(logo->GetVisible());
        // Four buttons of 80 px end 320 px after the group starts. At width 1300 that is 900 + 320
        // = 1220, which leaves 80 px, and the logo is centred in them.
        const int options_right = c.more + 320;
        EXPECT_EQ(logo->GetLeft(), options_right + (c.width - options_right - static_cast<int>(logo->GetWidth())) / 2);
    }
    for (int width : {1299, 1024, 600}) {
        SCOPED_TRACE(width);
        display->SetRect(RectOf(60, 0, width, 460));
        EXPECT_FALSE(display->GetLogo()->GetVisible());
        // One row of 14 equal slots from x 10; slot 9 stays empty, and the
        // four tabs share the first five slots.
        const int slot = display->GetButton(4)->GetRect().GetWidth();
        // At width 1024 the row has 1004 px, so a slot is 1004 / 14 = 71 px wide. A tab gets a
        // quarter of five slots, 5 * 1004 / 14 / 4 = 89 px.
        EXPECT_NEAR(slot, (width - 20) / 14, 1);
        EXPECT_NEAR(display->GetButton(0)->GetRect().GetWidth(), 5 * (width - 20) / 14 / 4, 1);
        // 99 marks a position without a button of its own: entry 4 because the four tabs already
        // cover five slots, and entry 9 because that slot is the gap between the two section
        // groups.
        const unsigned slots[] = {0, 1, 2, 3, 99, 4, 5, 6, 7, 99, 8, 9, 10, 11};
        for (unsigned s = 0; s < 14; ++s) {
            if (slots[s] == 99) {
                continue;
            }
            const CRect rect = display->GetButton(slots[s])->GetRect();
            // Tabs are spaced by their own width and the rest by whole slots. At width 1024 the
            // tab at s = 3 starts near 10 + 268 = 278, and the section button at s = 5 near 10 +
            // 358 = 368.
            const int left = s < 4 ? 10 + static_cast<int>(s) * 5 * (width - 20) / 14 / 4
                                   : 10 + static_cast<int>(s) * (width - 20) / 14;
            EXPECT_NEAR(rect.GetLeft(), left, 7) << s;
            EXPECT_EQ(rect.GetTop(), 4);
            EXPECT_EQ(rect.GetHeight(), 43);
        }
        // The left edges above may be off by up to 7 px, so this checks separately that the last
        // tab does not run into the first section button.
        EXPECT_LE(display->GetButton(3)->GetRect().GetRight(), display->GetButton(4)->GetLeft());
    }
    // Below 200 px the layout stays as it was.
    display->SetRect(RectOf(60, 0, 1300, 460));
    // The rectangles of the 1300 px layout are kept to compare with after the display is made 199
    // px wide.
    const CRect before = display->GetButton(11)->GetRect();
    const CRect content = display->GetContentRect();
    display->SetRect(RectOf(60, 0, 199, 300));
    EXPECT_EQ(display->GetButton(11)->GetRect(), before);
    EXPECT_EQ(display->GetContentRect(), content);
    // Still the screen width of the 1300 px layout: the content's 1300 less one pixel on each
    // side.
    EXPECT_EQ(display->GetScreen(0)->GetWidth(), 1298u);
}

TEST_F(AreaDisplay, TheSkinsLogoShowsWholeBesideTheButtonsFrom1300) {
    CAreaDisplay* display = Display();
    CAreaImage* logo = display->GetLogo();
    const COrvelImage skin = CToolkitPages::i_skin_man.Get("logo", 32);
    // Without this check an empty skin picture would match an empty logo, and the comparisons
    // below would pass with nothing to show.
    ASSERT_GT(skin.GetWidth(), 0u);
    EXPECT_EQ(logo->GetPicture(), skin);
    // Equal sizes mean that the area neither crops nor scales the picture.
    EXPECT_EQ(logo->GetWidth(), skin.GetWidth());
    EXPECT_EQ(logo->GetHeight(), skin.GetHeight());
    // The widths are the two ends of both wide layouts, 1300 to 1599 and from 1600 on, where the
    // room beside the buttons changes.
    for (int width : {1300, 1599, 1600, 1800}) {
        SCOPED_TRACE(width);
        display->SetRect(RectOf(60, 0, width, 460));
        EXPECT_TRUE(logo->GetVisible());
        // Between Options and the right edge, within the button row.
        const CRect options = display->GetButton(11)->GetRect();
        EXPECT_GE(logo->GetLeft(), options.GetRight());
        // Child positions count from the display's own left edge, so the right limit is the plain
        // width without the 60 px at which the display is placed.
        EXPECT_LE(logo->GetLeft() + static_cast<int>(logo->GetWidth()), width);
        EXPECT_GE(logo->GetTop(), options.GetTop());
        EXPECT_LE(logo->GetBottom(), options.GetBottom());
    }
    for (int width : {1299, 904}) {
        display->SetRect(RectOf(60, 0, width, 460));
        EXPECT_FALSE(logo->GetVisible()) << width;
    }
}

TEST_F(AreaDisplay, ScreensGetTheContentShrunkByOneOverABlackFrame) {
    CAreaDisplay* display = Display(1800, 756);
    // The buttons end at 4 + 43 = 47 and the content starts at 57. With 10 px left free at the
    // bottom its height is 756 - 57 - 10 = 689.
    EXPECT_EQ(display->GetContentRect(), RectOf(0, 57, 1800, 756 - 57 - 10));
    for (unsigned i = 0; i < CAreaDisplay::c_screens; ++i) {
        // One pixel less on each side gives 58 for the top, 1798 for the width and 687 for the
        // height. Hidden screens have to be laid out too, so all of them are checked.
        EXPECT_EQ(display->GetScreen(i)->GetRect(), RectOf(1, 58, 1798, 756 - 57 - 10 - 2)) << i;
    }
    const COrvelImage& frame = display->GetFrameImage();
    ASSERT_EQ(frame.GetWidth(), 1800u);
    ASSERT_EQ(frame.GetHeight(), 689u);
    EXPECT_EQ(frame.GetPixel(900, 300), CColour8(0, 0, 0, 255));

    // The display's own paint: grey band and corners, black content.
    COrvelImage image(1800, 756, CColour8(1, 2, 3, 255));
    CTextureAdapter view(image);
    display->OnPaint(view);
    // The image was filled with 1, 2, 3 beforehand, so a spot the display leaves unpainted would
    // be noticed. The point 5,5 lies above the content, and 900,400 lies inside it.
    EXPECT_EQ(image.GetPixel(5, 5), CColour8(48, 48, 48, 255));
    EXPECT_EQ(image.GetPixel(900, 400), CColour8(0, 0, 0, 255));
    // The children paint on the console grey.
    EXPECT_EQ(display->GetColourBrush(), CColour8(48, 48, 48, 255));
}

TEST_F(AreaDisplay, ExactlyTheScreenOfTheEnginesWindowIsVisible) {
    CAreaDisplay* display = Display();
    Sent();
    // The range runs past the highest screen window, 32, to cover numbers that have no screen.
    // Those, and the gaps 1, 3, 5 and 13, must hide the previous screen and not leave it standing.
    for (unsigned window = 0; window <= 35; ++window) {
        SCOPED_TRACE(window);
        Proxy()->AddWindow(static_cast<TDashDisplayWindow>(window));
        Sent();
        // Makes sure the proxy really holds the new number before the screens are judged by it.
        ASSERT_EQ(static_cast<unsigned>(Proxy()->GetWindow()), window);
        const bool none = window == 1 || window == 3 || window == 5 || window == 13 || window >= 33;
        EXPECT_EQ(Shown(display), none ? std::vector<unsigned>() : std::vector<unsigned>({window}));
        if (!none) {
            EXPECT_TRUE(display->GetScreenOfWindow(window)->GetVisible());
        }
    }
    // A hidden display hides all.
    Proxy()->AddWindow(ddwBank);
    Sent();
    display->SetVisible(false);
    // The screens are worked out again in UpdateActiveTab, so it is called after each change of
    // the display's visibility.
    display->UpdateActiveTab(ncWindow);
    EXPECT_TRUE(Shown(display).empty());
    display->SetVisible(true);
    display->UpdateActiveTab(ncWindow);
    EXPECT_EQ(Shown(display), std::vector<unsigned>({14}));
}

TEST_F(AreaDisplay, NothingShowsBeforeTheEnginesFirstReportAndARebuildShowsAtOnce) {
    // A root the engine never reported to: window 33.
    CProxyLantara silent(m_engine.get());
    auto* display = Place(new CAreaDisplay(m_top.get(), &silent), 60, 0, 1800, 756);
    display->UpdateActiveTab(ncWindow);
    EXPECT_TRUE(Shown(display).empty());
    // The display was built on the silent root, which is a local object, while the top area
    // belongs to the fixture. Removing the display here keeps it from outliving the root it points
    // to.
    m_top->RemoveArea(display);

    // Adding the display shows the current window's screen alone: the
    // others are not laid out for nothing. UpdateResolution keeps it.
    Proxy()->AddWindow(ddwMatrixView);
    Sent();
    CAreaMain main(nullptr, 1920, 1080, m_root.get());
    // The main area is checked straight after construction, with no UpdateActiveTab call from the
    // test, because the screen must be right as soon as the display is added.
    EXPECT_EQ(Shown(main.GetDisplay()), std::vector<unsigned>({18}));
    main.UpdateResolution();
    EXPECT_EQ(Shown(main.GetDisplay()), std::vector<unsigned>({18}));
}

TEST_F(AreaDisplay, KeysAndButtonsOnlySendHeldDownStates) {
    CAreaDisplay* display = Display();
    // Takes away the commands collected so far, so that the comparisons below see only what the
    // keys send.
    Sent();
    for (unsigned n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        bool handled = false;
        // F1 to F12 have consecutive key codes in SDL, and F(n+1) stands for button n: F1 is the
        // first tab and F5 the Status button.
        display->OnKeyDown(SDLK_F1 + static_cast<int>(n), handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(Sent(), std::vector<std::string>({DisplayDown(n, true)}));
        handled = false;
        display->OnKeyUp(SDLK_F1 + static_cast<int>(n), handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(Sent(), std::vector<std::string>({DisplayDown(n, false)}));
    }
    // Keys outside F1 to F12, among them the code directly below F1. They must stay unhandled, so
    // that others can still use them, and must send nothing.
    for (int key : {static_cast<int>(SDLK_F13), static_cast<int>(SDLK_F1) - 1, static_cast<int>('a'), 13}) {
        bool handled = false;
        display->OnKeyDown(key, handled);
        display->OnKeyUp(key, handled);
        EXPECT_FALSE(handled);
    }
    EXPECT_TRUE(Sent().empty());

    // Back to Status, then a press of Playback: nothing lights until the
    // engine reports; then the lamp, the pressed look and the screen follow.
    bool handled = false;
    // F5 is button 4, Status. Pressing and releasing it undoes the section changes made by the
    // loop, and the Sent() after it lets the engine's answer arrive.
    display->OnKeyDown(SDLK_F5, handled);
    display->OnKeyUp(SDLK_F5, handled);
    Sent();
    CAreaButtonLed* playback = display->GetButton(ddbPlayback);
    ASSERT_FALSE(Lit(playback));
    EXPECT_TRUE(Press(playback));
    // The press has been sent but not yet answered, so the old section must still be lit. The
    // Sent() below brings the answer, and the same checks then turn round.
    EXPECT_FALSE(Lit(playback));
    EXPECT_TRUE(Lit(display->GetButton(ddbStatus)));
    EXPECT_EQ(Sent(), std::vector<std::string>({DisplayDown(ddbPlayback, true)}));
    EXPECT_TRUE(Lit(playback));
    EXPECT_FALSE(Lit(display->GetButton(ddbStatus)));
    EXPECT_TRUE(playback->GetDown());
    EXPECT_EQ(Shown(display), std::vector<unsigned>({14}));
    Release(playback);
    EXPECT_EQ(Sent(), std::vector<std::string>({DisplayDown(ddbPlayback, false)}));
    // The pressed look and the lamp are separate: releasing ends the pressed look, while the lamp
    // stays on because the section is still selected.
    EXPECT_FALSE(playback->GetDown());
    EXPECT_TRUE(Lit(playback));

    // The engine's own held-down state moves the pressed look.
    Proxy()->SetDown(ddbMatrix, true);
    Sent();
    EXPECT_TRUE(display->GetButton(ddbMatrix)->GetDown());
    Proxy()->SetDown(ddbMatrix, false);
    Sent();
    EXPECT_FALSE(display->GetButton(ddbMatrix)->GetDown());
}

TEST_F(AreaDisplay, TabButtonsShowTheTranslatedTabNamesAndNoTabDisables) {
    CAreaDisplay* display = Display();
    const struct {
        TDashDisplayButton section;
        const char* tabs[4];
    } cases[] = {
        {ddbStatus, {"Groups", "Fixtures", "Palettes", ""}},         {ddbPlayback, {"Bank", "", "", ""}},
        {ddbMatrix, {"Overview", "Layer", "Pattern", "Layout"}},     {ddbMemories, {"Cuelist", "", "", "Action"}},
        {ddbOptions, {"General", "Communication", "File", "About"}},
    };
    // An empty name in the table means that the section has no such tab. Memories shows that gaps
    // can lie in the middle: tabs 0 and 3 exist, 1 and 2 do not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // Down followed by up selects the section as a click would, and leaves no button held for
        // the next case.
        Proxy()->SetDown(c.section, true);
        Proxy()->SetDown(c.section, false);
        Sent();
        for (unsigned tab = 0; tab < 4; ++tab) {
            EXPECT_EQ(display->GetButton(tab)->GetLabel(), c.tabs[tab]) << tab;
            // An unused tab button stays in its place with an empty label and is only disabled.
            EXPECT_EQ(display->GetButton(tab)->GetEnabled(), std::string(c.tabs[tab]).size() > 0) << tab;
        }
    }
    // Tab codes beyond the four tab buttons are ignored.
    display->UpdateActiveTab(804);
    display->UpdateActiveTab(899);
    display->UpdateActiveTab(ncButtonPressedBase + 40);
    display->UpdateActiveTab(12345);
}

// A click on a tab button without a tab leaves nothing latched: the next
// click on a real tab opens its page at once, and only the selected tab is
// drawn pressed.
TEST_F(AreaDisplay, ATabButtonWithoutATabLatchesNothing) {
    CAreaDisplay* display = Display();
    // Sent() follows each half of the click, so the press has been answered before the release is
    // made, as with a real, slower click.
    const auto click = [this](CAreaButtonLed* button) {
        Press(button);
        Sent();
        Release(button);
        Sent();
    };
    // Collects every button drawn as held down, so one that got stuck is named in the failure.
    const auto pressed = [display] {
        std::vector<unsigned> down;
        for (unsigned button = 0; button < CAreaDisplay::c_buttons; ++button) {
            if (display->GetButton(button)->GetDown()) {
                down.push_back(button);
            }
        }
        return down;
    };
    // Each row has a section, a tab button that is empty there, a tab that exists, and the window
    // that tab opens. The empty one is clicked first, since a press left latched would disturb the
    // click after it.
    const struct {
        TDashDisplayButton section;
        TDashDisplayButton unused;
        TDashDisplayButton real;
        unsigned window;
    } cases[] = {
        {ddbStatus, ddbTab3, ddbTab2, ddwOperatorView},
        {ddbMemories, ddbTab1, ddbTab0, ddwCuelistManager},
        {ddbMemories, ddbTab2, ddbTab3, ddwActionManager},
        {ddbPatch, ddbTab3, ddbTab0, ddwUniverse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << " " << c.unused);
        click(display->GetButton(c.section));
        // Taken after the section click, to show that the click on the empty tab changes no
        // screen.
        const std::vector<unsigned> shown = Shown(display);
        click(display->GetButton(c.unused));
        EXPECT_EQ(pressed(), std::vector<unsigned>{});
        EXPECT_EQ(Shown(display), shown);
        EXPECT_FALSE(Proxy()->GetDown(c.unused));
        // The state of the real tab is read before its click, so the comparison shows that one
        // click was enough to change it.
        const bool before = Proxy()->GetOn(c.real);
        click(display->GetButton(c.real));
        EXPECT_NE(Proxy()->GetOn(c.real), before);
        EXPECT_EQ(Shown(display), std::vector<unsigned>{c.window});
        EXPECT_EQ(pressed(), std::vector<unsigned>{});
    }
}

TEST_F(AreaDisplay, HoldingPowerShowsThePowerDialogAsAChild) {
    CAreaDisplay* display = Display(1800, 756);
    Proxy()->SetDown(ddbPower, true);
    Sent();
    CArea2* power = display->GetPowerDialog();
    ASSERT_NE(power, nullptr);
    EXPECT_NE(dynamic_cast<CDialogPower*>(power), nullptr);
    EXPECT_GE(display->IndexOf(power), 0);
    // The power dialog is an ordinary child and does not take the popup's place, so GetPopup stays
    // null while it is open.
    EXPECT_EQ(display->GetPopup(), nullptr);
    // Centred in the display: (1800 - 1096) / 2 = 352 and (756 - 548) / 2 = 104.
    EXPECT_EQ(power->GetRect(), RectOf(352, 104, 1096, 548));
    // Another report while held keeps the one dialog.
    display->UpdateActiveTab(ncButtonPressedBase + static_cast<unsigned>(ddbPower));
    EXPECT_EQ(display->GetPowerDialog(), power);
    Proxy()->SetDown(ddbPower, false);
    Sent();
    EXPECT_EQ(display->GetPowerDialog(), nullptr);
    // The child count is back to buttons, screens and logo, so the dialog was really removed and
    // not just hidden.
    EXPECT_EQ(display->GetCountArea(), CAreaDisplay::c_buttons + CAreaDisplay::c_screens + 1);
}

TEST_F(AreaDisplay, LoadProgressShowsTheLoadingDialog) {
    CAreaDisplay* display = Display(1800, 756);
    // Zero is already a valid position, so the dialog opens at the very start of a load.
    Progress(0.0f);
    CDialogProgress* dialog = display->GetProgressDialog();
    ASSERT_NE(dialog, nullptr);
    // Half the display in each direction and centred: 900 by 378, placed at 450 and 189.
    EXPECT_EQ(dialog->GetRect(), RectOf(450, 189, 900, 378));
    EXPECT_GE(display->IndexOf(dialog), 0);
    EXPECT_EQ(display->GetPopup(), nullptr);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "LOADING SHOWFILE");
    EXPECT_FLOAT_EQ(dialog->GetProgressBar()->GetPosition(), 0.0f);
    Progress(0.5f);
    // A later report moves the bar in the dialog that is already open; a new dialog for each step
    // would fail here.
    EXPECT_EQ(display->GetProgressDialog(), dialog);
    EXPECT_FLOAT_EQ(dialog->GetProgressBar()->GetPosition(), 0.5f);
    // Other file-manager codes leave it.
    m_root->GetFileManager()->Notify(ncAll);
    EXPECT_EQ(display->GetProgressDialog(), dialog);
    Progress(-1.0f);
    EXPECT_EQ(display->GetProgressDialog(), nullptr);
    EXPECT_EQ(display->IndexOf(dialog), -1);
}

TEST_F(AreaDisplay, TheDumperOpensAndRemovesTheDumpDialog) {
    CAreaDisplay* display = Display(1800, 756);
    EXPECT_EQ(display->GetDumpDialog(), nullptr);
    // The second round shows that closing leaves nothing behind that would stop the dialog from
    // opening again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Dumper(true);
        CArea2* dump = display->GetDumpDialog();
        ASSERT_NE(dump, nullptr);
        EXPECT_NE(dynamic_cast<CDialogDump*>(dump), nullptr);
        EXPECT_EQ(display->GetPopup(), dump);
        EXPECT_EQ(dump->GetWidth(), 600u);
        // A repeated report of the same recording must keep the dialog and not replace it.
        Dumper(true);
        EXPECT_EQ(display->GetDumpDialog(), dump);
        Dumper(false);
        EXPECT_EQ(display->GetDumpDialog(), nullptr);
        EXPECT_EQ(display->GetPopup(), nullptr);
    }
}

// Both questions are shown as the display's popup. The first is closed again before the second
// opens, so each popup check can only mean its own question.
TEST_F(AreaDisplay, GridFlagsOpenAndRemoveTheQuestions) {
    CAreaDisplay* display = Display();
    Query(TCmdCommand::ccGetQueryRecord, true);
    ASSERT_NE(display->GetRecordQuestion(), nullptr);
    EXPECT_NE(dynamic_cast<CDialogQuery*>(display->GetRecordQuestion()), nullptr);
    EXPECT_EQ(display->GetPopup(), display->GetRecordQuestion());
    Query(TCmdCommand::ccGetQueryRecord, false);
    EXPECT_EQ(display->GetRecordQuestion(), nullptr);
    EXPECT_EQ(display->GetPopup(), nullptr);
    Query(TCmdCommand::ccGetQueryLoad, true);
    ASSERT_NE(display->GetLoadQuestion(), nullptr);
    EXPECT_NE(dynamic_cast<CDialogQueryLoad*>(display->GetLoadQuestion()), nullptr);
    EXPECT_EQ(display->GetPopup(), display->GetLoadQuestion());
    Query(TCmdCommand::ccGetQueryLoad, false);
    EXPECT_EQ(display->GetLoadQuestion(), nullptr);
    EXPECT_EQ(display->GetPopup(), nullptr);
}

TEST_F(AreaDisplay, RenameRequestsOpenTheRenameDialogForWhatExists) {
    // This cuelist is what the labels below have to match. They are spelled "show" and "SHOW", so
    // the match must ignore case, while "missing" finds nothing.
    m_engine->GetCueManager()->Add("Show", -1, false);
    Settle();
    // The rename cases need a second button playback and a first fader playback. Settle runs
    // inside the loop, so that the count is read after the engine has dealt with the Add.
    while (m_root->GetPlaybackManager()->GetCount(ptButton) < 2) {
        m_root->GetPlaybackManager()->Add(ptButton);
        Settle();
    }
    while (m_root->GetPlaybackManager()->GetCount(ptFader) < 1) {
        m_root->GetPlaybackManager()->Add(ptFader);
        Settle();
    }
    CAreaDisplay* display = Display();
    Label(m_root->GetDashboardBankFader(), 2, "show");
    Label(m_root->GetDashboardBankButton(), 3, "SHOW");
    Label(m_root->GetDashboardBankFader(), 4, "missing");
    // For "playback" an index of 1 means the fader bank, 0 or less the button bank, and sub is the
    // place in it. For "bank" a positive index counts faders from 1 and a negative one buttons, so
    // -2 is the second button and 0 is nothing. Places without a matching cuelist and unknown
    // kinds open no dialog.
    const struct {
        const char* kind;
        int index;
        int sub;
        bool opens;
    } cases[] = {
        {"playback", 1, 2, true},  {"playback", 0, 3, true},   {"playback", -5, 3, true},  {"playback", 1, 3, false},
        {"playback", 1, 4, false}, {"playback", 1, 99, false}, {"playback", 1, -1, false}, {"bank", -2, 0, true},
        {"bank", 1, 0, true},      {"bank", 0, 0, false},      {"bank", -40, 0, false},    {"bank", 40, 0, false},
        {"cue", 1, 2, false},      {"", 1, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.index) + " " + std::to_string(c.sub));
        Rename(c.kind, c.index, c.sub);
        EXPECT_EQ(display->GetRenameDialog() != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(display->GetPopup(), display->GetRenameDialog());
            EXPECT_EQ(display->GetPopup()->GetMyClassName(), "CDialogRename");
            // Closing the popup must also clear the rename pointer. It leaves the display without
            // a dialog for the next row, where one left open would hide a wrong result.
            display->ClosePopup();
            EXPECT_EQ(display->GetRenameDialog(), nullptr);
        }
        EXPECT_EQ(display->GetPopup(), nullptr);
    }

    // A dump dialog replacing an open rename dialog makes the display forget
    // it, and the next request opens a new one.
    Rename("bank", -2, 0);
    ASSERT_NE(display->GetRenameDialog(), nullptr);
    // There is one popup at a time, so the dump dialog pushes the rename dialog out without
    // ClosePopup being called. The display must drop its pointer on this path too.
    Dumper(true);
    EXPECT_EQ(display->GetRenameDialog(), nullptr);
    EXPECT_EQ(display->GetPopup(), display->GetDumpDialog());
    Dumper(false);
    Rename("bank", -2, 0);
    ASSERT_NE(display->GetRenameDialog(), nullptr);
    EXPECT_EQ(display->GetPopup(), display->GetRenameDialog());
}

TEST_F(AreaDisplay, DimmingCoversOnlyTheRoundedContentArea) {
    CAreaDisplay* display = Display(1300, 460);
    // The surface is larger than the display, which covers x 60 to 1360, so pixels outside the
    // display can be checked as well. The software renderer draws into this memory and needs no
    // window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1500, 500, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 200, 200, 255));
    auto pixel = [surface](int x, int y) {
        Uint8 r = 0, g = 0, b = 0, a = 0;
        // Stepping by the surface width fits this format: a pixel takes 32 bits, so a row has no
        // padding.
        SDL_GetRGBA(static_cast<Uint32*>(surface->pixels)[y * surface->w + x], surface->format, &r, &g, &b, &a);
        return static_cast<int>(r);
    };
    // Nothing without a popup.
    display->DimBackground(renderer, RectOf(60, 0, 1300, 460));
    // SDL may hold drawing commands back. Presenting carries them out before the surface is read.
    SDL_RenderPresent(renderer);
    EXPECT_EQ(pixel(700, 300), 200);
    Dumper(true);
    ASSERT_NE(display->GetPopup(), nullptr);
    display->GetPopup()->SetPopupBackgroundAlpha(128);
    display->DimBackground(renderer, RectOf(60, 0, 1300, 460));
    SDL_RenderPresent(renderer);
    // Black at alpha 128 leaves 127 / 255 of the grey: 200 * 127 / 255 = 99, with 2 allowed for
    // rounding. The point lies below the button row and inside the content.
    EXPECT_NEAR(pixel(700, 300), 200 * 127 / 255, 2) << "content";
    EXPECT_EQ(pixel(700, 20), 200) << "button row";
    EXPECT_EQ(pixel(30, 300), 200) << "left of the display";
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Adds what an update check depends on: the running application, the option that allows the check
// and the address to ask. The application and the address are process-wide, so TearDown puts the
// first back and removes the second for the tests that follow.
class AreaDisplayUpdate : public AreaDisplay {
protected:
    void SetUp() override {
        AreaDisplay::SetUp();
        // The old value is kept for TearDown. The records served below name LantaraPro, to go with
        // the application set here.
        m_application = CApp::i_application;
        CApp::i_application = apLantaraPro;
    }
    void TearDown() override {
        unsetenv(CUpdateCheck::c_url_variable);
        CApp::i_application = m_application;
        AreaDisplay::TearDown();
    }
    // Sets the option the way an engine reply does, through Receive, and confirms that the proxy
    // took it. The assertion returns only from this helper, not from the test that calls it.
    void CheckUpdates(bool on) {
        CCmdItem reply(TCmdRecepient::Options, TCmdCommand::ccGetCheckUpdates);
        reply.SetArgument1(CArg(on));
        m_root->GetOptions()->Receive(reply);
        ASSERT_EQ(m_root->GetOptions()->GetCheckUpdates(), on);
    }
    TApplication m_application = apUnknown;
};

// The update check's reader keeps only web addresses: any other announced
// address leaves the line without address and link, so a press opens nothing.
TEST_F(AreaDisplayUpdate, ANewerVersionOpensTheMessageWithItsAddressAsLink) {
    const struct {
        const char* announced;
        const char* kept;
    } cases[] = {{"https://example.invalid/pro.deb", "https://example.invalid/pro.deb"},
                 {"file:///etc/passwd", ""},
                 {"javascript:x", ""},
                 {"-rf", ""}};
    for (const auto& c : cases) {
        const std::string address = c.announced;
        const std::string kept = c.kept;
        SCOPED_TRACE(address);
        // The fields are split by bars: the name, three version numbers and the address. 99, 1 and
        // 2 appear in the message as 99.1.2.
        const std::string record = std::string("LantaraPro|99|1|2|") + address + "|\n";
        CTestHttpServer server([record](CTestHttpServer&, int socket, const std::string&) {
            CTestHttpServer::SendAll(socket, CTestHttpServer::Reply(record));
        });
        // The check reads its address from this variable, so it must be set before CheckForUpdate.
        // Each case has its own server and therefore sets it again.
        setenv(CUpdateCheck::c_url_variable, server.GetUrl().c_str(), 1);
        CAreaDisplay* display = Display();
        CheckUpdates(true);
        display->CheckForUpdate();
        auto* message = dynamic_cast<CDialogMessage*>(display->GetPopup());
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetCaptionBar()->GetLabel(), "CHECK FOR UPDATES");
        EXPECT_EQ(message->GetFirstLine()->GetLabel(), "New version available (99.1.2).");
        // With a rejected address the sentence simply ends after "from ", because kept is empty.
        EXPECT_EQ(message->GetSecondLine()->GetLabel(), "Please download it from " + kept);
        EXPECT_EQ(message->GetLink2(), kept);
        // A press on the line hands the address to the platform, which
        // opens only web addresses.
        bool handled = false;
        // The middle of the line is an absolute position, while the handler expects one relative
        // to the message, so the message's own corner is subtracted.
        message->OnMouseDown(Middle(message->GetSecondLine()) - message->GetTopLeftAbsolute(), mbLeft, handled);
        // Takes the display away together with its open message, so the next case starts with a
        // new display and no popup.
        m_top->RemoveArea(display);
    }
}

TEST_F(AreaDisplayUpdate, WithTheOptionOffOrNoNewerVersionNothingOpens) {
    CTestHttpServer server([](CTestHttpServer&, int socket, const std::string&) {
        CTestHttpServer::SendAll(socket, CTestHttpServer::Reply("LantaraPro|0|0|1|https://example.invalid/a|\n"));
    });
    setenv(CUpdateCheck::c_url_variable, server.GetUrl().c_str(), 1);
    CAreaDisplay* display = Display();
    // With the option off, neither the main area nor the display may contact the server. The empty
    // request list proves that, where a missing popup alone would not.
    CheckUpdates(false);
    CAreaMain main(nullptr, 1280, 800, m_root.get());
    main.CheckForUpdate();
    display->CheckForUpdate();
    EXPECT_TRUE(server.GetRequests().empty());
    CheckUpdates(true);
    display->CheckForUpdate();
    // Exactly one request shows that the server was asked this time, so the missing popup comes
    // from its answer, version 0.0.1, and not from a check that never ran.
    EXPECT_EQ(server.GetRequests().size(), 1u);
    EXPECT_EQ(display->GetPopup(), nullptr);
}

} // namespace area_display_test
