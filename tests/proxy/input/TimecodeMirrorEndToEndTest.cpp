// The timecode mirror against a real engine root and its thread.

#include "app/App.h"
#include "base/Clock.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/core/Engine.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/input/PrxTimecodeManager.h"

#include <gtest/gtest.h>

#include <chrono>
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

} // namespace timecode_mirror_end_to_end_test
