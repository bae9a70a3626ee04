#include "proxy/Proxy.h"

#include "MirrorTestSupport.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace proxy_test {

// A forward item and the item that takes it back, told apart by n.
CCmdItem Forward(int n) {
    return KitItem(TCmdRecepient::CueList, TCmdCommand::SetLabel, {n}, CArg("new"));
}
CCmdItem Restore(int n) {
    return KitItem(TCmdRecepient::CueList, TCmdCommand::SetLabel, {n}, CArg("old"));
}

std::vector<std::string> Events(const std::vector<CCmdItem>& items, bool notified) {
    std::vector<std::string> events = ItemTexts(items);
    if (notified) {
        events.emplace_back("notify 0");
    }
    return events;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A root on the engine root's real queue, watched by a screen stand-in.
// What the engine has been sent and what the root's observers heard are
// kept in one timeline: items queued before a notification come before it.
class CRootTimeline {
public:
    explicit CRootTimeline(bool with_engine) : root(with_engine ? &engine : nullptr) {
        observer.AddSubject(&root);
        observer.on_notice = [this](CSubject*, unsigned code) {
            Flush();
            m_events.push_back("notify " + std::to_string(code));
        };
    }

    template <class TAction> std::vector<std::string> EventsOf(TAction action) {
        m_events.clear();
        action();
        Flush();
        return m_events;
    }

    void SendUndoable(int n) { root.SendToEngine(KitMacro({Forward(n)}, {Restore(n)})); }

    CRecordingEngine engine;
    CProxy root;
    CRecordingObserver observer;

private:
    void Flush() {
        for (const CCmdItem& item : engine.TakeItems()) {
            m_events.push_back(ItemText(item));
        }
    }

    std::vector<std::string> m_events;
};

class ProxyRoot : public testing::Test {
protected:
    template <class TAction> std::vector<std::string> EventsOf(TAction action) { return m_line.EventsOf(action); }
    void SendUndoable(int n) { m_line.SendUndoable(n); }

    CRootTimeline m_line{true};
    CProxy& m_root = m_line.root;
    CRecordingEngine& m_engine = m_line.engine;
};

struct SProxySendCase {
    const char* name;
    bool engine;
    std::vector<CCmdItem> items;
    std::vector<CCmdItem> undo_items;
    // What the engine and the observers see during the send.
    std::vector<std::string> events;
    bool can_undo;
    bool can_redo;
    // What the next undo sends, notification included.
    std::vector<std::string> next_undo;
};

// Each case starts from a root that sent 1 and 2 and took 2 back: 1 is in
// the undo list, 2 in the redo list.
TEST(ProxyRootSend, RecordsOnlyUndoableMacrosWithItems) {
    const CCmdItem stray = KitItem(TCmdRecepient::Unset, TCmdCommand::Unset, {7});
    const SProxySendCase cases[] = {
        {"no engine", false, {Forward(3)}, {Restore(3)}, {}, false, false, {}},
        {"empty macro", true, {}, {}, {}, true, true, Events({Restore(1)}, true)},
        {"only undo items", true, {}, {Restore(3)}, {}, true, true, Events({Restore(1)}, true)},
        {"undoable",
         true,
         {Forward(3), Forward(4)},
         {Restore(3), Restore(4)},
         Joined({"notify 0"}, ItemTexts({Forward(3), Forward(4)})),
         true,
         false,
         Events({Restore(3), Restore(4)}, true)},
        {"without undo items",
         true,
         {Forward(3)},
         {},
         Events({Forward(3)}, false),
         true,
         true,
         Events({Restore(1)}, true)},
        // Nobody in the engine takes it, but that is the engine's business.
        {"unknown recipient", true, {stray}, {}, Events({stray}, false), true, true, Events({Restore(1)}, true)},
    };
    // A macro handed over is taken over, a named one copied: both send alike.
    for (const bool moved : {true, false}) {
        for (const SProxySendCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (moved ? ", moved" : ", copied"));
            CRootTimeline line(c.engine);
            line.SendUndoable(1);
            line.SendUndoable(2);
            line.root.Undo();
            line.engine.TakeItems();

            const CCmdMacro named = KitMacro(c.items, c.undo_items);
            EXPECT_EQ(line.EventsOf([&] {
                if (moved) {
                    line.root.SendToEngine(KitMacro(c.items, c.undo_items));
                } else {
                    line.root.SendToEngine(named);
                }
            }),
                      c.events);
            EXPECT_EQ(line.root.CanUndo(), c.can_undo);
            EXPECT_EQ(line.root.CanRedo(), c.can_redo);
            EXPECT_EQ(line.EventsOf([&] { line.root.Undo(); }), c.next_undo);
        }
    }
}

TEST_F(ProxyRoot, KeepsTheSixteenNewestUndoableMacros) {
    for (int n = 1; n <= 17; ++n) {
        SendUndoable(n);
    }
    m_engine.TakeItems();
    for (int n = 17; n >= 2; --n) {
        EXPECT_EQ(EventsOf([&] { m_root.Undo(); }), Events({Restore(n)}, true)) << n;
    }
    EXPECT_FALSE(m_root.CanUndo());
    // The first one sent is gone: nothing is sent and nobody is told.
    EXPECT_EQ(EventsOf([&] { m_root.Undo(); }), Events({}, false));
}

TEST_F(ProxyRoot, UndoAndRedoSendTheirItemsInTheOrderTheyWereAdded) {
    m_root.SendToEngine(KitMacro({Forward(1), Forward(2)}, {Restore(1), Restore(2), Restore(3)}));
    SendUndoable(5);
    m_engine.TakeItems();

    EXPECT_EQ(EventsOf([&] { m_root.Undo(); }), Events({Restore(5)}, true));
    EXPECT_EQ(EventsOf([&] { m_root.Undo(); }), Events({Restore(1), Restore(2), Restore(3)}, true));
    EXPECT_FALSE(m_root.CanUndo());
    EXPECT_TRUE(m_root.CanRedo());
    EXPECT_EQ(EventsOf([&] { m_root.Undo(); }), Events({}, false));

    // Redo does not empty the redo list: it never goes through SendToEngine.
    EXPECT_EQ(EventsOf([&] { m_root.Redo(); }), Events({Forward(1), Forward(2)}, true));
    EXPECT_TRUE(m_root.CanRedo());
    EXPECT_EQ(EventsOf([&] { m_root.Redo(); }), Events({Forward(5)}, true));
    EXPECT_FALSE(m_root.CanRedo());
    EXPECT_EQ(EventsOf([&] { m_root.Redo(); }), Events({}, false));

    // Taken back and applied again, each macro is as it was first sent.
    EXPECT_EQ(EventsOf([&] { m_root.Undo(); }), Events({Restore(5)}, true));
    EXPECT_TRUE(m_root.CanRedo());
    SendUndoable(6);
    EXPECT_FALSE(m_root.CanRedo());
    m_engine.TakeItems();
    EXPECT_EQ(EventsOf([&] { m_root.Undo(); }), Events({Restore(6)}, true));
    EXPECT_EQ(EventsOf([&] { m_root.Undo(); }), Events({Restore(1), Restore(2), Restore(3)}, true));
}

TEST_F(ProxyRoot, ClearUndoAndRedoForgetsBothListsAndTellsTheObservers) {
    SendUndoable(1);
    SendUndoable(2);
    m_root.Undo();
    m_engine.TakeItems();
    EXPECT_EQ(EventsOf([&] { m_root.ClearUndoAndRedo(); }), Events({}, true));
    EXPECT_FALSE(m_root.CanUndo());
    EXPECT_FALSE(m_root.CanRedo());
    EXPECT_EQ(EventsOf([&] {
                  m_root.Undo();
                  m_root.Redo();
              }),
              Events({}, false));
}

// The engine root routes what it is sent; items nobody takes are let go.
TEST_F(ProxyRoot, TheEngineRoutesWhatTheRootSent) {
    m_root.SendToEngine(KitMacro({KitItem(TCmdRecepient::Unset, TCmdCommand::Unset, {3}),
                                  KitItem(TCmdRecepient::Engine, TCmdCommand::ccDigest, {-5, -7})}));
    m_engine.GetCommands();
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

// Observers of the root come and go as those of any subject.
TEST_F(ProxyRoot, ToleratesOddObservers) {
    CRecordingObserver stranger;
    m_root.Attach(nullptr);
    m_root.Detach(&stranger);
    m_root.Detach(nullptr);
    // Attached twice, told twice.
    stranger.AddSubject(&m_root);
    stranger.AddSubject(&m_root);
    m_root.ClearUndoAndRedo();
    EXPECT_EQ(stranger.TakeCodes(), (std::vector<unsigned>{ncAll, ncAll}));
    stranger.RemoveSubject(&m_root);
    m_root.ClearUndoAndRedo();
    EXPECT_TRUE(stranger.TakeCodes().empty());
}

// Requests gathered during a drain reach the engine in the order they were
// handed over, in fewer macros, and never behind a later direct send.
TEST_F(ProxyRoot, GatheredRequestsKeepTheirOrderBehindEverySend) {
    const auto gathered = [this](int n) { m_root.SendGathered(KitMacro({Forward(n), Forward(n + 100)})); };
    // Outside a drain a request goes at once.
    gathered(1);
    EXPECT_EQ(m_engine.TakeMacros().size(), 1u);

    m_root.BeginGathering();
    gathered(2);
    gathered(3);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    // A direct send, an undoable request and an undo each send what waits
    // before themselves.
    EXPECT_EQ(EventsOf([&] { m_root.SendToEngine(KitMacro({Forward(4)})); }),
              ItemTexts({Forward(2), Forward(102), Forward(3), Forward(103), Forward(4)}));
    gathered(5);
    EXPECT_EQ(EventsOf([&] { m_root.SendGathered(KitMacro({Forward(6)}, {Restore(6)})); }),
              Joined(ItemTexts({Forward(5), Forward(105)}), Joined({"notify 0"}, ItemTexts({Forward(6)}))));
    gathered(7);
    EXPECT_EQ(EventsOf([&] { m_root.Undo(); }),
              Joined(ItemTexts({Forward(7), Forward(107)}), Events({Restore(6)}, true)));
    gathered(8);
    gathered(9);
    EXPECT_EQ(EventsOf([&] { m_root.EndGathering(); }),
              ItemTexts({Forward(8), Forward(108), Forward(9), Forward(109)}));
    EXPECT_EQ(EventsOf([&] { m_root.EndGathering(); }), Events({}, false));
    // The drain is over: the next request goes at once again.
    gathered(10);
    EXPECT_EQ(m_engine.TakeItems().size(), 2u);
}

TEST_F(ProxyRoot, ALongDrainSendsItsRequestsInSeveralMacros) {
    // Three items each, so that the limit falls inside a request.
    constexpr int requests = 1000;
    m_root.BeginGathering();
    for (int n = 0; n < requests; ++n) {
        m_root.SendGathered(KitMacro({Forward(n), Forward(n), Forward(n)}));
    }
    // Large drains do not wait for their end.
    std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    EXPECT_FALSE(macros.empty());
    m_root.EndGathering();
    for (const CCmdMacro& macro : m_engine.TakeMacros()) {
        macros.push_back(macro);
    }
    EXPECT_GT(macros.size(), 1u);
    EXPECT_LT(macros.size(), static_cast<size_t>(requests) / 16);
    std::vector<CCmdItem> items;
    for (const CCmdMacro& macro : macros) {
        // A request is never split, and no macro passes the limit.
        EXPECT_EQ(macro.GetCount() % 3, 0u);
        EXPECT_LE(macro.GetCount(), CProxy::c_gathered_limit);
        const std::vector<CCmdItem> some = ItemsOf(macro);
        items.insert(items.end(), some.begin(), some.end());
    }
    ASSERT_EQ(items.size(), static_cast<size_t>(requests) * 3);
    for (int n = 0; n < requests; ++n) {
        EXPECT_EQ(ItemText(items[static_cast<size_t>(n) * 3 + 2]), ItemText(Forward(n))) << n;
    }
}

// A request larger than the limit by itself goes as it is, behind what was
// gathered before it, and leaves nothing behind for the next drain.
TEST_F(ProxyRoot, ARequestBeyondTheLimitGoesAlone) {
    std::vector<CCmdItem> large;
    for (unsigned n = 0; n <= CProxy::c_gathered_limit; ++n) {
        large.push_back(Forward(static_cast<int>(n)));
    }
    m_root.BeginGathering();
    m_root.SendGathered(KitMacro({Forward(1000)}));
    m_root.SendGathered(KitMacro(large));
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 2u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts({Forward(1000)}));
    EXPECT_EQ(ItemTexts(ItemsOf(macros[1])), ItemTexts(large));
    m_root.EndGathering();
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// A root whose every engine macro makes a mirror ask two things.
class CAskingRoot : public CProxy {
public:
    explicit CAskingRoot(CEngine* engine) : CProxy(engine) {}
    void SendToProxy(const CCmdMacro& macro) override {
        const int n = macro.GetItem(0).GetIndex();
        SendGathered(KitMacro({Forward(n), Restore(n)}));
    }
};

// The GUI's frame handles a drain as one: its requests travel together.
TEST(ProxyRootGathering, TheFrameSendsADrainsRequestsTogether) {
    CRecordingEngine engine;
    CAskingRoot root(&engine);
    // Whatever the engine root queued when it was made.
    engine.DrainToGui([](const CCmdMacro&) {});
    engine.TakeMacros();
    engine.SetProxy(&root);
    for (int n = 0; n < 3; ++n) {
        engine.Send(KitMacro({Forward(n)}));
    }
    engine.OnClockUi(0.04f);
    const std::vector<CCmdMacro> macros = engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])),
              ItemTexts({Forward(0), Restore(0), Forward(1), Restore(1), Forward(2), Restore(2)}));
    // After the frame a mirror's request goes at once.
    root.SendGathered(KitMacro({Forward(9)}));
    EXPECT_EQ(engine.TakeMacros().size(), 1u);
    engine.SetProxy(nullptr);
}

// A root stand-in counting the engine's macros as the routing root does.
class CCountingRoot : public CProxy {
public:
    CCountingRoot() : CProxy(nullptr) {}
    void SendToProxy(const CCmdMacro&) override { ++m_macros_received; }
};

TEST(ProxyRootLog, TellsOnDestructionHowManyEngineMacrosArrived) {
    // Level 1 only: the line must be recorded at level 1.
    CApp::i_logger = std::make_unique<CLogger>(1);
    {
        CCountingRoot root;
        for (int i = 0; i < 3; ++i) {
            root.SendToProxy(CCmdMacro());
        }
    }
    CApp::i_logger->Save();
    const std::string text = ReadTextFile(CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName());
    CApp::i_logger.reset();
    EXPECT_NE(text.find("[Proxy] Proxy received 3 macros\n"), std::string::npos) << text;
}

} // namespace proxy_test
