// The settings and astronomic clock mirrors against a real engine root:
// both threads' work is stepped by hand, one drain at a time.

#include "engine/TestEngine.h"
#include "engine/action/AstronomicClock.h"
#include "engine/common/Options.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxAstronomicClock.h"
#include "proxy/core/PrxOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace settings_mirror_end_to_end_test {

class SettingsMirrorEndToEnd : public testing::Test {
protected:
    SettingsMirrorEndToEnd() : m_root(&m_engine) {
        m_engine.SetProxy(&m_root);
        m_observer.AddSubject(Options());
        m_observer.AddSubject(Clock());
    }
    ~SettingsMirrorEndToEnd() override { m_engine.SetProxy(nullptr); }

    CPrxOptions* Options() const { return m_root.GetOptions(); }
    CPrxAstronomicClock* Clock() const { return m_root.GetAstronomicClock(); }

    // One frame of the GUI (the engine's reports to the mirrors), then one
    // cycle's routing of what the mirrors sent.
    void Step() {
        m_engine.OnClockUi(0.0f);
        m_engine.GetCommands();
    }
    // Until both queues are empty; the number of steps that carried
    // something.
    int Settle() { return SettleMirrors(m_engine, m_root, 10); }

    CTestEngine m_engine;
    CProxyLantara m_root;
    CRecordingObserver m_observer;
};

// The code 0 that the clock and the settings reported when they were wired
// fills both mirrors.
TEST_F(SettingsMirrorEndToEnd, TheFirstReportsFillBothMirrors) {
    Step();
    Step();
    m_engine.OnClockUi(0.0f);
    const CAstronomicClock& clock = *m_engine.GetAstronomicClock();
    EXPECT_EQ(Clock()->GetLatitude(), clock.GetLatitude());
    EXPECT_EQ(Clock()->GetLongitude(), clock.GetLongitude());
    EXPECT_EQ(Clock()->GetUtc(), clock.GetUtc());
    EXPECT_EQ(Clock()->GetSunrise(), clock.GetSunrise());
    EXPECT_EQ(Clock()->GetSunset(), clock.GetSunset());
    EXPECT_NE(Clock()->GetSunrise(), CTime());

    const COptions& options = *m_engine.GetOptions();
    EXPECT_EQ(Options()->GetFanningScalePan(), options.GetFanningScalePan());
    EXPECT_EQ(Options()->GetGeneratorAttribute(), options.GetGeneratorAttribute());
    EXPECT_EQ(Options()->GetGeneratorArgument(0), options.GetGeneratorArgument1());
    EXPECT_EQ(Options()->GetLanguage(), options.GetLanguage());
    EXPECT_EQ(Options()->GetLastSaved(), options.GetLastSaved());
    EXPECT_EQ(Options()->GetScreenSize(), options.GetScreenSize());
    EXPECT_EQ(Options()->GetCheckData(), options.GetCheckData());
    EXPECT_EQ(Settle(), 0);
}

// Every row of the clock is answered by the engine part with its own
// command and kind, and the mirror ends up with the engine's values.
TEST_F(SettingsMirrorEndToEnd, TheClockRowsAgreeWithTheEngine) {
    m_engine.GetAstronomicClock()->SetLatitude(-33.9f);
    m_engine.GetAstronomicClock()->SetLongitude(18.4f);
    m_engine.GetAstronomicClock()->SetUtc(2);
    ExpectMirrorRowsAgree(m_engine, m_root, CBaseAstronomicClock::MirrorTable(),
                          CCmdItem(TCmdRecepient::AstronomicClock, TCmdCommand::Notify),
                          static_cast<const CBaseAstronomicClock&>(*m_engine.GetAstronomicClock()),
                          static_cast<const CBaseAstronomicClock&>(*Clock()));
    EXPECT_EQ(Clock()->GetUtc(), 2);
}

// A setter reaches the engine part in one drain; its report comes back,
// the mirror asks and holds the new value within two drains each way.
TEST_F(SettingsMirrorEndToEnd, ASetterComesBackThroughTheEngine) {
    Settle();
    m_observer.TakeCodes();

    Clock()->SetLatitude(40.5f);
    Options()->SetTabPlay(3);
    Options()->SetAutoSave(false);
    EXPECT_EQ(Clock()->GetLatitude(), m_engine.GetAstronomicClock()->GetLatitude());
    m_engine.GetCommands();
    EXPECT_EQ(m_engine.GetAstronomicClock()->GetLatitude(), 40.5f);
    EXPECT_EQ(m_engine.GetOptions()->GetLatitude(), 40.5f);
    EXPECT_EQ(m_engine.GetOptions()->GetTabPlay(), 3u);
    EXPECT_FALSE(m_engine.GetOptions()->GetAutoSave());

    Step();
    Step();
    m_engine.OnClockUi(0.0f);
    EXPECT_EQ(Clock()->GetLatitude(), 40.5f);
    EXPECT_EQ(Clock()->GetSunrise(), m_engine.GetAstronomicClock()->GetSunrise());
    EXPECT_EQ(Options()->GetTabPlay(), 3u);
    EXPECT_FALSE(Options()->GetAutoSave());
    const std::vector<unsigned> codes = m_observer.TakeCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncLatitude), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncAutoSave), codes.end());

    // Undo takes the latitude back the same way.
    m_root.Undo();
    Settle();
    EXPECT_EQ(Clock()->GetLatitude(), m_engine.GetOptions()->GetLatitude());
    EXPECT_NE(Clock()->GetLatitude(), 40.5f);
}

// The forward lists travel as counts and entries; the colour mix switch is
// only reported, so its command changes nothing.
TEST_F(SettingsMirrorEndToEnd, ForwardListsAndTheReportedSwitch) {
    Settle();
    const CIpAddress destination("127.0.0.1:9100");
    Options()->AddForwardOsc();
    Options()->AddForwardOsc();
    Settle();
    EXPECT_EQ(Options()->GetCountForwardOsc(), 2u);
    Options()->SetOutputIpOsc(1, destination);
    Settle();
    EXPECT_EQ(Options()->GetForwardOsc(1u), destination);
    Options()->RemoveForwardOsc(0);
    Settle();
    EXPECT_EQ(Options()->GetCountForwardOsc(), 1u);
    EXPECT_EQ(Options()->GetForwardOsc(0u), destination);

    Options()->SetColourMixHtp(false);
    Settle();
    EXPECT_TRUE(m_engine.GetOptions()->GetColourMixHtp());
    EXPECT_TRUE(Options()->GetColourMixHtp());
}

} // namespace settings_mirror_end_to_end_test
