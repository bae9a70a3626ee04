// The UDP and OSC monitor mirrors: fed by hand, and end to end against the
// real engine root with both queues drained by hand.

#include "engine/common/Options.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/OscManager.h"
#include "engine/network/UdpManager.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxOscManager.h"
#include "proxy/network/PrxUdpManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prx_net_monitor_test {

// Fixture for mirrors fed by hand: replies go in through Receive or the root, and what the mirrors
// send is recorded in m_engine for the test to inspect. Both mirrors share one observer, so their
// codes land in one list, and a test has to take them between steps it wants to tell apart.
class PrxNetMonitor : public testing::Test {
protected:
    void SetUp() override {
        m_root = std::make_unique<CProxyLantara>(&m_engine);
        m_engine.SetProxy(m_root.get());
        Udp().Attach(&m_observer);
        Osc().Attach(&m_observer);
        // Discards whatever the setup itself may have sent, so that a test starts from an empty
        // record.
        m_engine.TakeItems();
    }
    // The observer is detached while the mirrors still exist, and the engine forgets the root
    // before the root is destroyed.
    void TearDown() override {
        Udp().Detach(&m_observer);
        Osc().Detach(&m_observer);
        m_engine.SetProxy(nullptr);
        m_root.reset();
    }

    CPrxUdpManager& Udp() { return *m_root->GetUdpManager(); }
    CPrxOscManager& Osc() { return *m_root->GetOscManager(); }

    // The index stays -1 for commands that concern no single row; replies for one row pass theirs.
    static CCmdItem UdpItem(TCmdCommand command, const CArg& argument, int index = -1) {
        return KitItem(TCmdRecepient::UdpManager, command, {index}, argument);
    }
    // Time and address are fixed, so two messages are equal exactly when their texts are. The
    // resize test relies on this for its duplicate entry.
    static CUdpMessage Message(const std::string& text) {
        return CUdpMessage(CTime(1, 2, 3), CIpAddress("10.0.0.1:7000"), text);
    }
    // The row requests among the items: (command, row).
    static std::vector<std::pair<TCmdCommand, int>> Rows(const std::vector<CCmdItem>& items) {
        std::vector<std::pair<TCmdCommand, int>> rows;
        for (const CCmdItem& item : items) {
            // The recipient is not part of the returned pairs, so it is checked here. A mismatch
            // fails the test but the list is still completed.
            EXPECT_EQ(item.GetRecepient(), TCmdRecepient::UdpManager);
            rows.emplace_back(item.GetCommand(), item.GetIndex());
        }
        return rows;
    }
    // An OSC monitor report as the engine sends it.
    static CCmdItem OscReport(TCmdCommand command, const CTime& time, const std::string& peer, unsigned index,
                              const std::string& address, const CArg& value) {
        // The peer text is parsed only to split it into address and port. They travel as plain
        // integers in the item's indices, in the order time, address, port, index, while the value
        // is the first argument and the OSC address the second.
        const CIpAddress ip(peer);
        CCmdItem item = KitItem(TCmdRecepient::OscManager, command,
                                {static_cast<int>(time.CastToUnsigned()), static_cast<int>(ip.GetIp()),
                                 static_cast<int>(ip.GetPort()), static_cast<int>(index)},
                                value);
        item.SetArgument2(CArg(address));
        return item;
    }

    CRecordingEngine m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    CRecordingObserver m_observer;
};

TEST_F(PrxNetMonitor, SetPortSendsOneUndoableChangeAndWaitsForTheEngine) {
    // Gives the mirror a known port, which the undo item below has to carry.
    m_root->SendToProxy(KitMacro({KitItem(TCmdRecepient::OscManager, TCmdCommand::ccGetPort, {}, CArg(8000u))}));
    EXPECT_EQ(Osc().GetPort(), 8000u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncPort});

    // This equals the port the mirror already holds, so nothing is sent.
    Osc().SetPort(8000);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    Osc().SetPort(9000);
    const auto macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    // The macro carries both directions: 9000 to do and 8000, the port the mirror held when
    // SetPort was called, to undo.
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])),
              ItemTexts({KitItem(TCmdRecepient::OscManager, TCmdCommand::ccSetPort, {}, CArg(9000u))}));
    EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])),
              ItemTexts({KitItem(TCmdRecepient::OscManager, TCmdCommand::ccSetPort, {}, CArg(8000u))}));
    // SetPort only sends. The mirror keeps 8000 and stays silent, because its value changes when
    // the engine's reply arrives.
    EXPECT_EQ(Osc().GetPort(), 8000u);
    EXPECT_TRUE(m_observer.TakeCodes().empty());

    // Undo sends the stored undo item to the engine as an ordinary command; it does not write to
    // the mirror.
    m_root->Undo();
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()),
              ItemTexts({KitItem(TCmdRecepient::OscManager, TCmdCommand::ccSetPort, {}, CArg(8000u))}));

    // The UDP mirror the same way, to its own recipient.
    Udp().SetPort(7001);
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()),
              ItemTexts({KitItem(TCmdRecepient::UdpManager, TCmdCommand::ccSetPort, {}, CArg(7001u))}));
}

TEST_F(PrxNetMonitor, NoticesAskForThePortAndAGeneralOneForTheCounts) {
    // Here asked lists the commands the mirror sends, in order, and told the codes its observers
    // hear. A notice carries no value, so it leads to requests and tells nobody, except ncRelease,
    // which is passed on and asks for nothing. The unlisted code 999 is treated like ncAll: UDP
    // asks for its port and both counts, OSC for its port alone.
    const struct {
        TCmdRecepient recipient;
        unsigned code;
        std::vector<TCmdCommand> asked;
        std::vector<unsigned> told;
    } cases[] = {
        {TCmdRecepient::UdpManager, ncPort, {TCmdCommand::ccGetPort}, {}},
        {TCmdRecepient::UdpManager, ncModified, {}, {}},
        {TCmdRecepient::UdpManager, ncRelease, {}, {ncRelease}},
        {TCmdRecepient::UdpManager,
         ncAll,
         {TCmdCommand::ccGetPort, TCmdCommand::GetCountInput, TCmdCommand::GetCountOutput},
         {}},
        {TCmdRecepient::UdpManager,
         999,
         {TCmdCommand::ccGetPort, TCmdCommand::GetCountInput, TCmdCommand::GetCountOutput},
         {}},
        {TCmdRecepient::OscManager, ncPort, {TCmdCommand::ccGetPort}, {}},
        {TCmdRecepient::OscManager, ncModified, {}, {}},
        {TCmdRecepient::OscManager, ncRelease, {}, {ncRelease}},
        {TCmdRecepient::OscManager, 999, {TCmdCommand::ccGetPort}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        m_root->SendToProxy(KitMacro({KitReport(c.recipient, {}, c.code)}));
        std::vector<TCmdCommand> asked;
        // Taking the items also empties the record, so each case sees only its own requests.
        for (const CCmdItem& item : m_engine.TakeItems()) {
            EXPECT_EQ(item.GetRecepient(), c.recipient);
            asked.push_back(item.GetCommand());
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(m_observer.TakeCodes(), c.told);
    }
}

TEST_F(PrxNetMonitor, UdpResizeRemovesEveryCopyOfTheLastEntryPadsAndAsksForEveryRow) {
    // Five entries whose last equals the first.
    for (const char* text : {"same", "d", "c", "b", "same"}) {
        // Each new entry goes to the front, so the list ends up as same, b, c, d, same.
        Udp().Receive(UdpItem(TCmdCommand::ccMonitorIn, CArg(Message(text))));
    }
    ASSERT_EQ(Udp().GetCountMonitorIn(), 5u);
    // Drops the codes of the five additions, leaving only what the resize tells.
    m_observer.TakeCodes();
    // Going from 5 to 4 removes by value and not by position: the last entry is "same", so both
    // copies go and b, c, d remain. One empty message then pads the list to 4.
    Udp().Receive(UdpItem(TCmdCommand::GetCountInput, CArg(4u)));
    ASSERT_EQ(Udp().GetCountMonitorIn(), 4u);
    EXPECT_EQ(Udp().GetItemMonitorIn(0).GetText(), "b");
    EXPECT_EQ(Udp().GetItemMonitorIn(2).GetText(), "d");
    // The padding is a default message, which stands there until the row's reply arrives.
    EXPECT_EQ(Udp().GetItemMonitorIn(3), CUdpMessage());
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorIn});
    const std::vector<std::pair<TCmdCommand, int>> rows = {{TCmdCommand::ccGetMonitorIn, 0},
                                                           {TCmdCommand::ccGetMonitorIn, 1},
                                                           {TCmdCommand::ccGetMonitorIn, 2},
                                                           {TCmdCommand::ccGetMonitorIn, 3}};
    // All four rows are requested in a single macro, including the three that kept their entries.
    const auto macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Rows(ItemsOf(macros[0])), rows);

    // The replies fill the rows; one past the count and an equal one change nothing.
    Udp().Receive(UdpItem(TCmdCommand::ccGetMonitorIn, CArg(Message("filled")), 3));
    // The second, equal reply must stay silent, which is why just one row code is expected below
    // although four replies go in.
    Udp().Receive(UdpItem(TCmdCommand::ccGetMonitorIn, CArg(Message("filled")), 3));
    Udp().Receive(UdpItem(TCmdCommand::ccGetMonitorIn, CArg(Message("beyond")), 4));
    Udp().Receive(UdpItem(TCmdCommand::ccGetMonitorIn, CArg(Message("below")), -1));
    EXPECT_EQ(Udp().GetItemMonitorIn(3).GetText(), "filled");
    EXPECT_EQ(Udp().GetCountMonitorIn(), 4u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorInRow});

    // A larger count pads the out list and asks for all its rows.
    Udp().Receive(UdpItem(TCmdCommand::GetCountOutput, CArg(2u)));
    EXPECT_EQ(Udp().GetCountMonitorOut(), 2u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorOut});
    EXPECT_EQ(Rows(m_engine.TakeItems()), (std::vector<std::pair<TCmdCommand, int>>{
                                              {TCmdCommand::ccGetMonitorOut, 0}, {TCmdCommand::ccGetMonitorOut, 1}}));
    Udp().Receive(UdpItem(TCmdCommand::ccGetMonitorOut, CArg(Message("sent")), 1));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorOutRow});
    // The same count again asks again but tells nothing.
    Udp().Receive(UdpItem(TCmdCommand::GetCountOutput, CArg(2u)));
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(m_engine.TakeItems().size(), 2u);
}

// With 21 additions to a list of at most 20, the oldest entry m1 falls off the end: m21 is at row
// 0 and m2 at row 19.
TEST_F(PrxNetMonitor, UdpAddedRowsKeepTheNewest20) {
    for (unsigned n = 1; n <= 21; ++n) {
        Udp().Receive(UdpItem(TCmdCommand::ccMonitorOut, CArg(Message("m" + std::to_string(n)))));
    }
    EXPECT_EQ(Udp().GetCountMonitorOut(), 20u);
    EXPECT_EQ(Udp().GetItemMonitorOut(0).GetText(), "m21");
    EXPECT_EQ(Udp().GetItemMonitorOut(19).GetText(), "m2");
    // The addition that pushes an entry out still tells once, so 21 additions give 21 codes.
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>(21, ncMonitorOut));
}

// A port reply of another kind stores nothing and is counted; a command no
// row or list knows is counted too. Neither tells the observers.
TEST_F(PrxNetMonitor, UdpRepliesItCannotUseAreCounted) {
    Udp().Receive(UdpItem(TCmdCommand::ccGetPort, CArg(7001u)));
    m_observer.TakeCodes();
    // Neither digits in a string nor a bool is converted to a port number; both count as the wrong
    // kind, which makes two.
    Udp().Receive(UdpItem(TCmdCommand::ccGetPort, CArg("7002")));
    Udp().Receive(UdpItem(TCmdCommand::ccGetPort, CArg(true)));
    Udp().Receive(UdpItem(TCmdCommand::GetLabel, CArg("x")));
    EXPECT_EQ(Udp().GetPort(), 7001u);
    EXPECT_EQ(Udp().GetCounters().wrong_kind, 2u);
    EXPECT_EQ(Udp().GetCounters().unknown, 1u);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// Every row the two servers share with their mirrors, given a reply of
// another kind: it is counted, stores nothing and neither tells nor asks.
TEST_F(PrxNetMonitor, RowRepliesOfAnotherKindAreCountedAndNotStored) {
    // The kept entry gives the count replies something to destroy: if "0" or 0.0f were converted
    // to a count of zero, the in list would be emptied.
    Udp().Receive(UdpItem(TCmdCommand::ccMonitorIn, CArg(Message("kept"))));
    Udp().Receive(UdpItem(TCmdCommand::ccGetPort, CArg(7001u)));
    Osc().Receive(KitItem(TCmdRecepient::OscManager, TCmdCommand::ccGetPort, {}, CArg(8001u)));
    m_observer.TakeCodes();
    m_engine.TakeMacros();
    struct SCase {
        TCmdRecepient recipient;
        TCmdCommand get;
        CArg reply;
    };
    const SCase cases[] = {
        {TCmdRecepient::UdpManager, TCmdCommand::ccGetPort, CArg(7002.0f)},
        {TCmdRecepient::UdpManager, TCmdCommand::GetCountInput, CArg("0")},
        {TCmdRecepient::UdpManager, TCmdCommand::GetCountInput, CArg(0.0f)},
        {TCmdRecepient::UdpManager, TCmdCommand::GetCountOutput, CArg(true)},
        {TCmdRecepient::OscManager, TCmdCommand::ccGetPort, CArg("8002")},
        {TCmdRecepient::OscManager, TCmdCommand::ccGetPort, CArg(false)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.get));
        const bool udp = c.recipient == TCmdRecepient::UdpManager;
        const SMirrorCounters& counters = udp ? Udp().GetCounters() : Osc().GetCounters();
        // The counters are held by reference and change with the reply, so the old value has to be
        // copied out first.
        const unsigned before = counters.wrong_kind;
        CCmdItem reply = KitItem(c.recipient, c.get, {}, c.reply);
        if (udp) {
            Udp().Receive(reply);
        } else {
            Osc().Receive(reply);
        }
        EXPECT_EQ(counters.wrong_kind, before + 1);
        EXPECT_TRUE(m_observer.TakeCodes().empty());
        EXPECT_TRUE(m_engine.TakeMacros().empty());
    }
    EXPECT_EQ(Udp().GetPort(), 7001u);
    EXPECT_EQ(Osc().GetPort(), 8001u);
    ASSERT_EQ(Udp().GetCountMonitorIn(), 1u);
    EXPECT_EQ(Udp().GetItemMonitorIn(0).GetText(), "kept");
    // A known command with the wrong kind of argument is counted once, as wrong_kind, and not as
    // unknown as well.
    EXPECT_EQ(Udp().GetCounters().unknown + Osc().GetCounters().unknown, 0u);
}

TEST_F(PrxNetMonitor, ClearMonitorEmptiesOnTheCountsAndTellsOnlyListsThatHadEntries) {
    Udp().Receive(UdpItem(TCmdCommand::ccMonitorIn, CArg(Message("in"))));
    m_observer.TakeCodes();
    // ClearMonitor only sends its command. The lists stay as they are until the engine reports its
    // new counts.
    Udp().ClearMonitor();
    const auto macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])),
              ItemTexts({CCmdItem(TCmdRecepient::UdpManager, TCmdCommand::ccClearMonitor)}));
    // Clearing has no undo items, so it must not leave an undo step in the root either.
    EXPECT_TRUE(UndoItemsOf(macros[0]).empty());
    EXPECT_FALSE(m_root->CanUndo());
    EXPECT_EQ(Udp().GetCountMonitorIn(), 1u);

    Udp().Receive(UdpItem(TCmdCommand::GetCountInput, CArg(0u)));
    Udp().Receive(UdpItem(TCmdCommand::GetCountOutput, CArg(0u)));
    EXPECT_EQ(Udp().GetCountMonitorIn() + Udp().GetCountMonitorOut(), 0u);
    // Both counts are 0, but only the in list had an entry to lose. The out list was already
    // empty, so its reply tells nothing.
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorIn});
    // A count of 0 leaves no rows to ask for.
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

TEST_F(PrxNetMonitor, OscReportsBecomeItemsOfWholeSecondsNewestFirst) {
    const CTime sent(13 * 3600 + 45 * 60 + 10.75);
    // Makes sure the time really has a fraction, 49510.75 seconds being 750 ms past a whole one;
    // otherwise the comparison with 13:45:10 below would prove nothing.
    ASSERT_EQ(sent.GetTotalMs() % 1000, 750);
    Osc().Receive(OscReport(TCmdCommand::ccMonitorOut, sent, "127.0.0.1:9001", 1, "/fader/1", CArg(0.75f)));
    ASSERT_EQ(Osc().GetCountMonitorOut(), 1u);
    // Time, address and port were packed into integers by OscReport, so these checks also cover
    // putting them together again.
    const COscItem item = Osc().GetItemMonitorOut(0);
    EXPECT_EQ(item.GetTime(), CTime(13, 45, 10));
    EXPECT_EQ(item.GetIp(), CIpAddress("127.0.0.1:9001"));
    EXPECT_EQ(item.GetUri(), "/fader/1");
    EXPECT_EQ(item.GetIndex(), 1u);
    EXPECT_TRUE(item.GetArgument() == CArg(0.75f));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorOut});

    for (unsigned n = 1; n <= 21; ++n) {
        Osc().Receive(OscReport(TCmdCommand::ccMonitorIn, sent, "10.0.0.2:1", 0, "/m" + std::to_string(n), CArg(n)));
    }
    EXPECT_EQ(Osc().GetCountMonitorIn(), 20u);
    EXPECT_EQ(Osc().GetItemMonitorIn(0).GetUri(), "/m21");
    EXPECT_EQ(Osc().GetItemMonitorIn(19).GetUri(), "/m2");
    // Row 20 is one past the end and gives an empty item, with no address and an argument of type
    // arUnknown.
    EXPECT_EQ(Osc().GetItemMonitorIn(20).GetUri(), "");
    EXPECT_EQ(Osc().GetItemMonitorIn(20).GetArgument().GetType(), arUnknown);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>(21, ncMonitorIn));

    // Unlike the UDP mirror's ClearMonitor, a flush empties the mirror's own list at once. It
    // tells only if there was something to remove, so the second call is silent.
    Osc().FlushMonitorIn();
    EXPECT_EQ(Osc().GetCountMonitorIn(), 0u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorIn});
    Osc().FlushMonitorIn();
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    Osc().FlushMonitorOut();
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorOut});
    // The engine keeps no lists: a flush tells it nothing.
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

TEST_F(PrxNetMonitor, TheDestructorTellsItsObserversFirst) {
    // These two have no root to send through; the calls at the end of the test show that they cope
    // with that.
    CPrxOscManager osc(nullptr);
    CPrxUdpManager udp(nullptr);
    CRecordingObserver observer;
    {
        auto gone = std::make_unique<CPrxOscManager>(nullptr);
        gone->Attach(&observer);
        // The observer is still attached here, and there is no Detach afterwards because the
        // subject no longer exists.
        gone.reset();
    }
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncRelease});
    // Without a root nothing is sent, and nothing breaks.
    osc.SetPort(1);
    udp.SetPort(1);
    udp.ClearMonitor();
}

// Both threads' work stepped by hand against the real engine root.
class NetMonitorEndToEnd : public testing::Test {
protected:
    // The engine is declared before the root, so it is built first and destroyed last. The root
    // can therefore hold its address for its whole life.
    NetMonitorEndToEnd() : m_root(&m_engine) { m_engine.SetProxy(&m_root); }
    // Runs even when an assertion leaves a test early, so an enabled OSC server is switched off
    // again and the engine lets go of m_root before that member is destroyed.
    ~NetMonitorEndToEnd() override {
        m_engine.GetOscManager()->SetEnabled(false);
        m_engine.SetProxy(nullptr);
    }

    // Until both queues are empty.
    void Settle() { SettleMirrors(m_engine, m_root, 10); }

    CTestEngine m_engine;
    CProxyLantara m_root;
    CServersOn m_on;
};

// The OSC mirror's rows against the real server: each row's get is answered
// once with the row's kind, and the mirror ends with the server's port.
TEST_F(NetMonitorEndToEnd, TheOscRowsAgreeWithTheServer) {
    COscManager& server = *m_engine.GetOscManager();
    // The port has to differ from the default, or a mirror that never took the server's value
    // could still agree with it. The last NE check confirms that it does.
    server.SetPort(FreeUdpPort());
    // Empties the queues, so that the replies counted below answer the loop's own requests.
    Settle();
    CPrxOscManager& mirror = *m_root.GetOscManager();
    // Walking the mirror's own table means a row added there later is tested against the server
    // without a change here.
    for (const auto& field : CPrxOscManager::MirrorTable().GetFields()) {
        SCOPED_TRACE(static_cast<int>(field.row.get));
        CCmdMacro macro;
        macro.Add(CCmdItem(CPrxOscManager::c_recipient, field.row.get));
        // The get goes straight to the engine and not through the mirror, so that exactly one
        // request stands behind the replies counted.
        m_engine.HandleCommand(macro);
        int replies = 0;
        m_engine.DrainToGui([&](const CCmdMacro& answers) {
            for (unsigned i = 0; i < answers.GetCount(); ++i) {
                if (answers.GetItem(i).GetCommand() == field.row.get) {
                    ++replies;
                    EXPECT_EQ(answers.GetItem(i).GetArgument1().GetType(), field.row.kind);
                }
            }
            // The answers were taken out of the queue for inspection, so they must be handed on or
            // the mirror would never receive them.
            m_root.SendToProxy(answers);
        });
        EXPECT_EQ(replies, 1);
    }
    EXPECT_EQ(mirror.GetPort(), server.GetPort());
    EXPECT_NE(mirror.GetPort(), unsigned{CBaseOscManager::c_default_port});
    EXPECT_EQ(mirror.GetCounters().wrong_kind, 0u);
}

// The UDP mirror's rows against the real server, with a port and lists
// that are not the defaults: each row's get is answered once with the row's
// kind, and once the row requests are answered too the mirror holds the
// server's port and lists.
TEST_F(NetMonitorEndToEnd, TheUdpRowsAgreeWithTheServer) {
    CUdpManager& server = *m_engine.GetUdpManager();
    server.SetPort(FreeUdpPort());
    // Used for both lists. The in list also gets a newer entry, so that comparing its two rows
    // checks their order as well.
    const CUdpMessage message(CTime(1, 2, 3), CIpAddress("10.0.0.1:7000"), "in");
    server.AddToMonitorIn(message);
    server.AddToMonitorIn(CUdpMessage(CTime(4, 5, 6), CIpAddress("10.0.0.2:7000"), "newer"));
    server.AddToMonitorOut(message);
    Settle();
    CPrxUdpManager& mirror = *m_root.GetUdpManager();
    for (const auto& field : CPrxUdpManager::MirrorTable().GetFields()) {
        SCOPED_TRACE(static_cast<int>(field.row.get));
        CCmdMacro asked;
        // The row's code must lead to a request in the mirror's table, so that a notice about it
        // makes the mirror ask. Only the result matters; the collected macro is not sent.
        ASSERT_TRUE(CPrxUdpManager::MirrorTable().AddRequests(
            field.row.code, CCmdItem(CPrxUdpManager::c_recipient, field.row.get), asked));
        CCmdMacro macro;
        macro.Add(CCmdItem(CPrxUdpManager::c_recipient, field.row.get));
        m_engine.HandleCommand(macro);
        int replies = 0;
        m_engine.DrainToGui([&](const CCmdMacro& answers) {
            for (unsigned i = 0; i < answers.GetCount(); ++i) {
                if (answers.GetItem(i).GetCommand() == field.row.get) {
                    ++replies;
                    EXPECT_EQ(answers.GetItem(i).GetArgument1().GetType(), field.row.kind);
                }
            }
            m_root.SendToProxy(answers);
        });
        EXPECT_EQ(replies, 1);
        // A count reply makes the mirror ask for its rows. Settling here gets those answered and
        // the queues emptied before the next row's replies are counted.
        Settle();
    }
    EXPECT_EQ(mirror.GetPort(), server.GetPort());
    EXPECT_NE(mirror.GetPort(), unsigned{CBaseUdpManager::c_default_port});
    ASSERT_EQ(mirror.GetCountMonitorIn(), 2u);
    EXPECT_EQ(mirror.GetItemMonitorIn(0), server.GetItemMonitorIn(0));
    EXPECT_EQ(mirror.GetItemMonitorIn(1), server.GetItemMonitorIn(1));
    ASSERT_EQ(mirror.GetCountMonitorOut(), 1u);
    EXPECT_EQ(mirror.GetItemMonitorOut(0), message);
    EXPECT_EQ(mirror.GetCounters().wrong_kind, 0u);
}

TEST_F(NetMonitorEndToEnd, APortChangeReachesTheServerReopensItAndComesBack) {
    COscManager& server = *m_engine.GetOscManager();
    server.SetPort(FreeUdpPort());
    server.SetEnabled(true);
    // The server may need a moment to open its socket, so its state is polled instead of being
    // read once.
    ASSERT_TRUE(WaitUntil([&] { return server.GetState() == udpRunning; }));
    Settle();
    CPrxOscManager& mirror = *m_root.GetOscManager();
    ASSERT_EQ(mirror.GetPort(), server.GetPort());

    const uint16_t wanted = FreeUdpPort();
    mirror.SetPort(wanted);
    // The command is only queued so far, so the mirror must still show the old port.
    EXPECT_NE(mirror.GetPort(), wanted);
    Settle();
    EXPECT_EQ(server.GetPort(), wanted);
    // The change has to reach the engine's options as well as the running server.
    EXPECT_EQ(m_engine.GetOptions()->GetOscPort(), wanted);
    EXPECT_EQ(mirror.GetPort(), wanted);

    // The reopened socket takes a message, which reaches the mirror's monitor.
    CTestUdpSocket sender;
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end. OSC pads strings to multiples of four: "/moved" with two zeros is 8 bytes and ",T" with
    // two zeros is 4, together 12. The tag T means true and needs no data bytes.
    const std::string message("/moved\0\0,T\0\0", 12);
    // Each attempt sends again, because UDP may lose a datagram or deliver it before the socket is
    // ready. The server step must come before Settle, which carries its report to the mirror.
    ASSERT_TRUE(WaitUntil([&] {
        sender.SendTo(wanted, message);
        server.OnClock(0.025f);
        Settle();
        return mirror.GetCountMonitorIn() > 0;
    }));
    // Several attempts may have arrived, but they all carry the same message, so row 0 will do.
    EXPECT_EQ(mirror.GetItemMonitorIn(0).GetUri(), "/moved");
    // The item must name the port the message was sent from, not the one it arrived on.
    EXPECT_EQ(mirror.GetItemMonitorIn(0).GetIp().GetPort(), sender.Port());
}

} // namespace prx_net_monitor_test
