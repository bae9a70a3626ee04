// The picture tile of one playback against the playback mirrors.

#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/playback/AreaViewPlayback.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionPlayback.h"

namespace area_view_playback_test {

// Checks that the tile of one playback shows the right label, colours and badges, watches its
// subjects only while visible and reports double clicks only while enabled. SetUp assigns a
// cuelist to the first fader and leaves the second one bare, so the label can be compared with and
// without a cuelist. The tests then change the mirror or the view by hand and read the view's
// images, texts and observed subjects.
class AreaViewPlayback : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        Banks(ptFader, 1);
        Assigned(PlaybackOf(ptFader, 0), 2, "Song");
        // The playback pointers below are fetched only after these reports have settled, because
        // the mirrors learn of the assignment made above from the engine's answers.
        m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
        m_root->GetPlaybackManager()->Receive(KitReport(TCmdRecepient::PlaybackManager, {}, ncAll));
        Settle();
        m_playback = m_root->GetPlaybackManager()->GetItemPlayback(ptFader, 0);
        m_unassigned = m_root->GetPlaybackManager()->GetItemPlayback(ptFader, 1);
        ASSERT_NE(m_playback, nullptr);
        ASSERT_NE(m_unassigned, nullptr);
        m_view = Place(new CAreaViewPlayback(m_top.get(), m_root.get()), 10, 10, 80, 50);
    }
    static void Count(void* user, CArea2* sender) {
        (void)sender;
        // The user pointer is the one handed to SetOnDblClick, so it must point to an int that
        // lives as long as clicks can arrive.
        ++*static_cast<int*>(user);
    }

    CPrxPlayback* m_playback = nullptr;
    CPrxPlayback* m_unassigned = nullptr;
    CAreaViewPlayback* m_view = nullptr;
};

TEST_F(AreaViewPlayback, LabelAndBadges) {
    EXPECT_EQ(m_view->GetLabelText(), "-");
    m_view->SetPlayback(m_unassigned);
    EXPECT_TRUE(m_view->IsSubject(m_unassigned));
    // No cuelist behind the label: red text.
    EXPECT_EQ(m_view->GetLabelColour(), CColour8(255, 0, 0, 255));
    EXPECT_EQ(m_view->GetBundleImage().GetPixel(5, 5).GetAlpha(), 0) << "bundle 0 has no badge";
    EXPECT_EQ(m_view->GetBackgroundImage().GetPixel(5, 5).GetAlpha(), 0);
    m_view->SetPlayback(m_playback);
    EXPECT_FALSE(m_view->IsSubject(m_unassigned));
    m_playback->SetBundle(3);
    m_playback->SetBackground(true);
    Pump(3);
    EXPECT_EQ(m_view->GetLabelText(), m_playback->GetLabel().empty() ? "-" : m_playback->GetLabel());
    // Green once the cuelist mirror knows the label, red until then.
    EXPECT_EQ(m_view->GetLabelColour(),
              m_playback->GetValidLabel() ? CColour8(0, 255, 0, 255) : CColour8(255, 0, 0, 255));
    EXPECT_EQ(m_view->GetBundleImage().GetPixel(0, 0), CColour8(87, 253, 233, 255));
    EXPECT_EQ(m_view->GetBackgroundImage().GetPixel(0, 0), CColour8(255, 255, 0, 255));
    m_view->SetSelected(true);
    EXPECT_EQ(m_view->GetLabelImage().GetPixel(0, 0), CColour8(0, 255, 0, 255)) << "inverted";
}

TEST_F(AreaViewPlayback, ObservesOnlyWhileShown) {
    m_view->SetPlayback(m_playback);
    m_view->SetVisible(false);
    EXPECT_FALSE(m_view->IsSubject(m_playback));
    // Hiding drops the selection playback as well as the tile's own, and showing must bring both
    // back without another SetPlayback.
    EXPECT_FALSE(m_view->IsSubject(m_root->GetSelectionPlayback()));
    m_view->SetVisible(true);
    EXPECT_TRUE(m_view->IsSubject(m_playback));
    EXPECT_TRUE(m_view->IsSubject(m_root->GetSelectionPlayback()));
}

TEST_F(AreaViewPlayback, DoubleClickOnlyWhileEnabled) {
    int fired = 0;
    m_view->SetOnDblClick(&fired, &AreaViewPlayback::Count);
    bool handled = false;
    m_view->OnMouseDblClick(CPoint(5, 5), mbLeft, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(fired, 1);
    m_view->SetEnabled(false);
    // The first click left this true, so without the reset the check for an unhandled click would
    // fail.
    handled = false;
    m_view->OnMouseDblClick(CPoint(5, 5), mbLeft, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(fired, 1);
}

} // namespace area_view_playback_test
