// The playback mirrors against a real engine root whose cycles the test runs
// by hand: a chase assigned and followed through the mirror, a cleared bank
// and removed banks brought back by undo.

#include "engine/TestEngine.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace prx_playback_end_to_end_test {

// The engine and the mirror root live side by side here, joined by two message queues that move
// when a test calls Cycle or Settle. An edit made on either side therefore reaches the other after
// such a call, and a check placed before it still sees the old state.
class PrxPlaybackEndToEnd : public testing::Test {
protected:
    PrxPlaybackEndToEnd()
        : m_root(&m_engine), m_schedular(
                                 40.0f, [] {}, [](uint32_t) {}) {
        m_engine.SetProxy(&m_root);
        m_engine.GetFileManager()->WaitForDocument();
        // A new show's one bank of each type.
        m_engine.GetPlaybackManager()->Clear();
        // The mirror holds no banks of its own, so this exchange has to finish before a test may
        // ask it for a bank or playback; until then those lookups give null.
        Settle();
    }
    // Members die in reverse order, m_root before m_engine, so the engine must let go of the
    // root's address while both still exist.
    ~PrxPlaybackEndToEnd() override { m_engine.SetProxy(nullptr); }

    CPrxPlaybackManager& Mirror() const { return *m_root.GetPlaybackManager(); }
    CPlaybackManager& Engine() const { return *m_engine.GetPlaybackManager(); }

    // One engine cycle, then one GUI frame that takes its reports.
    void Cycle() {
        m_engine.GetFileManager()->WaitForDocument();
        m_engine.Cycle(m_schedular, m_save_timer);
        m_engine.OnClockUi(0.0f);
    }
    // Until both queues are empty.
    void Settle() { SettleMirrors(m_engine, m_root, 200); }
    // As Settle, adding up the requests sent for fader playback 3 of bank
    // 0 by command.
    void SettleCounting(std::map<TCmdCommand, unsigned>& asked) {
        // A delivered reply can raise a new request, so both queues are drained again until a
        // round carries nothing. The limit of 200 rounds ends an exchange that would otherwise go
        // on without end.
        for (int i = 0; i < 200; ++i) {
            bool carried = false;
            m_engine.DrainToGui([&](const CCmdMacro& macro) {
                carried = true;
                m_root.SendToProxy(macro);
            });
            m_engine.DrainToEngine([&](const CCmdMacro& macro) {
                carried = true;
                // One macro can hold many requests, so the tally goes by item and not by macro.
                for (unsigned k = 0; k < macro.GetCount(); ++k) {
                    const CCmdItem& item = macro.GetItem(k);
                    if (item.GetRecepient() == TCmdRecepient::PlaybackFader && item.GetIndex() == 0 &&
                        item.GetIndexSub() == 3) {
                        ++asked[item.GetCommand()];
                    }
                }
                // The callback sees the macro as const, so the engine is given a copy of its own
                // to handle.
                CCmdMacro copy(macro);
                m_engine.HandleCommand(copy);
            });
            if (!carried) {
                return;
            }
        }
    }

    std::vector<std::string> EngineLabels(TPlaybackType type) const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < Engine().GetCount(type); ++i) {
            labels.push_back(Engine().GetItem(type, i)->GetLabel());
        }
        return labels;
    }
    std::vector<std::string> MirrorLabels(TPlaybackType type) const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < Mirror().GetCount(type); ++i) {
            labels.push_back(Mirror().GetItem(type, i)->GetLabel());
        }
        return labels;
    }
    // Fader banks labelled F0, F1, ... made through the mirror.
    void FaderBanks(unsigned count) {
        // The mirror's count grows when the engine's reply arrives, not on Add itself. Without the
        // Settle inside the loop the condition would stay true for good.
        while (Mirror().GetCount(ptFader) < count) {
            Mirror().Add(ptFader);
            Settle();
        }
        for (unsigned i = 0; i < count; ++i) {
            Mirror().GetItem(ptFader, i)->SetLabel("F" + std::to_string(i));
        }
        Settle();
    }

    // The root is built with the engine's address, so the engine has to be declared before it.
    CTestEngine m_engine;
    CProxyLantara m_root;
    CSchedular m_schedular;
    float m_save_timer = 0.0f;
};

TEST_F(PrxPlaybackEndToEnd, AChaseAssignedThroughTheMirrorShowsItsRun) {
    CCuelist* chase = m_engine.GetCueManager()->Add("Chase", -1, false);
    chase->AddCue(0, false, false);
    chase->AddCue(1, false, false);
    chase->SetChase(true);
    Settle();

    CPrxPlayback* mirror = Mirror().GetItemPlayback(ptFader, 3);
    ASSERT_NE(mirror, nullptr);
    // The cuelist is named Chase; the lower case spelling still finds it, and both sides then show
    // the cuelist's own spelling.
    mirror->Assign(std::string("chase"));
    Settle();
    CPlayback* playback = Engine().GetItemPlayback(ptFader, 3);
    ASSERT_NE(playback, nullptr);
    ASSERT_EQ(playback->GetLabel(), "Chase");
    EXPECT_EQ(mirror->GetLabel(), "Chase");
    // The mirror looks its cuelist up by label among the cue mirrors, which is why those were
    // settled before the assignment.
    EXPECT_EQ(mirror->GetCuelist(), m_root.GetCueManager()->GetItem(0u));
    EXPECT_EQ(mirror->GetStepCount(), 2u);

    playback->GoForward();
    std::set<unsigned> steps;
    // The set drops repeats, so a size of 2 means that both steps were seen, and the loop ends
    // there or after 400 cycles. An index counts only while the mirror says it plays, since a
    // playback at rest also shows step 0.
    for (int i = 0; i < 400 && steps.size() < 2; ++i) {
        Cycle();
        Settle();
        if (mirror->GetState() == psPlaying) {
            steps.insert(mirror->GetStepIndex());
        }
        EXPECT_EQ(mirror->GetStepIndex(), playback->GetStepIndex());
    }
    EXPECT_EQ(mirror->GetState(), psPlaying);
    EXPECT_EQ(steps, (std::set<unsigned>{0, 1}));

    // Both settings leave their defaults here, or the reset checked after the clear would prove
    // nothing.
    mirror->SetBundle(2);
    mirror->SetFaderStart(true);
    Settle();
    EXPECT_EQ(mirror->GetBundle(), 2u);
    EXPECT_TRUE(mirror->GetFaderStart());
    EXPECT_TRUE(Mirror().IsBundleInUse(2));

    // Clearing the bank through the mirror unassigns and resets the
    // settings; undo assigns again.
    Mirror().Clear(std::vector<CPrxPlaybackBank*>{Mirror().GetItem(ptFader, 0)});
    Settle();
    EXPECT_EQ(playback->GetLabel(), "");
    EXPECT_EQ(mirror->GetBundle(), 0u);
    EXPECT_FALSE(mirror->GetFaderStart());
    EXPECT_EQ(mirror->GetLabel(), "");
    EXPECT_EQ(mirror->GetCuelist(), nullptr);
    // Only the assignment is checked after the undo; the bundle and the fader start are not.
    m_root.Undo();
    Settle();
    EXPECT_EQ(playback->GetLabel(), "Chase");
    EXPECT_EQ(mirror->GetLabel(), "Chase");
    EXPECT_TRUE(mirror->GetValidLabel());
}

// A running chase on a playback whose every setting differs from the
// defaults, in a bank with a label.
TEST_F(PrxPlaybackEndToEnd, ThePlaybackAndBankRowsAgreeWithTheEngine) {
    CCuelist* chase = m_engine.GetCueManager()->Add("Chase", -1, false);
    chase->AddCue(0, false, false);
    chase->AddCue(1, false, false);
    chase->AddCue(2, false, false);
    Settle();
    CPlayback* playback = Engine().GetItemPlayback(ptFader, 3);
    ASSERT_NE(playback, nullptr);
    playback->Assign(chase);
    playback->GoForward();
    // SetChase is not called on this cuelist, so the position comes from the two calls: the first
    // starts at step 0 and the second goes on to step 1.
    playback->GoForward();
    // These four levels are sums of powers of two, exact as floats, and all differ, so a row that
    // read its neighbour's value would show.
    playback->SetIntensity(0.625f);
    playback->SetSpeed(0.25f);
    playback->SetAttack(0.75f);
    playback->SetFxRate(0.375f);
    playback->SetBundle(3);
    playback->SetFaderStart(true);
    playback->SetBackground(true);
    playback->SetFunctionButtonPrimair(pfSolo);
    playback->SetFunctionButtonSecundair(pfRelease);
    Engine().GetItem(ptFader, 0)->SetLabel("Front");
    Cycle();
    ASSERT_EQ(playback->GetStepIndex(), 1u);

    // A playback is addressed by bank and then by its place in the bank; the bank further down
    // needs the first index alone.
    CCmdItem address(TCmdRecepient::PlaybackFader, TCmdCommand::Notify);
    address.SetIndex(0);
    address.SetIndexSub(3);
    const CPrxPlayback* mirror = Mirror().GetItemPlayback(ptFader, 3);
    // Both objects are passed as their shared base, so one row table can read the engine's
    // playback and its mirror alike.
    ExpectMirrorRowsAgree(m_engine, m_root, CBasePlayback::MirrorTable(), address,
                          static_cast<const CBasePlayback&>(*playback), static_cast<const CBasePlayback&>(*mirror));
    EXPECT_EQ(mirror->GetLabel(), "Chase");
    EXPECT_EQ(mirror->GetStepIndex(), 1u);
    EXPECT_EQ(mirror->GetStepCount(), 3u);
    EXPECT_EQ(mirror->GetFunctionButtonSecundair(), pfRelease);

    CCmdItem bank(TCmdRecepient::PlaybackBankFader, TCmdCommand::Notify);
    bank.SetIndex(0);
    ExpectMirrorRowsAgree(m_engine, m_root, CBasePlaybackBank::MirrorTable(), bank,
                          static_cast<const CBasePlaybackBank&>(*Engine().GetItem(ptFader, 0)),
                          static_cast<const CBasePlaybackBank&>(*Mirror().GetItem(ptFader, 0)));
    EXPECT_EQ(Mirror().GetItem(ptFader, 0)->GetLabel(), "Front");
}

// Each step of a running chase asked for all thirteen values; the mirror
// now asks for the step alone and must still hold what a refresh of every
// value would bring, while the level and speed move under the run.
TEST_F(PrxPlaybackEndToEnd, AChaseStepsTheMirrorAsAFullRefreshWould) {
    CCuelist* chase = m_engine.GetCueManager()->Add("Chase", -1, false);
    for (unsigned c = 0; c < 3; ++c) {
        chase->AddCue(c, false, false);
    }
    chase->SetChase(true);
    Settle();
    CPlayback* playback = Engine().GetItemPlayback(ptFader, 3);
    CPrxPlayback* mirror = Mirror().GetItemPlayback(ptFader, 3);
    ASSERT_NE(playback, nullptr);
    ASSERT_NE(mirror, nullptr);
    playback->Assign(chase);
    playback->SetIntensity(0.5f);
    playback->GoForward();
    Settle();
    CRecordingObserver observer;
    observer.AddSubject(mirror);
    // This report makes the mirror ask for every value, which is the yardstick for the shorter
    // path that a step takes.
    const CCmdMacro refresh = KitMacro({KitReport(TCmdRecepient::PlaybackFader, {0, 3}, ncAll)});
    // Reading through the row table covers each mirrored field, so a field added to the table is
    // compared here too.
    const auto values = [mirror] {
        std::vector<CArg> read;
        for (const SMirrorField<CBasePlayback>& field : CBasePlayback::MirrorTable().GetFields()) {
            read.push_back(field.read(*mirror));
        }
        return read;
    };

    std::map<TCmdCommand, unsigned> asked;
    std::vector<unsigned> steps;
    for (int i = 0; i < 800 && steps.size() < 7; ++i) {
        // The change falls in the middle of the run, so level and speed must arrive by their own
        // reports while step reports keep coming.
        if (i == 40) {
            playback->SetIntensity(0.75f);
            playback->SetSpeed(0.625f);
        }
        Cycle();
        SettleCounting(asked);
        // Many cycles pass within one step, so an index is listed only when it differs from the
        // last one. Seven entries make two full rounds and the return to 0.
        if (steps.empty() || steps.back() != mirror->GetStepIndex()) {
            steps.push_back(mirror->GetStepIndex());
        }
        const std::vector<CArg> followed = values();
        // Old notices are dropped first, so that a code found after the refresh can only come from
        // a value the step path had missed.
        observer.TakeCodes();
        m_root.SendToProxy(refresh);
        // The plain Settle is needed here: SettleCounting would add the refresh's own requests to
        // the tally, and the zero expected for GetLabel below would fail.
        Settle();
        ASSERT_EQ(values(), followed) << "cycle " << i;
        ASSERT_TRUE(observer.TakeCodes().empty()) << "cycle " << i;
    }
    EXPECT_EQ(steps, (std::vector<unsigned>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(mirror->GetState(), psPlaying);
    EXPECT_EQ(mirror->GetIntensity(), 0.75f);
    EXPECT_EQ(mirror->GetSpeed(), 0.625f);
    // Seven listed steps hold six changes, and each needs at least one request for the index.
    // GetLabel belongs to a full refresh, so a tally of 0 shows that no step set one off.
    EXPECT_GE(asked[TCmdCommand::ccGetIndex], 6u);
    EXPECT_EQ(asked[TCmdCommand::GetLabel], 0u) << "no step asked for every value";
}

TEST_F(PrxPlaybackEndToEnd, RemovedBanksComeBackInPlaceWithTheirLabels) {
    FaderBanks(4);
    const std::vector<std::string> labels = {"F0", "F1", "F2", "F3"};
    ASSERT_EQ(EngineLabels(ptFader), labels);
    ASSERT_EQ(MirrorLabels(ptFader), labels);

    // Both pointers are looked up before the call, so 0 and 2 are positions in the full list of
    // four.
    Mirror().Remove({Mirror().GetItem(ptFader, 0), Mirror().GetItem(ptFader, 2)});
    Settle();
    EXPECT_EQ(EngineLabels(ptFader), (std::vector<std::string>{"F1", "F3"}));
    EXPECT_EQ(MirrorLabels(ptFader), (std::vector<std::string>{"F1", "F3"}));
    m_root.Undo();
    Settle();
    EXPECT_EQ(EngineLabels(ptFader), labels);
    EXPECT_EQ(MirrorLabels(ptFader), labels);
    // And again, as redo.
    m_root.Redo();
    Settle();
    EXPECT_EQ(MirrorLabels(ptFader), (std::vector<std::string>{"F1", "F3"}));

    // A move and its undo.
    m_root.Undo();
    Settle();
    // The offset counts from the bank's own place: F1 goes from 1 to 1 + 2 = 3, and F2 and F3 each
    // close up by one.
    Mirror().Move(Mirror().GetItem(ptFader, 1), 2);
    Settle();
    EXPECT_EQ(MirrorLabels(ptFader), (std::vector<std::string>{"F0", "F2", "F3", "F1"}));
    m_root.Undo();
    Settle();
    EXPECT_EQ(EngineLabels(ptFader), labels);
    EXPECT_EQ(MirrorLabels(ptFader), labels);
}

// A first start: the engine has no bank, and the operator adds one before
// the engine has said anything. The mirror showed a bank of its own then, so
// the new one did not appear and its undo removed a position that was not
// there.
TEST(PrxPlaybackFirstStart, ABankAddedAtOnceAppearsAndItsUndoTakesItAway) {
    CTestEngine engine;
    CProxyLantara root(&engine);
    engine.SetProxy(&root);
    engine.GetFileManager()->WaitForDocument();
    CPlaybackManager& banks = *engine.GetPlaybackManager();
    CPrxPlaybackManager& mirror = *root.GetPlaybackManager();
    // Clear is not called in this test, so the engine starts without banks, unlike in the fixture
    // above.
    ASSERT_EQ(banks.GetCount(ptFader), 0u);
    CRecordingObserver observer;
    observer.AddSubject(&mirror);

    // Nothing has been exchanged yet, so the mirror takes its own count of 0 as the position that
    // the undo will remove. The engine puts its first bank there, so the two agree.
    mirror.Add(ptFader);
    SettleMirrors(engine, root, 200);
    EXPECT_EQ(banks.GetCount(ptFader), 1u);
    EXPECT_EQ(mirror.GetCount(ptFader), 1u);
    EXPECT_EQ(mirror.GetCount(ptButton), 0u);
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncList});

    root.Undo();
    SettleMirrors(engine, root, 200);
    EXPECT_EQ(banks.GetCount(ptFader), 0u);
    EXPECT_EQ(mirror.GetCount(ptFader), 0u);
    // The root is destroyed before the engine at the end of the scope, so the engine must drop it
    // first.
    engine.SetProxy(nullptr);
}

} // namespace prx_playback_end_to_end_test
