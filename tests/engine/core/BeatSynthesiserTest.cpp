#include "engine/core/BeatSynthesiser.h"

#include "engine/TestEngine.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardTempo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float c_cycle = 0.025f;

class BeatSynthesiser : public testing::Test {
protected:
    // Cycles of the engine's nominal length; the cycles (1-based) in which
    // at least one step reached the playbacks.
    std::vector<unsigned> Run(unsigned cycles) {
        std::vector<unsigned> stepped;
        for (unsigned i = 1; i <= cycles; ++i) {
            const unsigned before = Steps();
            m_beat.OnClock(c_cycle);
            if (Steps() != before) {
                stepped.push_back(i);
            }
        }
        return stepped;
    }
    // Steps passed on, snapped or restarting.
    unsigned Steps() const { return m_playbacks.GetSnapCount() + m_playbacks.GetTempoRestartCount(); }
    // What the tempo section passed on to its mirror since the last call:
    // "600" for a notification, "113 120" for a value it pushed.
    std::vector<std::string> TempoReports() {
        std::vector<std::string> reports;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                if (item.GetRecepient() != TCmdRecepient::DashboardTempo) {
                    continue;
                }
                const CArg& value = item.GetArgument1();
                const std::string text = value.GetType() == arBool ? (static_cast<bool>(value) ? "on" : "off")
                                                                   : std::to_string(value.GetUnsigned());
                reports.push_back(item.GetCommand() == TCmdCommand::Notify
                                      ? text
                                      : std::to_string(static_cast<int>(item.GetCommand())) + " " + text);
            }
        });
        return reports;
    }
    // Taps `cycles` cycles after the previous one.
    void TapAfter(unsigned cycles) {
        Run(cycles);
        m_beat.OnTap();
    }

    CTestEngine m_engine;
    CBeatSynthesiser& m_beat = *m_engine.GetBeatSynthesiser();
    using TReports = std::vector<std::string>;
    CPlaybackManager& m_playbacks = *m_engine.GetPlaybackManager();
};

TEST_F(BeatSynthesiser, AFreshOneRuns120BpmFromBeatZero) {
    EXPECT_EQ(m_beat.GetBpm(), 120u);
    EXPECT_FLOAT_EQ(m_beat.GetBeatDuration(), 0.5f);
    EXPECT_EQ(m_beat.GetBeatNumber(), 0u);
    EXPECT_FALSE(m_beat.GetPulse());
    EXPECT_FALSE(m_beat.GetBreak());
    EXPECT_FALSE(m_beat.GetMidi());
}

TEST_F(BeatSynthesiser, At120BpmAStepComesEvery62AndAHalfMilliseconds) {
    const std::vector<unsigned> stepped = Run(160);
    // 62.5 ms is two and a half cycles: the steps fall alternately two and
    // three cycles apart.
    ASSERT_EQ(stepped.size(), 64u);
    EXPECT_EQ(stepped[0], 3u);
    for (size_t i = 1; i < stepped.size(); ++i) {
        const unsigned gap = stepped[i] - stepped[i - 1];
        EXPECT_TRUE(gap == 2 || gap == 3) << i;
    }
    // Eight beats: back to where it started.
    EXPECT_EQ(m_beat.GetBeatNumber(), 0u);
    EXPECT_EQ(m_playbacks.GetSnapStep(), 0u);
    EXPECT_FLOAT_EQ(m_playbacks.GetSnapDuration(), 0.0625f);
    // Every step reached the tempo section's mirror as a beat number.
    const TReports reports = TempoReports();
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                            [](const std::string& report) { return report.rfind("186 ", 0) == 0; }),
              64);
    EXPECT_EQ(reports.back(), "186 0");
}

TEST_F(BeatSynthesiser, BelowSeventyFiveBpmThePulseDropsBetweenSteps) {
    for (const auto& [bpm, drops] :
         std::vector<std::pair<unsigned, bool>>{{60, true}, {74, true}, {76, false}, {120, false}}) {
        CBeatSynthesiser beat(&m_engine);
        beat.SetManagers();
        beat.SetBpm(bpm);
        // Until the first step the pulse is off.
        while (!beat.GetPulse()) {
            beat.OnClock(c_cycle);
        }
        bool dropped = false;
        for (unsigned i = 0; i < 200; ++i) {
            beat.OnClock(c_cycle);
            dropped = dropped || !beat.GetPulse();
        }
        EXPECT_EQ(dropped, drops) << bpm;
        beat.ClearManagers();
    }
}

TEST_F(BeatSynthesiser, TheFirstTapOpensAMeasurementAtBeatFifteen) {
    Run(5);
    TempoReports();
    m_beat.SetTapButtonDown(true);
    EXPECT_EQ(m_beat.GetBeatNumber(), 15u);
    EXPECT_EQ(m_beat.GetBpm(), 120u);
    EXPECT_FLOAT_EQ(m_beat.GetBeatDuration(), 0.5f);
    EXPECT_EQ(TempoReports(), TReports{"186 15"});
    EXPECT_EQ(m_playbacks.GetBeatDurationCount(), 0u);
    // The next step is 16.
    const unsigned snaps = m_playbacks.GetSnapCount();
    while (m_playbacks.GetSnapCount() == snaps) {
        m_beat.OnClock(c_cycle);
    }
    EXPECT_EQ(m_playbacks.GetSnapStep(), 16u);
}

TEST_F(BeatSynthesiser, TapsAverageTheLastFourIntervals) {
    m_beat.OnTap();
    // Intervals in cycles of 25 ms, and the tempo after each tap.
    const struct {
        unsigned cycles;
        unsigned bpm;
        float duration;
    } taps[] = {
        {24, 100, 0.6f},   // 0.6 s alone
        {20, 109, 0.55f},  // (0.6 + 0.5) / 2
        {16, 120, 0.5f},   // (0.6 + 0.5 + 0.4) / 3
        {20, 120, 0.5f},   // (0.6 + 0.5 + 0.4 + 0.5) / 4
        {12, 141, 0.425f}, // (0.5 + 0.4 + 0.5 + 0.3) / 4: the 0.6 s has gone
    };
    for (const auto& tap : taps) {
        TapAfter(tap.cycles);
        EXPECT_EQ(m_beat.GetBpm(), tap.bpm) << tap.cycles;
        EXPECT_NEAR(m_beat.GetBeatDuration(), tap.duration, 1e-5) << tap.cycles;
    }
    // Every BPM that changed reached the playbacks as a step duration.
    EXPECT_EQ(m_playbacks.GetBeatDurationCount(), 4u);
    EXPECT_NEAR(m_playbacks.GetBeatDuration(), 0.425f * 0.125f, 1e-6);
}

TEST_F(BeatSynthesiser, APauseOfMoreThanThreeSecondsOnlyReopens) {
    m_beat.OnTap();
    TapAfter(24);
    ASSERT_EQ(m_beat.GetBpm(), 100u);
    TapAfter(121);
    EXPECT_EQ(m_beat.GetBpm(), 100u);
    EXPECT_EQ(m_beat.GetBeatNumber(), 15u);
    // The next tap measures its own interval alone.
    TapAfter(20);
    EXPECT_EQ(m_beat.GetBpm(), 120u);
}

TEST_F(BeatSynthesiser, APauseJustUnderThreeSecondsStillMeasures) {
    m_beat.OnTap();
    TapAfter(116);
    // 2.9 s.
    EXPECT_EQ(m_beat.GetBpm(), 21u);
}

TEST_F(BeatSynthesiser, TwoTapsInOneCycleLeaveTheTempoAndAGapInTheHistory) {
    m_beat.OnTap();
    TapAfter(24);
    ASSERT_EQ(m_beat.GetBpm(), 100u);
    TapAfter(20);
    ASSERT_EQ(m_beat.GetBpm(), 109u);
    m_beat.OnTap();
    EXPECT_EQ(m_beat.GetBpm(), 109u);
    EXPECT_NEAR(m_beat.GetBeatDuration(), 0.55f, 1e-5);
    // The zero in the history ends the average: 0.4 s alone.
    TapAfter(16);
    EXPECT_EQ(m_beat.GetBpm(), 150u);
}

TEST_F(BeatSynthesiser, ADurationOfTheSameRoundedBpmReachesThePlaybacksOnlyThroughSteps) {
    m_beat.SetBeatDuration(0.501f);
    EXPECT_FLOAT_EQ(m_beat.GetBeatDuration(), 0.501f);
    EXPECT_EQ(m_beat.GetBpm(), 120u);
    EXPECT_EQ(m_playbacks.GetBeatDurationCount(), 0u);
    // The tempo section took the tempo over for the first time.
    EXPECT_EQ(TempoReports(), TReports{"113 120"});
    Run(3);
    EXPECT_FLOAT_EQ(m_playbacks.GetSnapDuration(), 0.501f * 0.125f);
}

TEST_F(BeatSynthesiser, SetBpm) {
    m_beat.SetBpm(120);
    EXPECT_TRUE(TempoReports().empty());
    EXPECT_EQ(m_playbacks.GetBeatDurationCount(), 0u);

    m_beat.SetBpm(100);
    EXPECT_FLOAT_EQ(m_beat.GetBeatDuration(), 0.6f);
    EXPECT_EQ(m_beat.GetBpm(), 100u);
    EXPECT_EQ(m_playbacks.GetBeatDurationCount(), 1u);
    EXPECT_FLOAT_EQ(m_playbacks.GetBeatDuration(), 0.075f);
    // Duration and BPM each updated the tempo section, which saw the BPM
    // change only with the second.
    EXPECT_EQ(TempoReports(), (TReports{"113 120", "113 100"}));

    // 0 has no beat duration.
    m_beat.SetBpm(0);
    EXPECT_EQ(m_beat.GetBpm(), 100u);
    EXPECT_FLOAT_EQ(m_beat.GetBeatDuration(), 0.6f);
    EXPECT_TRUE(TempoReports().empty());
}

TEST_F(BeatSynthesiser, BeatDurationsWithoutATempoAreIgnored) {
    for (float duration :
         {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        m_beat.SetBeatDuration(duration);
        EXPECT_FLOAT_EQ(m_beat.GetBeatDuration(), 0.5f) << duration;
    }
    EXPECT_TRUE(TempoReports().empty());
}

TEST_F(BeatSynthesiser, SetBpmInternalLeavesTheDuration) {
    m_beat.SetBpmInternal(120);
    EXPECT_EQ(m_playbacks.GetBeatDurationCount(), 0u);
    m_beat.SetBpmInternal(90);
    EXPECT_EQ(m_beat.GetBpm(), 90u);
    EXPECT_FLOAT_EQ(m_beat.GetBeatDuration(), 0.5f);
    EXPECT_EQ(m_playbacks.GetBeatDurationCount(), 1u);
    EXPECT_FLOAT_EQ(m_playbacks.GetBeatDuration(), 0.0625f);
    EXPECT_EQ(TempoReports(), TReports{"113 90"});
}

TEST_F(BeatSynthesiser, At600BpmEachCycleMakesTwoSteps) {
    m_beat.SetBpm(600);
    for (unsigned i = 0; i < 10; ++i) {
        const unsigned before = Steps();
        const unsigned beat = m_beat.GetBeatNumber();
        m_beat.OnClock(c_cycle);
        EXPECT_EQ(Steps() - before, 2u) << i;
        EXPECT_EQ(m_beat.GetBeatNumber(), (beat + 2) % 64) << i;
    }
    EXPECT_FLOAT_EQ(m_playbacks.GetSnapDuration(), 0.0125f);
}

TEST_F(BeatSynthesiser, ACycleMakesAtMost64Steps) {
    // 19200 BPM is exactly 64 steps in 25 ms; every step survives.
    m_beat.SetBpm(19200);
    Run(10);
    EXPECT_GE(Steps(), 639u);
    EXPECT_LE(Steps(), 640u);

    for (unsigned bpm : {1000000u, UINT_MAX}) {
        CTestEngine engine;
        CBeatSynthesiser& beat = *engine.GetBeatSynthesiser();
        CPlaybackManager& playbacks = *engine.GetPlaybackManager();
        beat.SetBpm(bpm);
        EXPECT_GT(beat.GetBpm(), 0u);
        for (unsigned i = 0; i < 3; ++i) {
            beat.OnClock(c_cycle);
        }
        EXPECT_EQ(playbacks.GetSnapCount(), 3u * 64u) << bpm;
    }
}

TEST_F(BeatSynthesiser, ARestartRequestIsTakenByTheNextStep) {
    m_beat.OnRestart();
    Run(2);
    EXPECT_EQ(m_playbacks.GetTempoRestartCount(), 0u);
    Run(1);
    EXPECT_EQ(m_playbacks.GetTempoRestartCount(), 1u);
    EXPECT_EQ(m_playbacks.GetSnapCount(), 0u);
    Run(3);
    EXPECT_EQ(m_playbacks.GetTempoRestartCount(), 1u);
    EXPECT_EQ(m_playbacks.GetSnapCount(), 1u);
}

TEST_F(BeatSynthesiser, ABreakStopsTheStepsButNotTheTaps) {
    Run(7);
    const unsigned snaps = m_playbacks.GetSnapCount();
    m_beat.SetBreak(true);
    EXPECT_TRUE(m_beat.GetBreak());
    m_beat.OnTap();
    TapAfter(28);
    EXPECT_EQ(m_beat.GetBpm(), 86u);
    Run(200);
    EXPECT_EQ(m_playbacks.GetSnapCount(), snaps);
    EXPECT_EQ(m_beat.GetBeatNumber(), 15u);
    // The pulse stands where it stood.
    EXPECT_TRUE(m_beat.GetPulse());

    m_beat.SetBreak(false);
    // 7 cycles left 50 ms gathered; the step is now 87.5 ms.
    EXPECT_EQ(Run(3), (std::vector<unsigned>{2}));
    EXPECT_EQ(m_playbacks.GetSnapStep(), 16u);
    EXPECT_FLOAT_EQ(m_playbacks.GetSnapDuration(), 0.7f * 0.125f);
}

TEST_F(BeatSynthesiser, SwitchesUpdateTheTempoSectionOnlyWhenTheyChange) {
    m_beat.SetBreak(false);
    m_beat.SetMidi(false);
    EXPECT_TRUE(TempoReports().empty());
    m_beat.SetBreak(true);
    EXPECT_EQ(TempoReports(), (TReports{"601", "113 120"}));
    m_beat.SetMidi(true);
    EXPECT_TRUE(m_beat.GetMidi());
    EXPECT_EQ(TempoReports(), TReports{"119 on"});
}

TEST_F(BeatSynthesiser, MidiClockAt48PerSecondTapsWhileSyncIsOn) {
    for (bool sync : {true, false}) {
        CTestEngine engine;
        CBeatSynthesiser& beat = *engine.GetBeatSynthesiser();
        beat.SetBpm(100);
        // The clock counter is shared: with sync on, clock until a tap opens
        // a measurement, which starts the count afresh.
        beat.SetMidi(true);
        for (unsigned i = 0; i < 24 && beat.GetBeatNumber() != 15; ++i) {
            beat.OnMidiClock();
        }
        ASSERT_EQ(beat.GetBeatNumber(), 15u);
        beat.SetMidi(sync);
        // Four seconds, each clock delivered before the cycle it falls in.
        unsigned clocks = 0;
        for (unsigned cycle = 1; cycle <= 160; ++cycle) {
            while ((clocks + 1) * 1000 <= cycle * 25 * 48) {
                beat.OnMidiClock();
                ++clocks;
            }
            beat.OnClock(c_cycle);
        }
        EXPECT_EQ(beat.GetBpm(), sync ? 120u : 100u) << sync;
    }
}

TEST_F(BeatSynthesiser, NotifyCodesDriveThePlaybacks) {
    m_beat.Notify(ncBeatDuration);
    EXPECT_EQ(m_playbacks.GetBeatDurationCount(), 1u);
    EXPECT_FLOAT_EQ(m_playbacks.GetBeatDuration(), 0.0625f);
    m_beat.Notify(ncRestart);
    EXPECT_EQ(m_playbacks.GetTempoRestartCount(), 1u);
    m_beat.Notify(ncSnap);
    EXPECT_EQ(m_playbacks.GetSnapCount(), 1u);
    EXPECT_EQ(m_playbacks.GetSnapStep(), 0u);
    EXPECT_EQ(TempoReports(), TReports{"113 120"});
    // Each code updates the tempo section: it takes its tempo back.
    CDashboardTempo& tempo = *m_engine.GetDashboardTempo();
    tempo.SetBpm(7);
    m_beat.Notify(ncState);
    EXPECT_EQ(TempoReports(), (TReports{"113 7", "113 120"}));
    EXPECT_EQ(m_playbacks.GetBeatDurationCount() + m_playbacks.GetSnapCount() + m_playbacks.GetTempoRestartCount(), 3u);
}

TEST_F(BeatSynthesiser, DeletingUpdatesALinkedTempoSectionOnly) {
    // A tempo the beat synthesiser does not have: an update corrects it.
    CDashboardTempo& tempo = *m_engine.GetDashboardTempo();
    tempo.SetBpm(7);
    {
        CBeatSynthesiser beat(&m_engine);
        beat.SetManagers();
    }
    EXPECT_EQ(TempoReports(), (TReports{"113 7", "113 120"}));
    tempo.SetBpm(7);
    {
        CBeatSynthesiser beat(&m_engine);
        beat.SetManagers();
        beat.ClearManagers();
    }
    EXPECT_EQ(TempoReports(), TReports{"113 7"});
}

TEST_F(BeatSynthesiser, AnUnlinkedOneStillRuns) {
    m_engine.GetDashboardTempo()->SetBpm(7);
    CBeatSynthesiser beat(&m_engine);
    beat.OnRestart();
    beat.OnTap();
    for (unsigned i = 0; i < 30; ++i) {
        beat.OnClock(c_cycle);
    }
    beat.OnTap();
    beat.SetBpm(90);
    beat.Notify(ncSnap);
    EXPECT_EQ(beat.GetBpm(), 90u);
    EXPECT_EQ(m_playbacks.GetSnapCount(), 0u);
    EXPECT_EQ(TempoReports(), TReports{"113 7"});
}

// An engine resting through the counted cycles wakes for the step's own.
TEST_F(BeatSynthesiser, TheCyclesCountedWithoutAStepAreThoseBeforeTheNextStep) {
    for (unsigned bpm : {120u, 30u, 300u, 999u}) {
        SCOPED_TRACE(bpm);
        m_beat.SetBpm(bpm);
        for (unsigned n = 0; n < 200; ++n) {
            const unsigned quiet = m_beat.CountCyclesWithoutStep(c_cycle, 5);
            const std::vector<unsigned> stepped = Run(quiet + 1);
            if (quiet == 5) {
                EXPECT_TRUE(stepped.empty() || stepped.front() == 6u) << n;
            } else {
                EXPECT_EQ(stepped, std::vector<unsigned>{quiet + 1}) << n;
            }
        }
    }
    m_beat.SetBreak(true);
    EXPECT_EQ(m_beat.CountCyclesWithoutStep(c_cycle, 5), 5u);
    EXPECT_TRUE(Run(20).empty());
}

} // namespace
