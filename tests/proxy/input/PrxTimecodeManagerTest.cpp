/*
 * Feeds engine messages to the timecode mirror and checks what it stores, what it tells its
 * observer and what it sends back. Values travel in a circle: a setter or transport call only
 * queues a request, and the mirror changes when the matching ccGet message arrives. The fixture
 * uses the mirror owned by the root, so that undo runs through the root's real history. Taking the
 * macros empties the queue, so each check covers what was sent since the last one.
 */
#include "proxy/input/PrxTimecodeManager.h"

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_timecode_manager_test {

using C = TCmdCommand;

CCmdItem TcItem(C command, const CArg& value = CArg()) {
    return KitItem(TCmdRecepient::TimecodeManager, command, {}, value);
}

CTimecode Tc(const char* text) {
    return CTimecode(std::string(text));
}

// The root's own mirror on the engine root's real queue, watched by a screen
// stand-in.
class PrxTimecodeManager : public testing::Test {
protected:
    // The mirror is a reference into the root, which in turn uses the engine, so the members must
    // stay declared in the order engine, root, mirror. Requests made during construction are
    // thrown away.
    PrxTimecodeManager() : m_root(&m_engine), m_mirror(*m_root.GetTimecodeManager()) {
        m_observer.AddSubject(&m_mirror);
        m_engine.TakeMacros();
    }

    std::vector<unsigned> Feed(std::initializer_list<CCmdItem> items) { return KitFeed(m_mirror, m_observer, items); }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CPrxTimecodeManager& m_mirror;
    CRecordingObserver m_observer;
};

TEST_F(PrxTimecodeManager, PushedValuesAreStoredAndToldOnlyWhenTheyDiffer) {
    // Creating a mirror on its own must not ask the engine for anything.
    CPrxTimecodeManager fresh(&m_root);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    struct SCase {
        CCmdItem item;
        std::vector<unsigned> codes;
    };
    // Each value comes twice, and the equal repeat is silent. The last three rows, a report, a set
    // command and an item for another recipient, must leave the stored values alone.
    const SCase cases[] = {
        {TcItem(C::ccGetType, CArg(1u)), {ncType}},
        {TcItem(C::ccGetType, CArg(1u)), {}},
        {TcItem(C::ccGetTime, CArg(Tc("01:02:03:04"))), {ncTime}},
        {TcItem(C::ccGetTime, CArg(Tc("01:02:03:04"))), {}},
        {TcItem(C::ccGetEnabled, CArg(true)), {ncEnabled}},
        {TcItem(C::ccGetEnabled, CArg(true)), {}},
        {TcItem(C::ccGetSource, CArg(2u)), {ncSource}},
        {TcItem(C::ccGetSource, CArg(2u)), {}},
        {KitReport(TCmdRecepient::TimecodeManager, {}, ncAll), {}},
        {TcItem(C::ccSetTime, CArg(Tc("05:00:00:00"))), {}},
        {KitItem(TCmdRecepient::ActionManager, C::ccGetSource, {}, CArg(3u)), {}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Feed({c.item}), c.codes) << ItemText(c.item);
    }
    EXPECT_EQ(m_mirror.GetFps(), tf25);
    EXPECT_EQ(m_mirror.GetTimecode(), Tc("01:02:03:04"));
    EXPECT_TRUE(m_mirror.GetPlaying());
    EXPECT_EQ(m_mirror.GetSource(), tsMtc);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxTimecodeManager, TheTransportIsSentAndTheRunningFlagWaitsForTheEngine) {
    // Both calls send the same command, because the mirror does not work out whether it means
    // start or pause.
    m_mirror.StartOrPause();
    m_mirror.StartOrPause();
    m_mirror.Stop();
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 3u);
    std::vector<std::string> sent;
    for (const CCmdMacro& macro : macros) {
        EXPECT_FALSE(macro.GetUndoable());
        for (const std::string& text : ItemTexts(ItemsOf(macro))) {
            sent.push_back(text);
        }
    }
    EXPECT_EQ(sent, ItemTexts({TcItem(C::ccStartPause), TcItem(C::ccStartPause), TcItem(C::ccStop)}));
    EXPECT_FALSE(m_mirror.GetPlaying());
}

TEST_F(PrxTimecodeManager, SettersSendOnlyChangesAndTheSourceIsUndoable) {
    Feed({TcItem(C::ccGetSource, CArg(1u)), TcItem(C::ccGetType, CArg(1u)),
          TcItem(C::ccGetTime, CArg(Tc("00:00:10:00")))});
    m_mirror.SetSource(tsSmpte);
    m_mirror.SetTimecode(Tc("00:00:10:00"));
    m_mirror.SetFps(tf25);
    // A rate of 4 is not accepted and sends nothing, as with the three values already held.
    m_mirror.SetFps(TTimecodeFps(4));
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    m_mirror.SetTimecode(Tc("00:00:20:00"));
    m_mirror.SetFps(tf30);
    std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 2u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts({TcItem(C::ccSetTime, CArg(Tc("00:00:20:00")))}));
    EXPECT_EQ(ItemTexts(ItemsOf(macros[1])), ItemTexts({TcItem(C::ccSetMode, CArg(3u))}));
    EXPECT_FALSE(macros[0].GetUndoable() || macros[1].GetUndoable());
    // Still the old time, since no reply has come for the request.
    EXPECT_EQ(m_mirror.GetTimecode(), Tc("00:00:10:00"));

    m_mirror.SetSource(tsOsc);
    macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts({TcItem(C::ccSetSource, CArg(3u))}));
    // The undo side carries source 1, the one fed at the start and still held.
    EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), ItemTexts({TcItem(C::ccSetSource, CArg(1u))}));
    m_root.Undo();
    macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts({TcItem(C::ccSetSource, CArg(1u))}));
}

} // namespace prx_timecode_manager_test
