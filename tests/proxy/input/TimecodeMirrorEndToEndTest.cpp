// The timecode mirror against a real engine root and its thread.

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "base/Clock.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/core/Engine.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionlist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/input/PrxTimecodeManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace timecode_mirror_end_to_end_test {

class TimecodeMirrorEndToEnd : public testing::Test {
protected:
    TimecodeMirrorEndToEnd() {
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        m_engine = std::make_unique<CEngine>(0, nullptr);
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
        m_observer.AddSubject(&Mirror());
        m_observer.on_notice = [this](CSubject*, unsigned code) {
            if (code == ncTime) {
                m_seen.push_back(Mirror().GetTimecode());
            }
        };
    }
    ~TimecodeMirrorEndToEnd() override {
        m_engine->SetProxy(nullptr);
        m_engine.reset();
        CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 0, 0));
    }

    CPrxTimecodeManager& Mirror() { return *m_root->GetTimecodeManager(); }

    // GUI frames until the condition holds; only a fault waits the minute.
    bool Until(const std::function<bool()>& condition) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition() && std::chrono::steady_clock::now() < give_up) {
            m_engine->OnClockUi(0.04f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }

    std::unique_ptr<CEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    CRecordingObserver m_observer;
    // The timecodes the observers of code 14 saw, in order.
    std::vector<CTimecode> m_seen;
};

// Every frame of the clock's first second reaches the mirror once, in order;
// Stop sends it back to 0 and the next start runs it again.
TEST_F(TimecodeMirrorEndToEnd, TheMirrorStartsAndStopsTheInternalClock) {
    const CTimecode second(std::string("00:00:01:00"));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        m_seen.clear();
        Mirror().StartOrPause();
        ASSERT_TRUE(Until([&] { return Mirror().GetTimecode() >= second; }));
        EXPECT_TRUE(Mirror().GetPlaying());
        ASSERT_GE(m_seen.size(), 30u);
        for (unsigned frame = 1; frame < 30; ++frame) {
            EXPECT_EQ(m_seen[frame - 1].GetFrame(), frame);
            EXPECT_EQ(m_seen[frame - 1].GetSecond(), 0);
        }
        EXPECT_EQ(m_seen[29], second);

        Mirror().Stop();
        ASSERT_TRUE(Until([&] { return !Mirror().GetPlaying() && Mirror().GetTimecode() == CTimecode(); }));
    }
}

// A show loaded at start: a Timecode list whose one action, at 00:00:01:00,
// steps playback 1.1 on with Go+, and a cuelist of three cues there, each
// fading in for a second, so that the playback plays for that second.
constexpr const char* c_timecode_show = R"(<?xml version="1.0" ?>
<show application="LantaraPro" version="1.0.0">
    <cuelists>
        <cuelist label="Run" loop="false" bounce="false" random="false" repeat="Loop" precedence="LTP" chase="false" release_time="00-00-00-00">
            <targets />
            <cues>
                <cue number="1.0" condition="Halt" wait="00-00-00-00" delay="00-00-00-00" fade_in="00-00-01-00" fade_out="00-00-00-00" />
                <cue number="2.0" condition="Halt" wait="00-00-00-00" delay="00-00-00-00" fade_in="00-00-01-00" fade_out="00-00-00-00" />
                <cue number="3.0" condition="Halt" wait="00-00-00-00" delay="00-00-00-00" fade_in="00-00-01-00" fade_out="00-00-00-00" />
            </cues>
        </cuelist>
    </cuelists>
    <playbacks>
        <faders>
            <bank label="">
                <playback index="0" attack="0.000000">Run</playback>
            </bank>
        </faders>
        <buttons>
            <bank label="" />
        </buttons>
    </playbacks>
    <actions>
        <actionlist enabled="true" label="Clock" source="Timecode">
            <identifier><argument type="Unsigned">0</argument></identifier>
            <action label="one second">
                <trigger type="TC" flank="Change">00:00:01:00</trigger>
                <tasks>
                    <task type="Playback Fader" feature="Go+" function="Set">
                        <identifier><argument type="String">1.1</argument></identifier>
                    </task>
                </tasks>
            </action>
        </actionlist>
    </actions>
</show>
)";

class TimecodeActionEndToEnd : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_version = CVersion(1, 0, 0);
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        std::ofstream(CApp::GetPathApplicationData() / "show01.xml", std::ios::binary) << c_timecode_show;
        m_engine = std::make_unique<CEngine>(0, nullptr);
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
    }
    void TearDown() override {
        m_engine->SetProxy(nullptr);
        m_engine.reset();
        m_root.reset();
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    CPrxTimecodeManager& Mirror() { return *m_root->GetTimecodeManager(); }
    const CPrxPlayback* Playback() const { return m_root->GetPlaybackManager()->GetItemPlayback(ptFader, 0); }
    bool Playing() const { return Playback() != nullptr && Playback()->GetState() == psPlaying; }

    // GUI frames until the condition holds; only a fault waits the minute.
    bool Until(const std::function<bool()>& condition) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition() && std::chrono::steady_clock::now() < give_up) {
            m_engine->OnClockUi(0.04f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }

    std::unique_ptr<CEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
};

// The action runs once as the clock passes its second, and the playback's
// mirror shows the playback playing from then on; stopped and started again,
// the clock passes it anew and the action steps the playback to its next cue.
TEST_F(TimecodeActionEndToEnd, ATimecodeActionStepsAPlaybackOnEachPassOfItsSecond) {
    ASSERT_TRUE(Until([&] {
        const CPrxActionManager& actions = *m_root->GetActionManager();
        return Playback() != nullptr && Playback()->GetCuelist() != nullptr && actions.GetCount() == 1 &&
               actions.GetItem(0u)->GetCount() == 1;
    }));
    const CTimecode second(std::string("00:00:01:00"));
    // Half a second on, so that a second run of the action would show.
    const CTimecode after(std::string("00:00:01:15"));
    for (unsigned run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The cue before has faded in: the playback waits for its next Go+.
        ASSERT_TRUE(Until([&] { return !Playing(); }));
        Mirror().StartOrPause();
        // The mirrored timecode when the playback was first seen playing.
        CTimecode started;
        ASSERT_TRUE(Until([&] {
            if (!Playing()) {
                return false;
            }
            started = Mirror().GetTimecode();
            return true;
        }));
        // Published with the second, the playback's report follows the
        // timecode's, so the mirror shows the second or a frame past it.
        EXPECT_GE(started, second) << started.GetString();
        ASSERT_TRUE(Until([&] { return Mirror().GetTimecode() >= after; }));
        EXPECT_TRUE(Playing()) << Playback()->GetState();
        // The cue's index: the first pass goes to cue 1, the second to cue 2.
        EXPECT_EQ(Playback()->GetStepIndex(), run) << "one Go+ a pass";

        Mirror().Stop();
        ASSERT_TRUE(Until([&] { return !Mirror().GetPlaying() && Mirror().GetTimecode() == CTimecode(); }));
    }
}

} // namespace timecode_mirror_end_to_end_test
