// The playback tile against the real dashboard strips, playbacks and
// cuelists; the strip mirror's values come as the engine's replies.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/cue/Cuelist.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/playback/BlockPlayback.h"
#include "gui/toolkit/AreaLabel.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace block_playback_test {

using R = TCmdRecepient;
using C = TCmdCommand;

// Drives the playback tile through replies fed to the strip's mirror and checks its texts,
// colours, bars and outgoing commands. Reply builds one engine answer, Level wraps it for the
// level values, and Time runs the tile's timer so that temporary displays can lapse. The tile
// rests on the bars with the cue number below. A level change shows its value for two seconds, and
// a play-state change or a held button 1 shows a glyph for 0.7 seconds, before the tile falls
// back.
const CColour8 c_bar(127, 127, 127, 255);

class BlockPlaybackTest : public CScreenTest {
protected:
    // The play-state glyphs are the shipped ones.
    static void SetUpTestSuite() { CScreenTest::SetUpTestSuiteWithGlyphs(); }
    void SetUp() override {
        CScreenTest::SetUp();
        TestHost().alt = false;
        Banks(ptFader, 1);
        m_cuelist = Assigned(PlaybackOf(ptFader, 0), 12, "Song");
        m_root->GetCueManager()->Receive(KitReport(R::CueManager, {}, ncAll));
        Settle();
        Refresh();
        m_tile = Place(new CBlockPlayback(m_top.get(), m_root.get(), Strip()), 100, 100, 102, 130);
        Pump();
        // Reading the record empties it, so the tests count only what they cause themselves.
        Sent();
    }
    void TearDown() override {
        // The alt state lives in the host and not in the fixture, so it is released here even when
        // a test ended early.
        TestHost().alt = false;
        CScreenTest::TearDown();
    }
    CPrxDashboardPlayback* Strip() { return m_root->GetDashboardBankFader()->GetItem(0); }
    // One reply of the engine to the strip's mirror.
    void Reply(C command, const CArg& first, const CArg& second = CArg()) {
        CCmdItem item = KitItem(R::DashboardPlaybackFader, command, {0}, first);
        item.SetArgument2(second);
        Strip()->Receive(item);
    }
    void Level(TDashPlaybackLevel level, float value) { Reply(C::GetLevel, CArg(static_cast<unsigned>(level)), value); }
    // Whole frames of the toolkit timer.
    void Time(float seconds) {
        // The frame count is rounded and not cut, because a quotient just below a whole number
        // would otherwise lose a frame and shift the limits the tests probe.
        for (int i = static_cast<int>(std::lround(seconds / c_cycle)); i > 0; --i) {
            m_tile->OnTimer(c_cycle);
        }
    }
    std::string Top() const { return m_tile->GetTopLabel()->GetLabel(); }
    std::string Bottom() const { return m_tile->GetBottomLabel()->GetLabel(); }
    // Grey pixels of the bar column at that share of the width, above and
    // below the middle.
    std::pair<int, int> Bar(float centre) const {
        const COrvelImage& levels = m_tile->GetLevelsImage();
        // At a width of 100, a centre of 0.2 reads column 20. A full bar in an image 100 high
        // counts as 50 above and 50 below.
        const int x = static_cast<int>(static_cast<float>(levels.GetWidth()) * centre);
        const int middle = static_cast<int>(levels.GetHeight()) / 2;
        std::pair<int, int> count;
        for (int y = 0; y < static_cast<int>(levels.GetHeight()); ++y) {
            if (levels.GetPixel(x, y) == c_bar) {
                ++(y < middle ? count.first : count.second);
            }
        }
        return count;
    }

    CCuelist* m_cuelist = nullptr;
    CBlockPlayback* m_tile = nullptr;
};

struct SStateCase {
    const char* label;
    TPlayState state;
    CCueNumber number;
    const char* bottom;
    CColour8 colour;
};

// Playing and paused show the cue number, with the part after the point only when it is not zero,
// then the count in brackets. Stopped puts a dash for the number, and an empty label gives Empty
// even while playing.
TEST_F(BlockPlaybackTest, StatesShowTextAndColour) {
    const SStateCase cases[] = {
        {"Song", psPlaying, CCueNumber(3, 0), "3 (12)", CColour8(0, 255, 0, 255)},
        {"Song", psPaused, CCueNumber(3, 5), "3.5 (12)", CColour8(255, 255, 0, 255)},
        {"Song", psReleasing, CCueNumber(3, 0), "REL", CColour8(255, 128, 0, 255)},
        {"Song", psStopped, CCueNumber(3, 0), "- (12)", CColour8(255, 0, 0, 255)},
        {"Song", psUnknown, CCueNumber(3, 0), "", CColour8(127, 127, 127, 255)},
        {"", psPlaying, CCueNumber(3, 0), "Empty", CColour8(0, 255, 0, 255)},
    };
    for (const SStateCase& c : cases) {
        Reply(C::GetLabel, CArg(c.label));
        Reply(C::GetCount, CArg(12u));
        Reply(C::ccGetNumber, CArg(c.number));
        Reply(C::GetState, CArg(static_cast<unsigned>(c.state)));
        Level(dplIntensity, 0.5f);
        // The intensity value holds the bottom label for two seconds, so the state's own text can
        // be checked only after that.
        Time(2.05f);
        Pump();
        EXPECT_EQ(Bottom(), c.bottom) << c.label << " " << c.state;
        EXPECT_EQ(Top(), c.label);
        EXPECT_EQ(m_tile->GetTopLabel()->GetVisible(), *c.label != '\0');
        EXPECT_EQ(m_tile->GetColourPen(), c.colour) << c.state;
        EXPECT_EQ(m_tile->GetBottomLabel()->GetColourBrush(), c.colour);
        // The border carries the state's colour.
        const CRect rect = m_tile->GetRectAbsolute();
        EXPECT_EQ(m_screen.GetPixel(rect.GetLeft(), rect.GetTop() + 50), c.colour);
        EXPECT_EQ(Bar(0.2f).second > 0, *c.label != '\0') << "a strip without label shows no bars";
    }
}

TEST_F(BlockPlaybackTest, WithoutStripGreyAndEmpty) {
    // A null strip is allowed: the tile turns dark grey, keeps its labels empty and declines the
    // wheel without sending anything.
    auto* tile = Place(new CBlockPlayback(m_top.get(), m_root.get(), nullptr), 300, 100, 100, 100);
    Pump();
    EXPECT_EQ(tile->GetColourPen(), CColour8(64, 64, 64, 255));
    EXPECT_EQ(tile->GetTopLabel()->GetLabel(), "");
    EXPECT_EQ(tile->GetBottomLabel()->GetLabel(), "");
    EXPECT_FALSE(Wheel(tile, 1));
    EXPECT_TRUE(Sent().empty());
}

struct SLevelCase {
    const char* name;
    const char* label;
    bool chase;
    TDashPlaybackLevel level;
    float value;
    const char* bottom;
    TBlockPlaybackMode mode;
};

// Speed is shown as twice its distance from 0.5, so 0.5 gives 0% and 1.0 gives 100%. A label that
// matches no cuelist gives the plain value, 50% for 0.5, and a chase shows its tempo divider
// instead. An intensity of 1.5 is cut to 100% and an FX rate of -3 to -100%.
TEST_F(BlockPlaybackTest, LevelChangesShowTheirValueForTwoSeconds) {
    const SLevelCase cases[] = {
        {"intensity", "Song", false, dplIntensity, 0.5f, " 50%", bpmIntensity},
        {"intensity above range", "Song", false, dplIntensity, 1.5f, "100%", bpmIntensity},
        {"speed middle", "Song", false, dplSpeed, 0.5f, "  0%", bpmSpeed},
        {"speed full", "Song", false, dplSpeed, 1.0f, "100%", bpmSpeed},
        {"speed of no cuelist", "Nobody", false, dplSpeed, 0.5f, " 50%", bpmSpeed},
        {"speed of a chase", "Song", true, dplSpeed, 0.7f, "1/2", bpmSpeed},
        {"attack", "Song", false, dplAttack, 0.25f, " 25%", bpmAttack},
        {"FX rate", "Song", false, dplFxRate, -0.5f, "-50%", bpmFxRate},
        {"FX rate below range", "Song", false, dplFxRate, -3.0f, "-100%", bpmFxRate},
    };
    Reply(C::GetCount, CArg(12u));
    Reply(C::ccGetNumber, CArg(CCueNumber(1, 0)));
    Reply(C::GetState, CArg(static_cast<unsigned>(psPlaying)));
    for (const SLevelCase& c : cases) {
        m_cuelist->SetChase(c.chase);
        m_cuelist->SetTempoDivider(td1_2);
        // Chase and divider were set on the engine's cuelist, so its mirror has to ask again
        // before the tile can see them.
        m_root->GetCueManager()->GetItem(0u)->Receive(KitReport(R::CueList, {0}, ncAll));
        Settle();
        Reply(C::GetLabel, CArg(c.label));
        Time(2.05f);
        // Starting from the bars matters because a change of the kind already shown would keep the
        // old time.
        ASSERT_EQ(m_tile->GetMode(), bpmLevels) << c.name;
        Level(c.level, c.value);
        EXPECT_EQ(m_tile->GetMode(), c.mode) << c.name;
        EXPECT_EQ(Bottom(), c.bottom) << c.name;
        // 1.975 seconds is still inside the two seconds; the next 0.05 brings the sum to 2.025 and
        // just past them.
        Time(1.975f);
        EXPECT_EQ(Bottom(), c.bottom) << c.name;
        Time(0.05f);
        EXPECT_EQ(Bottom(), "1 (12)") << c.name;
    }
}

TEST_F(BlockPlaybackTest, SameKindKeepsItsTimeAnotherKindStartsAnew) {
    Reply(C::GetLabel, CArg("Song"));
    Reply(C::GetCount, CArg(12u));
    Reply(C::GetState, CArg(static_cast<unsigned>(psPlaying)));
    Time(2.05f);
    Level(dplSpeed, 0.6f);
    Time(1.0f);
    // Speed 0.7 lies 0.2 above the middle and reads 40%. The text follows at once, while the time
    // still counts from the change to 0.6 and runs out 2.05 seconds after that.
    Level(dplSpeed, 0.7f);
    EXPECT_EQ(Bottom(), " 40%");
    Time(1.05f);
    EXPECT_EQ(m_tile->GetMode(), bpmLevels) << "a second speed change does not restart the time";
    Level(dplSpeed, 0.8f);
    Time(1.0f);
    // Attack comes one second into the speed display. After 1.5 seconds more the speed's time
    // would be over, yet attack still has half a second of its own.
    Level(dplAttack, 0.3f);
    Time(1.5f);
    EXPECT_EQ(Bottom(), " 30%") << "another kind starts its own time";
    Time(0.55f);
    EXPECT_EQ(m_tile->GetMode(), bpmLevels);

    // A play-state change shows the glyph for 0.7 s; the button's held state
    // does the same.
    for (const bool button : {false, true}) {
        if (button) {
            Reply(C::ccGetDown, CArg(1u), CArg(true));
        } else {
            Reply(C::GetState, CArg(static_cast<unsigned>(psPaused)));
        }
        EXPECT_EQ(m_tile->GetMode(), bpmPlayState) << button;
        EXPECT_FLOAT_EQ(m_tile->GetTimeLeft(), CBlockPlayback::c_state_time);
        // 0.675 seconds is within the 0.7, and the further 0.05 makes 0.725, just past it.
        Time(0.675f);
        EXPECT_EQ(m_tile->GetMode(), bpmPlayState);
        Time(0.05f);
        EXPECT_EQ(m_tile->GetMode(), bpmLevels);
    }
}

TEST_F(BlockPlaybackTest, PlayStateGlyphIsGreyAndOnlyForKnownStates) {
    Reply(C::GetLabel, CArg("Song"));
    for (const TPlayState state : {psPlaying, psPaused, psReleasing, psStopped, psUnknown}) {
        Reply(C::GetState, CArg(static_cast<unsigned>(state)));
        const COrvelImage& glyph = m_tile->GetPlayStateImage();
        ASSERT_GT(glyph.GetWidth(), 0u);
        EXPECT_EQ(glyph.GetWidth(), glyph.GetHeight());
        unsigned drawn = 0;
        for (unsigned y = 0; y < glyph.GetHeight(); ++y) {
            for (unsigned x = 0; x < glyph.GetWidth(); ++x) {
                const CColour8 pixel = glyph.GetPixel(static_cast<int>(x), static_cast<int>(y));
                if (pixel.GetAlpha() > 0) {
                    ++drawn;
                    ASSERT_EQ(pixel.GetRed(), 127);
                    ASSERT_EQ(pixel.GetGreen(), 127);
                }
            }
        }
        // An unknown state still gives a square image with a size, only with nothing drawn on it.
        EXPECT_EQ(drawn > 0, state != psUnknown) << state;
        Time(1.0f);
    }
}

TEST_F(BlockPlaybackTest, BarsFollowTheLevels) {
    Reply(C::GetLabel, CArg("Song"));
    const int height = static_cast<int>(m_tile->GetLevelsImage().GetHeight());
    ASSERT_EQ(height, 130 - 30);
    ASSERT_EQ(m_tile->GetLevelsImage().GetWidth(), 100u);
    Level(dplIntensity, 0.5f);
    Level(dplSpeed, 1.0f);
    Level(dplAttack, 0.25f);
    Level(dplFxRate, -0.5f);
    // The image is 100 high with its middle at 50. Intensity and attack grow from the bottom, so
    // 0.5 fills the 50 lower rows and 0.25 fills 25. Speed and FX rate grow from the middle: full
    // speed fills 50 above it, and a rate of -0.5 fills 25 below.
    EXPECT_EQ(Bar(0.2f), std::make_pair(0, 50));
    EXPECT_EQ(Bar(0.4f), std::make_pair(50, 0));
    EXPECT_EQ(Bar(0.6f), std::make_pair(0, 25));
    EXPECT_EQ(Bar(0.8f), std::make_pair(0, 25));
    // Held button 0 shows the intensity full; out-of-range levels clamp.
    Reply(C::ccGetDown, CArg(0u), CArg(true));
    EXPECT_EQ(Bar(0.2f), std::make_pair(50, 50));
    Level(dplFxRate, 4.0f);
    EXPECT_EQ(Bar(0.8f), std::make_pair(50, 0));
    Level(dplSpeed, 0.5f);
    EXPECT_EQ(Bar(0.4f), std::make_pair(0, 0));

    // The tile is repainted only when the bars changed.
    Level(dplAttack, 0.3f);
    Pump();
    ASSERT_FALSE(m_tile->IsInvalid());
    // The notice repeats without a new value, so the bars come out equal and no repaint is asked
    // for.
    Strip()->Notify(static_cast<unsigned>(ncMasterBase) + dplAttack);
    EXPECT_FALSE(m_tile->IsInvalid()) << "the same bars";
    Level(dplAttack, 0.4f);
    EXPECT_TRUE(m_tile->IsInvalid());
}

TEST_F(BlockPlaybackTest, WheelSendsClampedLevels) {
    struct SWheelCase {
        bool ctrl;
        bool alt;
        TDashPlaybackLevel level;
        float start;
        int steps;
        float sent;
    };
    // A step is 0.025 for speed and attack and 0.05 for FX rate: two steps take speed from 0.5 to
    // 0.55, and three down take the rate from 0 to -0.15. Ctrl picks attack, alt picks the rate,
    // and alt wins when both are held. Results stop at the ends of the range, so 0.97 plus 0.1
    // gives 1.
    const SWheelCase cases[] = {
        {false, false, dplSpeed, 0.5f, 2, 0.55f},    {false, false, dplSpeed, 0.99f, 3, 1.0f},
        {false, false, dplSpeed, 0.01f, -1, 0.0f},   {true, false, dplAttack, 0.5f, -4, 0.4f},
        {true, false, dplAttack, 0.98f, 1, 1.0f},    {false, true, dplFxRate, 0.0f, -3, -0.15f},
        {false, true, dplFxRate, -0.98f, -1, -1.0f}, {true, true, dplFxRate, 0.97f, 2, 1.0f},
    };
    for (const SWheelCase& c : cases) {
        // The wheel adds to the level the mirror holds, so the start value must be in place first.
        Level(c.level, c.start);
        SetCtrl(c.ctrl);
        TestHost().alt = c.alt;
        EXPECT_TRUE(Wheel(m_tile, c.steps));
        SetCtrl(false);
        TestHost().alt = false;
        const std::vector<SScreenSent> sent = SentOf(C::SetLevel);
        ASSERT_EQ(sent.size(), 1u) << c.level;
        EXPECT_EQ(sent[0].recipient, static_cast<int>(R::DashboardPlaybackFader));
        EXPECT_EQ(sent[0].argument1, std::to_string(c.level));
        EXPECT_NEAR(std::stof(sent[0].argument2), c.sent, 1e-5f) << c.level << " " << c.steps;
    }
    // A disabled tile paints nothing and leaves the wheel to others.
    m_tile->SetEnabled(false);
    EXPECT_FALSE(Wheel(m_tile, 1));
    EXPECT_TRUE(SentOf(C::SetLevel).empty());
}

TEST_F(BlockPlaybackTest, DoubleClickSelectsTheStripAndOpensThePlaybackWindow) {
    bool handled = false;
    m_tile->OnMouseDblClick(CPoint(10, 10), mbLeft, handled);
    EXPECT_TRUE(handled);
    // One command carries both the strip's type and its index. The display is checked after the
    // Pump below, which gives the engine its turn to act on it.
    const std::vector<SScreenSent> selection = SentOf(C::ccSetSelection);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].argument1, std::to_string(ptFader));
    EXPECT_EQ(selection[0].argument2, "0");
    Pump();
    EXPECT_EQ(m_engine->GetDashboardDisplay()->GetPlaybackSelectionType(), ptFader);
    EXPECT_EQ(m_engine->GetDashboardDisplay()->GetPlaybackSelectionIndex(), 0u);
    EXPECT_EQ(m_engine->GetDashboardDisplay()->GetWindow(), ddwPlayback);
}

} // namespace block_playback_test
