// A controller's pad follows a playback strip: the strip's state events run
// a MIDI task that lights the pad in the state's Launchpad colour.

#include "engine/action/Action.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/common/Options.h"
#include "engine/core/DashboardBankTestSupport.h"
#include "engine/dashboard/DashboardPlayback.h"
#include "engine/input/MidiManager.h"
#include "support/FakeMidiBackend.h"

#include <gtest/gtest.h>

#include <vector>

namespace dashboard_pad_feedback_test {

constexpr unsigned char c_pad = 36;

// MIDI slot 0 sends to the fake's "Fake Out"; a list of the fader strips'
// events lights the pad from strip 1's state.
class PadFeedback : public DashboardBankTest {
protected:
    void SetUp() override {
        CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
        CFakeMidiBackend::Reset({{.name = "Fake Out", .output = true}});
        DashboardBankTest::SetUp();
        CBaseMidiDevice names;
        names.SetOutput("Fake Out");
        m_engine->GetOptions()->SetMidiDevice(0, names);
        m_engine->GetMidiManager()->Refresh();
        CAction* action = Actions().Add(asDashboardPlaybackFader, -1, true)->Add();
        CActionTrigger state(attState, afChange);
        state.SetValue(CArg(0u));
        action->SetTrigger(state);
        CActionTask* task = action->Add(attMidi);
        task->SetFunction(atfuControlLaunchpad);
        CMidiAddress pad;
        pad.SetMessageType(mtNoteOn);
        pad.SetIndex(c_pad);
        task->SetParameter1(CArg(pad));
        Reports();
    }
    void TearDown() override {
        DashboardBankTest::TearDown();
        CFakeMidiBackend::Reset();
        CMidiBackend::SetFactory(nullptr);
    }
    // The velocities of the Note Ons to the pad written since the last call.
    std::vector<unsigned> Velocities() {
        std::vector<unsigned> velocities;
        const std::vector<CFakeMidiBackend::SWritten> written = CFakeMidiBackend::Written();
        for (size_t n = m_seen; n < written.size(); ++n) {
            const auto word = static_cast<uint32_t>(written[n].message);
            if ((word & 0xFF) == 0x90 && ((word >> 8) & 0xFF) == c_pad) {
                velocities.push_back((word >> 16) & 0xFF);
            }
        }
        m_seen = written.size();
        return velocities;
    }

    size_t m_seen = 0;
};

TEST_F(PadFeedback, ThePadShowsTheStripsPlaybackPlayingReleasingAndStopped) {
    CPlayback& playback = PlaybackOf(ptFader, 0);
    CDashboardPlayback& strip = *FaderBank().GetItem(0);
    Assigned(playback, 2);
    Velocities();
    strip.SetDown(dpbSecundair, true);
    strip.SetDown(dpbSecundair, false);
    Reports();
    ASSERT_EQ(playback.GetState(), psPlaying);
    EXPECT_EQ(Velocities(), std::vector<unsigned>{60});
    strip.SetDown(dpbQuadruple, true);
    strip.SetDown(dpbQuadruple, false);
    Reports();
    EXPECT_EQ(Velocities(), std::vector<unsigned>{63});
    Run();
    Reports();
    ASSERT_EQ(playback.GetState(), psStopped);
    EXPECT_EQ(Velocities(), std::vector<unsigned>{15});
}

} // namespace dashboard_pad_feedback_test
