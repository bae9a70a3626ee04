// The communication options window: its four page buttons and the page it
// shows, against the real root proxy.

#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/options/WindowOptionsComm.h"
#include "gui/screens/options/WindowOptionsCommAudio.h"
#include "gui/screens/options/WindowOptionsCommMidi.h"
#include "gui/screens/options/WindowOptionsCommOsc.h"
#include "gui/screens/options/WindowOptionsCommTimecode.h"
#include "gui/toolkit/AreaButtonSoft.h"

namespace window_options_comm_test {

using W = CWindowOptionsComm;

// Presses the page buttons of the window and reads back which page is visible and which button is
// lit. Show() places the window and fills m_window, so it has to run before Click() and Shown(),
// which use the pointer unchecked; the hiding test assigns m_window itself instead. Each result is
// folded into one string of eight characters, so a wrong page and a wrong button show up in the
// same comparison.
class WindowOptionsCommTest : public CScreenTest {
protected:
    // The default size suits tests that look only at page choice; the layout test passes its own,
    // because it compares edges with 1200 and 700.
    void Show(int width = 1200, int height = 700) {
        m_window = Place(new W(m_top.get(), m_root.get()), 0, 0, width, height);
        Pump();
        Sent();
    }
    void Click(W::TPage page) {
        Press(m_window->GetButton(page));
        Release(m_window->GetButton(page));
    }
    // Which pages are shown and which buttons are on, in button order.
    std::string Shown() const {
        // Two characters per page, page first and then button: OSC chosen gives "--" for MIDI,
        // "PB" for OSC and "----" for the last two, so "--PB----".
        std::string shown;
        for (const W::TPage page : {W::pgMidi, W::pgOsc, W::pgTimecode, W::pgAudio}) {
            shown += m_window->GetPage(page)->GetVisible() ? 'P' : '-';
            shown += m_window->GetButton(page)->GetOn() ? 'B' : '-';
        }
        return shown;
    }

    W* m_window = nullptr;
};

TEST_F(WindowOptionsCommTest, ButtonsStandTopRightUntranslatedAndPagesFillTheRestAtFullHeight) {
    Show(1200, 700);
    const char* labels[] = {"MIDI", "OSC & UDP", "Timecode", "Audio"};
    // The first button starts 4 below the top edge, and the same 4 separates each button from the
    // next.
    int top = 4;
    for (const W::TPage page : {W::pgMidi, W::pgOsc, W::pgTimecode, W::pgAudio}) {
        // The page value indexes the labels, so the four enumerators have to run from 0 to 3 in
        // the order of that array.
        SCOPED_TRACE(labels[page]);
        CAreaButtonSoft* button = m_window->GetButton(page);
        EXPECT_EQ(button->GetLabel(), labels[page]);
        EXPECT_EQ(button->GetLeft() + static_cast<int>(button->GetWidth()), 1200);
        EXPECT_EQ(button->GetTop(), top);
        // The next expected top is worked out from the real height: a button of height 40 at 4
        // puts the next one at 4 + 40 + 4 = 48.
        top += static_cast<int>(button->GetHeight()) + 4;
        const CRect rect = m_window->GetPage(page)->GetRect();
        EXPECT_EQ(rect.GetLeft(), 0);
        EXPECT_EQ(rect.GetTop(), 0);
        // The page reaches to 4 short of the button column, so page and buttons never overlap.
        EXPECT_EQ(rect.GetLeft() + static_cast<int>(rect.GetWidth()), button->GetLeft() - 4);
        EXPECT_EQ(rect.GetHeight(), 700u);
    }
    // The typed getters and the lookup by page must hand out the same objects.
    EXPECT_EQ(m_window->GetPage(W::pgMidi), m_window->GetMidiPage());
    EXPECT_EQ(m_window->GetPage(W::pgOsc), m_window->GetOscPage());
    EXPECT_EQ(m_window->GetPage(W::pgTimecode), m_window->GetTimecodePage());
    EXPECT_EQ(m_window->GetPage(W::pgAudio), m_window->GetAudioPage());
}

TEST_F(WindowOptionsCommTest, AClickShowsItsPageAloneAndASecondClickOnTheLitButtonChangesNothing) {
    Show();
    EXPECT_EQ(Shown(), "PB------");
    // OSC and Audio are each clicked twice in a row; a button that toggled would go dark on the
    // second click and leave no page chosen.
    const struct {
        W::TPage page;
        const char* shown;
    } clicks[] = {
        {W::pgOsc, "--PB----"},   {W::pgOsc, "--PB----"},   {W::pgTimecode, "----PB--"},
        {W::pgAudio, "------PB"}, {W::pgAudio, "------PB"}, {W::pgMidi, "PB------"},
    };
    for (const auto& click : clicks) {
        Click(click.page);
        Pump();
        EXPECT_EQ(Shown(), click.shown) << click.page;
    }
    // Only a page button chooses.
    m_window->OnChange(m_window->GetOscPage());
    // MIDI was chosen last, so the OSC page as sender would be noticed if it switched anything.
    EXPECT_EQ(Shown(), "PB------");
}

TEST_F(WindowOptionsCommTest, HidingHidesEveryPageAndShowingBringsBackTheChosenOne) {
    auto* hidden = new W(m_top.get(), m_root.get());
    // Added hidden instead of through Show(), so the pages can be checked before the window has
    // ever been shown.
    m_top->AddArea(hidden, true);
    hidden->SetRect(RectOf(0, 0, 1200, 700));
    for (const W::TPage page : {W::pgMidi, W::pgOsc, W::pgTimecode, W::pgAudio}) {
        EXPECT_FALSE(hidden->GetPage(page)->GetVisible()) << page;
    }
    m_window = hidden;
    m_window->SetVisible(true);
    EXPECT_EQ(Shown(), "PB------");
    Click(W::pgTimecode);
    m_window->SetVisible(false);
    // The Timecode button stays lit while its page is hidden, and that is the choice the next
    // showing restores.
    EXPECT_EQ(Shown(), "-----B--");
    m_window->SetVisible(true);
    EXPECT_EQ(Shown(), "----PB--");
    // Shown again while shown: still the one page.
    m_window->SetVisible(true);
    EXPECT_EQ(Shown(), "----PB--");
}

} // namespace window_options_comm_test
