// The bundle dialog opened from the playback window, against the real
// playback manager, banks and playbacks.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/playback/DialogPlaybackBundle.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "proxy/SubjectList.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"

#include <string>
#include <vector>

namespace dialog_playback_bundle_test {

// Provides sixteen faders in two banks and one bank of buttons, with fader 0 selected, so the
// dialog opened from the window edits the bundle of fader 0. The other playbacks serve to put
// further bundles in use.
class DialogPlaybackBundleTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        Banks(ptFader, 2);
        Banks(ptButton, 1);
        Mirror();
        m_window = Place(new CWindowPlayback(m_top.get(), m_root.get()), 0, 0, 1024, 768);
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        m_engine->GetDashboardDisplay()->SetPlaybackSelection(ptFader, 0);
        Reports();
        // Hands the dashboard proxy the answer to its selection question directly: fader type,
        // index 0. The window needs it to know which playback the Bundle button is about.
        CCmdItem answer(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetSelection);
        answer.SetArgument1(CArg(static_cast<unsigned>(ptFader)));
        answer.SetArgument2(CArg(0u));
        m_root->GetDashboardDisplay()->Receive(answer);
        Settle();
        Pump(2);
        Sent();
    }
    // Fills the playback manager's proxy from the engine before the window is built, then drops
    // the traffic this caused.
    void Mirror() {
        m_root->GetPlaybackManager()->Receive(KitReport(TCmdRecepient::PlaybackManager, {}, ncAll));
        Settle();
        Refresh();
        Pump(2);
        Sent();
    }
    // A bundle given in the engine; the playback's mirror asks again.
    void Bundles(TPlaybackType type, unsigned number, unsigned bundle) {
        PlaybackOf(type, number).SetBundle(bundle);
        Reports();
        const TCmdRecepient recipient = type == ptFader ? TCmdRecepient::PlaybackFader : TCmdRecepient::PlaybackButton;
        // The report addresses a playback by bank and place, eight to a bank: fader 9 becomes {1,
        // 1}, fader 13 becomes {1, 5} and button 3 becomes {0, 3}.
        m_root->GetPlaybackManager()->Receive(
            KitReport(recipient, {static_cast<int>(number / 8), static_cast<int>(number % 8)}, ncAll));
        Settle();
        Sent();
    }
    CDialogPlaybackBundle* Open() {
        Press(m_window->GetBundle());
        Release(m_window->GetBundle());
        return m_window->GetBundleDialog();
    }
    // "n" for on, "r" for red, "-" for neither, per bundle 1 to 24, then
    // "None".
    static std::string Marks(const CDialogPlaybackBundle* dialog) {
        // A button that is both on and red gives "R". The text has 25 characters: bundle n stands
        // at position n - 1, and "None" comes last, at position 24.
        std::string marks;
        for (unsigned bundle = 1; bundle <= 25; ++bundle) {
            const CAreaButtonSoft* button = bundle <= 24 ? dialog->GetBundleButton(bundle) : dialog->GetNoneButton();
            const bool red = button->GetColourPen() == CDialogPlaybackBundle::c_colour_in_use;
            marks += button->GetOn() ? (red ? "R" : "n") : (red ? "r" : "-");
        }
        return marks;
    }
    // Builds the text that Marks should return. Expected({5, 7, 24}, 5) puts "R" at position 4 and
    // "r" at 6 and 23. An on value of 0 lights "None", and anything above 24 lights nothing. The
    // red bundles count from 1; a 0 would index outside the text.
    static std::string Expected(std::vector<unsigned> red, unsigned on) {
        std::string marks(25, '-');
        for (unsigned bundle : red) {
            marks[bundle - 1] = 'r';
        }
        if (on >= 1 && on <= 24) {
            marks[on - 1] = marks[on - 1] == 'r' ? 'R' : 'n';
        } else if (on == 0) {
            marks[24] = 'n';
        }
        return marks;
    }

    CWindowPlayback* m_window = nullptr;
};

// Bundles 7 and 24 are held by another fader and by a button, so they stay red throughout, while
// the cases change just the bundle of fader 0. That a button's bundle shows up here proves that
// usage is gathered across both playback types.
TEST_F(DialogPlaybackBundleTest, ShowsTheBundleOnAndEveryBundleInUseRed) {
    struct SCase {
        const char* name;
        unsigned own;              // the playback's bundle
        std::vector<unsigned> red; // in use anywhere
        unsigned on;               // 25: no button on
    };
    Bundles(ptFader, 9, 7);
    Bundles(ptButton, 3, 24);
    // In "own", bundle 5 is red because fader 0 itself uses it, and it loses the red once "shared"
    // moves that fader to 7. Bundle 30 is kept by the dialog as its value but has no button, so
    // neither a number nor "None" is on.
    const SCase cases[] = {
        {"none", 0, {7, 24}, 0},
        {"own", 5, {5, 7, 24}, 5},
        {"shared", 7, {7, 24}, 7},
        {"above 24", 30, {7, 24}, 25},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bundles(ptFader, 0, c.own);
        CDialogPlaybackBundle* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetWidth(), 700u);
        EXPECT_EQ(dialog->GetHeight(), 340u);
        EXPECT_EQ(dialog->GetBundle(), c.own);
        EXPECT_EQ(Marks(dialog), Expected(c.red, c.on));
        // Bundle buttons exist for 1 to 24. "None" is not bundle button 0 and has to be fetched
        // through GetNoneButton.
        EXPECT_EQ(dialog->GetBundleButton(0), nullptr);
        EXPECT_EQ(dialog->GetBundleButton(25), nullptr);
        Press(dialog->GetCancelButton());
        Release(dialog->GetCancelButton());
        EXPECT_EQ(dialog->GetModalResult(), mrCancel);
        Pump(2);
        EXPECT_EQ(m_window->GetBundleDialog(), nullptr);
    }
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetBundle).empty());
}

// Choosing changes just the dialog's own value; the engine hears of it after the dialog has ended
// with mrOk, and then just if the value differs. The cases carry on from each other's result,
// beginning with bundle 3.
TEST_F(DialogPlaybackBundleTest, ClicksAndKeysChooseAndOnlyOkSends) {
    Bundles(ptFader, 0, 3);
    struct SCase {
        const char* name;
        std::vector<int> keys;        // pressed and released in turn
        std::vector<unsigned> clicks; // bundle buttons clicked, 0 for "None"
        TModalResult end;             // mrOk or mrCancel by its button
        unsigned chosen;
        unsigned after;
        bool sent;
    };
    // A digit replaces the choice and is not appended: 9 followed by 0 gives 0, not 90. Cancelling
    // leaves the fader as it was, so choosing "None" over 12 still leaves 12. The last case
    // confirms a 0 that is already set and therefore sends nothing.
    const SCase cases[] = {
        {"click 12, Ok", {}, {12}, mrOk, 12, 12, true},
        {"click None, Cancel", {}, {0}, mrCancel, 0, 12, false},
        {"key 4, Enter", {'4', 13}, {}, mrOk, 4, 4, true},
        {"key 0, Escape", {'0', 27}, {}, mrCancel, 0, 4, false},
        {"key 9, key 0, Enter", {'9', '0', 13}, {}, mrOk, 0, 0, true},
        {"unchanged, Ok", {}, {}, mrOk, 0, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDialogPlaybackBundle* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        for (unsigned bundle : c.clicks) {
            CAreaButtonSoft* button = bundle == 0 ? dialog->GetNoneButton() : dialog->GetBundleButton(bundle);
            Press(button);
            Release(button);
            EXPECT_EQ(dialog->GetModalResult(), mrOpen);
        }
        for (int key : c.keys) {
            // The choice is checked just before the key that ends the dialog, when the digits have
            // had their effect.
            if (key == 13 || key == 27) {
                EXPECT_EQ(dialog->GetBundle(), c.chosen);
            }
            EXPECT_TRUE(KeyDown(key));
            EXPECT_TRUE(KeyUp(key));
        }
        // Cases with keys have already ended through Enter or Escape; the others press the button
        // that their end value names.
        if (c.keys.empty()) {
            EXPECT_EQ(dialog->GetBundle(), c.chosen);
            CAreaButtonSoft* end = c.end == mrOk ? dialog->GetOkButton() : dialog->GetCancelButton();
            Press(end);
            Release(end);
        }
        EXPECT_EQ(dialog->GetModalResult(), c.end);
        // Ending the dialog sends nothing yet. The command goes out during the pumps that follow,
        // when the window deals with the closed dialog.
        EXPECT_TRUE(Sent().empty());
        Pump(2);
        EXPECT_EQ(m_window->GetBundleDialog(), nullptr);
        const std::vector<SScreenSent> sent = SentOf(TCmdCommand::ccSetBundle);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            // Pins the command's number, which is what the receiving side goes by.
            EXPECT_EQ(sent[0].command, 267);
        }
        EXPECT_EQ(PlaybackOf(ptFader, 0).GetBundle(), c.after);
    }
}

// Checks which notifications make the dialog rebuild its red marks. Keys that are neither a digit
// nor an ending key are reported as unhandled and leave the dialog open.
TEST_F(DialogPlaybackBundleTest, OtherKeysPassAndNotificationsRedoTheMarks) {
    CDialogPlaybackBundle* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    for (const int key : std::vector<int>{'a', ' ', 8, 0x40000051}) {
        EXPECT_FALSE(KeyDown(key)) << key;
        EXPECT_FALSE(KeyUp(key)) << key;
    }
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    // The playback manager lists no playback, so its own codes carry the
    // marks; a listed playback's 0 and 164 would too.
    EXPECT_EQ(dialog->GetPlaybackList().GetCount(), 0u);
    EXPECT_EQ(Marks(dialog), Expected({}, 0));
    Bundles(ptFader, 12, 2);
    // The proxy already knows of bundle 2 while the dialog still shows the old marks. Without
    // this, unchanged marks below would prove nothing.
    ASSERT_TRUE(m_root->GetPlaybackManager()->IsBundleInUse(2));
    struct SCase {
        const char* name;
        unsigned code;
        bool redone;
    };
    // Codes that must change nothing come first, as the marks would stay redone once code 3 has
    // been given.
    for (const SCase c : {SCase{"modified", 4, false}, SCase{"released", 6, false}, SCase{"list", 3, true}}) {
        SCOPED_TRACE(c.name);
        dialog->UpdateObserverPlaybackManager(c.code);
        EXPECT_EQ(Marks(dialog), c.redone ? Expected({2}, 0) : Expected({}, 0));
    }
    Bundles(ptFader, 13, 6);
    CPrxPlayback* playback = m_root->GetPlaybackManager()->GetItemPlayback(ptFader, 13);
    ASSERT_NE(playback, nullptr);
    for (const SCase c : {SCase{"level", 10, false}, SCase{"bundle", 164, true}}) {
        SCOPED_TRACE(c.name);
        // Code 10 leaves bundle 6 unmarked and 164 brings it in. Bundle 2 has to stay red, so the
        // rebuild covers the other playbacks and not just the one that notified.
        dialog->UpdateObserverPlayback(playback, c.code);
        EXPECT_EQ(Marks(dialog), c.redone ? Expected({2, 6}, 0) : Expected({2}, 0));
    }
    Repaint();
}

} // namespace dialog_playback_bundle_test
