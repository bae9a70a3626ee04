// The dashboard mirrors against the real engine dashboards: both queues are
// drained by hand, with the root proxy's routing in between.

#include "engine/core/DashboardBankTestSupport.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardCommand.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/dashboard/DashboardProgWheel.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/dashboard/DashboardTempo.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardCommand.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/dashboard/PrxDashboardSelection.h"
#include "proxy/dashboard/PrxDashboardTempo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace prx_dashboard_end_to_end_test {

// Puts a real root proxy in front of the engine that the base fixture owns. The tests change one
// side, let the queues run, and compare the mirror with the engine object behind it.
class PrxDashboardEndToEnd : public DashboardBankTest {
protected:
    // The base must run first, since the root is built on its engine. The final Settle works off
    // what the mirrors ask for at construction, so a test starts with quiet queues.
    void SetUp() override {
        DashboardBankTest::SetUp();
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
        Settle();
    }
    // Takes SetUp back in reverse: the engine lets go of the root before the root is destroyed,
    // and the root goes before the base tears down the engine it points at.
    void TearDown() override {
        m_engine->SetProxy(nullptr);
        m_root.reset();
        DashboardBankTest::TearDown();
    }

    // One drain each way: what the GUI sent to the engine, then what the
    // engine sent back through the root's routing.
    void Drain() {
        // The queue hands out a const macro while HandleCommand is given one it may change, hence
        // the copy.
        m_engine->DrainToEngine([&](const CCmdMacro& macro) {
            CCmdMacro copy(macro);
            m_engine->HandleCommand(copy);
        });
        // Runs second, so answers to what was just handled come back in the same Drain. Requests
        // that the mirrors make while receiving wait in the queue for the next Drain.
        m_engine->DrainToGui([&](const CCmdMacro& macro) { m_root->SendToProxy(macro); });
    }
    // For tests that care about the final state. Where the number of round trips is itself the
    // subject, Drain is called by hand instead.
    void Settle() { SettleMirrors(*m_engine, *m_root, 20); }

    // The wash's dimmer byte after one fixture cycle.
    unsigned Dimmer() {
        Fixtures().OnClock(0.025);
        return Universes().GetItem(0)->GetChannel(0);
    }

    // A pointer and not a plain member, so that TearDown can destroy the root at a chosen point,
    // between detaching it and the base's own teardown.
    std::unique_ptr<CProxyLantara> m_root;
};

TEST_F(PrxDashboardEndToEnd, BankButtonThroughTheMirrorShowsTheNextBankWithinTwoDrains) {
    Banks(ptFader, 3);
    FaderBank().SetPage(0);
    Settle();
    CPrxDashboardBank& bank = *m_root->GetDashboardBankFader();
    // Handing in the two reports directly makes the mirror ask for page and label, so both are
    // known to be mirrored before the button is pressed.
    m_root->GetDashboardBankFader()->Receive(KitReport(TCmdRecepient::DashboardBankFader, {}, ncPage));
    m_root->GetDashboardBankFader()->Receive(KitReport(TCmdRecepient::DashboardBankFader, {}, ncLabel));
    Settle();
    ASSERT_EQ(bank.GetPage(), 0u);
    ASSERT_EQ(bank.GetLabel(), "A");

    // The first Drain carries the press to the engine and brings its change reports back, on which
    // the mirror queues requests. The second Drain takes those requests over and returns the
    // values. A third trip would mean an extra detour in the protocol.
    bank.SetDown(dbbUp, true);
    Drain();
    Drain();
    EXPECT_EQ(bank.GetPage(), 1u);
    EXPECT_EQ(bank.GetLabel(), "B");
    EXPECT_EQ(FaderBank().GetPage(), 1u);
    bank.SetDown(dbbUp, false);
    Drain();
    Drain();
    EXPECT_FALSE(bank.GetDown(dbbUp));
    // The playback index follows from the mirrored page with eight strips to a page: page 1, strip
    // 3 gives 1 * 8 + 3 = 11. Releasing the button has not moved the page again.
    EXPECT_EQ(bank.GetItem(3)->GetIndexPlayback(), 11u);
    EXPECT_FALSE(m_root->CanUndo());
}

TEST_F(PrxDashboardEndToEnd, MasterLevelThroughTheMirrorComesBackAndHalvesTheOutput) {
    m_wash->SendPipe(this, atDimmer, CArg(1.0f), CArg(1.0f), prLtp);
    const unsigned full = Dimmer();
    // Guards the comparison further down: half of a dark output would also be dark and prove
    // nothing.
    ASSERT_GE(full, 254u);
    Settle();
    CPrxDashboardMaster& master = *m_root->GetDashboardMaster();
    // Attached after the first Settle, so it hears the level change and none of the start-up
    // traffic.
    CRecordingObserver observer;
    observer.AddSubject(&master);
    master.SetLevel(dmlIntensity, 0.5f);
    Settle();
    // An exact comparison is fine here because 0.5 has an exact float representation.
    EXPECT_EQ(master.GetLevel(dmlIntensity), 0.5f);
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncMasterBase});
    EXPECT_EQ(m_engine->GetDashboardMaster()->GetLevel(dmlIntensity), 0.5f);
    const unsigned half = Dimmer();
    // One step of tolerance for rounding: with full at 255, full / 2 is 127 in integer division,
    // and 126 to 128 pass.
    EXPECT_GE(half, full / 2 - 1);
    EXPECT_LE(half, full / 2 + 1);
    // The observer is local and ends with this test body, while the master mirror lives on until
    // TearDown, so the two are separated here.
    observer.RemoveSubject(&master);
}

TEST_F(PrxDashboardEndToEnd, RecordPressedThroughTheProgrammerMirrorEndsLoad) {
    CPrxDashboardProgrammer& programmer = *m_root->GetDashboardProgrammer();
    // Press and release are queued together, and the engine handles them in that order during
    // Settle.
    programmer.SetDown(dpbLoad, true);
    programmer.SetDown(dpbLoad, false);
    Settle();
    // Load has to be on first, or the later check that it went off would hold without Record doing
    // anything.
    ASSERT_TRUE(programmer.GetOn(dpbLoad));
    programmer.SetDown(dpbRecord, true);
    programmer.SetDown(dpbRecord, false);
    Settle();
    EXPECT_TRUE(programmer.GetOn(dpbRecord));
    EXPECT_FALSE(programmer.GetOn(dpbLoad));
    EXPECT_EQ(programmer.GetOn(dpbRecord), m_engine->GetDashboardProgrammer()->GetOn(dpbRecord));
}

TEST_F(PrxDashboardEndToEnd, APageChangeGivesTheWheelsTheNewLayout) {
    // With a mover selected the position page has something to put on the wheels, which the count
    // at the end relies on.
    Selection().Set(std::vector<CFixture*>{AddMover(0, 100)});
    Settle();
    CPrxDashboardProgrammer& programmer = *m_root->GetDashboardProgrammer();
    // Everything once, as the screens see it after the start.
    for (unsigned i = 0; i < CPrxDashboardProgrammer::c_number_of_wheels; ++i) {
        // The wheel number travels in the path, so one report goes to one wheel, and the
        // programmer mirror passes it on to that wheel.
        programmer.Receive(KitReport(TCmdRecepient::DashboardProgWheel, {static_cast<int>(i)}, ncAll));
    }
    Settle();
    programmer.SetPage(ppPosition);
    Settle();
    EXPECT_EQ(programmer.GetPage(), ppPosition);
    const CDashboardProgrammer& engine = *m_engine->GetDashboardProgrammer();
    ASSERT_EQ(engine.GetPage(), ppPosition);
    // Counts wheels with a label. The loop compares mirror and engine, and two sets of empty
    // wheels would agree as well, so at least one label must have arrived.
    unsigned labelled = 0;
    for (unsigned i = 0; i < CPrxDashboardProgrammer::c_number_of_wheels; ++i) {
        SCOPED_TRACE(i);
        const CPrxDashboardProgWheel& wheel = *programmer.GetItem(i);
        EXPECT_EQ(wheel.GetLabel(), engine.GetItem(i)->GetLabel());
        EXPECT_EQ(wheel.GetAttribute(), engine.GetItem(i)->GetAttribute());
        EXPECT_EQ(wheel.GetEnabled(), engine.GetItem(i)->GetEnabled());
        labelled += wheel.GetLabel().empty() ? 0 : 1;
    }
    EXPECT_GT(labelled, 0u);
}

TEST_F(PrxDashboardEndToEnd, StripsFollowAPlayingCuelist) {
    CPlayback& playback = PlaybackOf(ptFader, 2);
    playback.Assign(Cuelist("Song", 3));
    Settle();
    CPrxDashboardPlayback& strip = *m_root->GetDashboardBankFader()->GetItem(2);
    const CDashboardPlayback& engine = *FaderBank().GetItem(2);
    EXPECT_EQ(strip.GetLabel(), "Song");
    EXPECT_EQ(strip.GetCueCount(), 3u);
    // Each step forward is settled before the next, so the strip follows two separate changes and
    // is then checked against the playing cuelist.
    playback.GoForward();
    Settle();
    playback.GoForward();
    Settle();
    EXPECT_EQ(strip.GetState(), psPlaying);
    EXPECT_EQ(strip.GetColour(), engine.GetColour());
    EXPECT_EQ(strip.GetCueIndex(), engine.GetCueIndex());
    // Checked against the playback too, not just against the engine's strip: if strip and mirror
    // were both stale, they would still agree with each other.
    EXPECT_EQ(strip.GetCueIndex(), playback.GetStepIndex());
    EXPECT_TRUE(strip.GetCueNumber() == playback.GetCueNumber());
    EXPECT_EQ(strip.GetCueCount(), engine.GetCueCount());
    // Another strip shows nothing of it.
    EXPECT_EQ(m_root->GetDashboardBankFader()->GetItem(1)->GetLabel(), "");
}

// A wheel's rows against the engine wheel, with every property away from its
// default; a report of any code asks for all of them.
TEST_F(PrxDashboardEndToEnd, TheWheelRowsAgreeWithTheEngine) {
    // Number 13 is the last of the fourteen wheels, so the path is tested at its upper end.
    CDashboardProgWheel& engine = *m_engine->GetDashboardProgrammer()->GetItem(13);
    engine.SetLabel("Edge");
    engine.SetAttribute(atZoom);
    engine.SetActive(true);
    engine.SetEnabled(true);
    engine.SetWheelReady(true);
    Settle();
    const CPrxDashboardProgWheel& mirror = *m_root->GetDashboardProgrammer()->GetItem(13u);
    // The report gives the recipient and the path of this one wheel. Without the path {13} the
    // requests would not name a wheel.
    ExpectMirrorEntriesAgree(*m_engine, *m_root, CBaseDashboardProgWheel::MirrorTable(),
                             KitReport(TCmdRecepient::DashboardProgWheel, {13}, 0), engine, mirror);
    // Fixed values on top of the table comparison show that the engine's settings did arrive and
    // that two defaults were not compared.
    EXPECT_EQ(mirror.GetLabel(), "Edge");
    EXPECT_EQ(mirror.GetAttribute(), atZoom);
    EXPECT_TRUE(mirror.GetWheelReady());
}

// The display's, the keypad's and the command line's rows against the engine
// parts behind them, with buttons, keys, the window and the lines away from
// their defaults on the engine side.
TEST_F(PrxDashboardEndToEnd, TheDisplayKeypadAndCommandLineRowsAgreeWithTheEngine) {
    using R = TCmdRecepient;
    CDashboardDisplay& display = *m_engine->GetDashboardDisplay();
    // Set on the engine objects directly, without going through a mirror, so the values can reach
    // the mirrors by report and reply alone.
    display.SetOn(ddbMatrix, true);
    display.SetDown(ddbPower, true);
    display.AddWindow(ddwCuelist);
    CDashboardCommand& keypad = *m_engine->GetDashboardCommand();
    keypad.SetOn(dcbThru, true);
    keypad.SetDown(dcbAt, true);
    CCommandLine& lines = *m_engine->GetCommandLine();
    lines.Feed("1");
    lines.Enter();
    Settle();
    // A report with ncAll makes each of the three mirrors ask for its full set, including what
    // changed without a report of its own.
    for (R kind : {R::DashboardDisplay, R::DashboardCommand, R::CommandLine}) {
        m_root->SendToProxy(KitMacro({KitReport(kind, {}, ncAll)}));
    }
    Settle();

    ExpectMirrorEntriesAgree(*m_engine, *m_root, CBaseDashboardDisplay::MirrorTable(),
                             KitReport(R::DashboardDisplay, {}, 0), display, *m_root->GetDashboardDisplay());
    ExpectMirrorEntriesAgree(*m_engine, *m_root, CBaseDashboardCommand::MirrorTable(),
                             KitReport(R::DashboardCommand, {}, 0), keypad, *m_root->GetDashboardCommand());
    // Both sides are cast to the shared base, so the comparison gets two arguments of the same
    // type.
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseCommandLine::MirrorTable(), KitReport(R::CommandLine, {}, 0),
                          static_cast<const CBaseCommandLine&>(lines),
                          static_cast<const CBaseCommandLine&>(*m_root->GetCommandLine()));
    EXPECT_EQ(m_root->GetDashboardDisplay()->GetWindow(), display.GetWindow());
    EXPECT_TRUE(m_root->GetDashboardCommand()->GetDown(dcbAt));
    // The entered line must have added to the list, so more than a single row was compared.
    EXPECT_GT(m_root->GetCommandLine()->GetCount(), 1u);
}

// Every dashboard's rows against the engine dashboard behind it, with values
// away from the defaults on the engine side.
TEST_F(PrxDashboardEndToEnd, TheDashboardRowsAgreeWithTheEngine) {
    using R = TCmdRecepient;
    Banks(ptFader, 3);
    // On page 1 strip 2 stands for playback 1 * 8 + 2 = 10, which is why the cuelist goes to
    // playback 10 and the checks look at strip 2.
    FaderBank().SetPage(1);
    PlaybackOf(ptFader, 10).Assign(Cuelist("Song", 3));
    FaderBank().GetItem(2)->SetLevel(dplSpeed, 0.5f);
    CDashboardMaster& master = *m_engine->GetDashboardMaster();
    master.SetLevel(dmlIntensity, 0.5f);
    master.SetDown(dmbBlackout, true);
    CDashboardTempo& tempo = *m_engine->GetDashboardTempo();
    tempo.SetLevel(dtlLevel, 0.25f);
    tempo.SetBpm(140);
    tempo.SetMidi(true);
    m_engine->GetDashboardSelection()->SetDown(dsbNext, true);
    CDashboardGroup& group = *m_engine->GetDashboardGroup();
    group.SetLabel(static_cast<TDashGridButton>(3), "Wash");
    group.SetActive(static_cast<TDashGridButton>(3), true);
    group.SetQueryLoad(true);
    group.SetUniversalSelection(true);
    Settle();
    // The strip is reported separately below because its recipient needs a strip number in the
    // path, while these five are addressed without one.
    for (R kind :
         {R::DashboardMaster, R::DashboardTempo, R::DashboardSelection, R::DashboardGroup, R::DashboardBankFader}) {
        m_root->SendToProxy(KitMacro({KitReport(kind, {}, ncAll)}));
    }
    m_root->SendToProxy(KitMacro({KitReport(R::DashboardPlaybackFader, {2}, ncAll)}));
    Settle();

    ExpectMirrorEntriesAgree(*m_engine, *m_root, CBaseDashboardMaster::MirrorTable(),
                             KitReport(R::DashboardMaster, {}, 0), master, *m_root->GetDashboardMaster());
    ExpectMirrorEntriesAgree(*m_engine, *m_root, CBaseDashboardTempo::MirrorTable(),
                             KitReport(R::DashboardTempo, {}, 0), tempo, *m_root->GetDashboardTempo());
    ExpectMirrorEntriesAgree(*m_engine, *m_root, CBaseDashboardSelection::MirrorTable(),
                             KitReport(R::DashboardSelection, {}, 0), *m_engine->GetDashboardSelection(),
                             *m_root->GetDashboardSelection());
    ExpectMirrorEntriesAgree(*m_engine, *m_root, CBaseDashboardGrid::MirrorTable(), KitReport(R::DashboardGroup, {}, 0),
                             group, *m_root->GetDashboardGroup());
    ExpectMirrorEntriesAgree(*m_engine, *m_root, CBaseDashboardBank::MirrorTable(),
                             KitReport(R::DashboardBankFader, {}, 0), FaderBank(), *m_root->GetDashboardBankFader());
    ExpectMirrorEntriesAgree(*m_engine, *m_root, CBaseDashboardPlayback::MirrorTable(),
                             KitReport(R::DashboardPlaybackFader, {2}, 0), *FaderBank().GetItem(2),
                             *m_root->GetDashboardBankFader()->GetItem(2));
    EXPECT_EQ(m_root->GetDashboardBankFader()->GetPage(), 1u);
    EXPECT_EQ(m_root->GetDashboardBankFader()->GetItem(2)->GetState(), FaderBank().GetItem(2)->GetState());
    EXPECT_EQ(m_root->GetDashboardGroup()->GetLabel(static_cast<TDashGridButton>(3)), "Wash");
    // The engine was given a press with SetDown, and what is read here is the on state: the press
    // switched blackout on, and the mirror learned of it.
    EXPECT_TRUE(m_root->GetDashboardMaster()->GetOn(dmbBlackout));
    EXPECT_EQ(m_root->GetDashboardBankFader()->GetItem(2)->GetLevel(dplSpeed), 0.5f);
}

} // namespace prx_dashboard_end_to_end_test
