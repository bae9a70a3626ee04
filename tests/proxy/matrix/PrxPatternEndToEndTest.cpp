// The pattern mirrors against a real engine root: edits go through
// SendToEngine to the engine's pattern manager, its reports come back
// through the root's routing, and both threads' work is stepped by hand.

#include "PrxPatternTestSupport.h"
#include "engine/TestEngine.h"
#include "engine/matrix/PatternManager.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClipboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace prx_pattern_end_to_end_test {

using prx_pattern_test::SPageState;
using prx_pattern_test::SPatternState;
using prx_pattern_test::StateLines;
using prx_pattern_test::TreeState;

// The engine's tree in the mirrors' form.
std::vector<SPageState> EngineState(const CPatternManager& manager) {
    std::vector<SPageState> pages;
    for (unsigned i = 0; i < manager.GetCount(); ++i) {
        const CPatternPage* page = manager.GetItem(i);
        SPageState state{page->GetLabel(), {}};
        for (unsigned j = 0; j < page->GetCount(); ++j) {
            const CPattern* pattern = page->GetItem(j);
            SPatternState pattern_state{pattern->GetType(), pattern->GetLabel(), {}};
            for (unsigned k = 0; k < pattern->GetCount(); ++k) {
                pattern_state.parameters.push_back({pattern->GetItem(k)->GetLabel(), pattern->GetItem(k)->GetValue()});
            }
            state.patterns.push_back(pattern_state);
        }
        pages.push_back(state);
    }
    return pages;
}

class PrxPatternEndToEnd : public testing::Test {
protected:
    PrxPatternEndToEnd() : m_root(&m_engine) {
        m_engine.SetProxy(&m_root);
        Settle();
        // Three pages: a fire and a matrix rain with a changed value, an
        // empty page, and a page of four.
        CPatternManager& engine = Engine();
        CPatternPage* first = engine.Add(-1, false, false);
        first->Add(patFire, false)->SetLabel("Flames");
        first->Add(patMatrix, false)->GetItem(0)->SetValue(CArg(0.5f));
        engine.Add(-1, false, false)->SetLabel("Empty");
        CPatternPage* third = engine.Add(-1, false, false);
        for (TPatternType type : {patTwinkle, patConfetti, patTextStatic, patStaticFill}) {
            third->Add(type, false);
        }
        third->GetItem(1)->SetLabel("Sparks");
        Settle();
    }
    ~PrxPatternEndToEnd() override { m_engine.SetProxy(nullptr); }

    CPatternManager& Engine() const { return *m_engine.GetPatternManager(); }
    CPrxPatternManager& Mirror() const { return *m_root.GetPatternManager(); }

    // Until both queues are empty; the number of steps that carried
    // something.
    int Settle() { return SettleMirrors(m_engine, m_root, 20); }

    // Mirror and engine agree, and the state is the one expected.
    void ExpectState(const std::vector<SPageState>& expected) {
        Settle();
        EXPECT_EQ(StateLines(TreeState(Mirror())), StateLines(EngineState(Engine())));
        EXPECT_EQ(StateLines(TreeState(Mirror())), StateLines(expected));
    }

    CTestEngine m_engine;
    CProxyLantara m_root;
};

// The first parameter of "Rain", set to 0.75 in the engine; its value is
// stored by the mirror's own code and compared here.
TEST_F(PrxPatternEndToEnd, TheParameterRowsAgreeWithTheEngine) {
    CPatternParameter& parameter = *Engine().GetItem(0)->GetItem(1)->GetItem(0);
    parameter.SetValue(CArg(0.75f));
    CCmdItem address(TCmdRecepient::PatternParameter, TCmdCommand::Notify);
    address.SetIndex(0);
    address.SetIndexSub(1);
    address.SetIndexSubSub(0);
    const CPrxPatternParameter& mirror = *Mirror().GetItem(0)->GetItem(1)->GetItem(0);
    ExpectMirrorRowsAgree(m_engine, m_root, CBasePatternParameter::MirrorTable(), address,
                          static_cast<const CBasePatternParameter&>(parameter),
                          static_cast<const CBasePatternParameter&>(mirror));
    EXPECT_EQ(mirror.GetLabel(), parameter.GetLabel());
    EXPECT_EQ(mirror.GetValue(), CArg(0.75f));
}

// Every code of the manager asks for its count, which the engine answers.
TEST_F(PrxPatternEndToEnd, TheManagerRowsAgreeWithTheEngine) {
    ExpectMirrorRowsAgree(m_engine, m_root, CBasePatternManager::MirrorTable(),
                          CCmdItem(TCmdRecepient::PatternManager, TCmdCommand::Notify),
                          static_cast<const CBasePatternManager&>(Engine()),
                          static_cast<const CBasePatternManager&>(Mirror()));
    EXPECT_EQ(Mirror().GetCount(), Engine().GetCount());
}

// The second page, relabelled "Empty".
TEST_F(PrxPatternEndToEnd, ThePageRowsAgreeWithTheEngine) {
    CCmdItem address(TCmdRecepient::PatternPage, TCmdCommand::Notify);
    address.SetIndex(1);
    ExpectMirrorRowsAgree(m_engine, m_root, CBasePatternPage::MirrorTable(), address,
                          static_cast<const CBasePatternPage&>(*Engine().GetItem(1u)),
                          static_cast<const CBasePatternPage&>(*Mirror().GetItem(1u)));
    EXPECT_EQ(Mirror().GetItem(1u)->GetLabel(), "Empty");
}

// The "Sparks" confetti of the third page: a label and a kind of its own.
TEST_F(PrxPatternEndToEnd, ThePatternRowsAgreeWithTheEngine) {
    CCmdItem address(TCmdRecepient::Pattern, TCmdCommand::Notify);
    address.SetIndex(2);
    address.SetIndexSub(1);
    ExpectMirrorRowsAgree(m_engine, m_root, CBasePattern::MirrorTable(), address,
                          static_cast<const CBasePattern&>(*Engine().GetItem(2u)->GetItem(1u)),
                          static_cast<const CBasePattern&>(*Mirror().GetItem(2u)->GetItem(1u)));
    EXPECT_EQ(Mirror().GetItem(2u)->GetItem(1u)->GetLabel(), "Sparks");
    EXPECT_EQ(Mirror().GetItem(2u)->GetItem(1u)->GetType(), patConfetti);
}

// The engine's reports alone fill the mirror tree.
TEST_F(PrxPatternEndToEnd, TheReportsFillTheTree) {
    ExpectState(EngineState(Engine()));
    ASSERT_EQ(Mirror().GetCount(), 3u);
    EXPECT_EQ(Mirror().GetItem(0)->GetItem(0)->GetLabel(), "Flames");
    EXPECT_EQ(Mirror().GetItem(2u)->GetItem(1u)->GetLabel(), "Sparks");
    EXPECT_EQ(Mirror().GetItem(2)->GetItem(2)->GetCount(), 3u);
    EXPECT_EQ(Mirror().GetItem(0)->GetItem(1)->GetItem(0)->GetValue(), CArg(0.5f));

    // A new show: the engine's default page of every kind.
    Engine().New();
    ExpectState(EngineState(Engine()));
    ASSERT_EQ(Mirror().GetCount(), 1u);
    EXPECT_EQ(Mirror().GetItem(0)->GetCount(), static_cast<unsigned>(patUnknown));
}

// Labels, kinds and values set through the mirrors reach the engine and
// come back; undo takes each back in turn.
TEST_F(PrxPatternEndToEnd, SettersAndTheirUndo) {
    const std::vector<SPageState> before = EngineState(Engine());
    CPrxPatternPage* page = Mirror().GetItem(0);
    CPrxPattern* rain = page->GetItem(1);
    CPrxPatternParameter* parameter = rain->GetItem(0);
    const CArg old_value = parameter->GetValue();
    page->SetLabel("Intro");
    Settle();
    rain->SetLabel("Waves");
    Settle();
    parameter->SetValue(CArg(static_cast<float>(old_value) + 0.25f));
    Settle();
    std::vector<SPageState> after = before;
    after[0].label = "Intro";
    after[0].patterns[1].label = "Waves";
    after[0].patterns[1].parameters[0].value = CArg(static_cast<float>(old_value) + 0.25f);
    ExpectState(after);

    m_root.Undo();
    Settle();
    m_root.Undo();
    Settle();
    m_root.Undo();
    ExpectState(before);
}

// Pages added and removed, by position whatever the order picked, come
// back in place with label, patterns and values on undo.
TEST_F(PrxPatternEndToEnd, AddAndRemovePagesWithUndo) {
    const std::vector<SPageState> before = EngineState(Engine());
    Mirror().Add(1);
    Settle();
    ASSERT_EQ(Mirror().GetCount(), 4u);
    EXPECT_EQ(Mirror().GetItem(1)->GetCount(), 0u);
    m_root.Undo();
    ExpectState(before);

    Mirror().AddDefault(-1);
    Settle();
    ASSERT_EQ(Mirror().GetCount(), 4u);
    EXPECT_EQ(Mirror().GetItem(3)->GetCount(), static_cast<unsigned>(patUnknown));
    m_root.Undo();
    ExpectState(before);

    Mirror().Remove({Mirror().GetItem(2), Mirror().GetItem(0)});
    ExpectState({before[1]});
    m_root.Undo();
    ExpectState(before);

    Mirror().Clear();
    ExpectState({});
    m_root.Undo();
    ExpectState(before);
}

// Removed patterns come back where they stood with their labels and values;
// a cleared page comes back in order.
TEST_F(PrxPatternEndToEnd, RemoveAndClearPatternsWithUndo) {
    const std::vector<SPageState> before = EngineState(Engine());
    CPrxPatternPage* page = Mirror().GetItem(2);
    page->Remove({page->GetItem(3), page->GetItem(1)});
    std::vector<SPageState> removed = before;
    removed[2].patterns = {before[2].patterns[0], before[2].patterns[2]};
    ExpectState(removed);
    m_root.Undo();
    const std::vector<SPageState> restored = before;
    ExpectState(restored);

    Mirror().GetItem(0)->Clear();
    removed = restored;
    removed[0].patterns.clear();
    ExpectState(removed);
    m_root.Undo();
    ExpectState(restored);

    Mirror().GetItem(1)->Add(patRainbowFill, 0);
    Settle();
    ASSERT_EQ(Mirror().GetItem(1)->GetCount(), 1u);
    EXPECT_EQ(Mirror().GetItem(1)->GetItem(0)->GetType(), patRainbowFill);
    m_root.Undo();
    ExpectState(restored);
}

// Pasted pages and patterns are copies of the snapshots, independent of
// each other; undo removes them again.
TEST_F(PrxPatternEndToEnd, PastesRebuildTheSnapshots) {
    const std::vector<SPageState> before = EngineState(Engine());
    ASSERT_NE(g_clipboard, nullptr);
    g_clipboard->Clear();
    CPrxClip item;
    item = *Mirror().GetItem(0);
    g_clipboard->Add(item);
    g_clipboard->Add(item);
    Mirror().Add(g_clipboard);
    std::vector<SPageState> pasted = before;
    pasted.push_back(before[0]);
    pasted.push_back(before[0]);
    ExpectState(pasted);

    // The two copies are independent.
    Mirror().GetItem(4)->GetItem(1)->SetLabel("Second");
    Settle();
    EXPECT_EQ(Mirror().GetItem(3)->GetItem(1)->GetLabel(), before[0].patterns[1].label);
    m_root.Undo();
    Settle();
    m_root.Undo();
    ExpectState(before);

    g_clipboard->Clear();
    item = *Mirror().GetItem(2u)->GetItem(1u);
    g_clipboard->Add(item);
    g_clipboard->Add(item);
    Mirror().GetItem(1)->Add(g_clipboard);
    pasted = before;
    pasted[1].patterns = {before[2].patterns[1], before[2].patterns[1]};
    ExpectState(pasted);
    m_root.Undo();
    ExpectState(before);
}

// What the engine refuses leaves the mirrors as they are, and the undo of
// a refused edit removes nothing.
TEST_F(PrxPatternEndToEnd, RefusedEditsChangeNothing) {
    CPatternPage* full = Engine().GetItem(1);
    while (full->Add(patSinus, false) != nullptr) {
    }
    Settle();
    const std::vector<SPageState> before = EngineState(Engine());
    ASSERT_EQ(Mirror().GetItem(1)->GetCount(), CBasePatternPage::c_max_items);

    Mirror().GetItem(1)->Add(patFire, -1);
    ExpectState(before);
    m_root.Undo();
    ExpectState(before);

    Mirror().Move(Mirror().GetItem(2), 1);
    ExpectState(before);
    Mirror().GetItem(0)->Move(Mirror().GetItem(0)->GetItem(0), -1);
    ExpectState(before);
    m_root.Undo();
    ExpectState(before);
    m_root.Undo();
    ExpectState(before);

    // A move that the engine takes is undone by the opposite one.
    Mirror().Move(Mirror().GetItem(0), 1);
    std::vector<SPageState> moved = {before[1], before[0], before[2]};
    ExpectState(moved);
    m_root.Undo();
    ExpectState(before);
}

} // namespace prx_pattern_end_to_end_test
