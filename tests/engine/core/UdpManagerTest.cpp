#include "engine/network/UdpManager.h"

#include "engine/core/UdpTextTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace udp_manager_test {

class UdpText : public UdpTextTestBase, public testing::Test {
protected:
    void SetUp() override {
        // The options of an earlier case of this process were saved.
        while (Options().GetCountForwardUdp() > 0) {
            Options().RemoveForwardUdp(0);
        }
        Options().SetForwardUdp(false);
        Reports();
    }
    void TearDown() override { Udp().SetEnabled(false); }

    // The reports of the text server since the last call.
    std::vector<CCmdItem> UdpReports() {
        std::vector<CCmdItem> items;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() == TCmdRecepient::UdpManager) {
                items.push_back(item);
            }
        }
        return items;
    }

    // The forward list: one destination, the socket's port on 127.0.0.1.
    void ForwardTo(const CTestUdpSocket& socket, bool on) {
        Options().AddForwardUdp();
        Options().SetOutputIpUdp(0, CIpAddress("127.0.0.1:" + std::to_string(socket.Port())));
        Options().SetForwardUdp(on);
    }
};

struct SUdpTextCase {
    std::string datagram;
    bool raised;
    std::string key;
    CArg value;
};

TEST_F(UdpText, EachDatagramRaisesOneEventOfItsKeyAndValue) {
    const std::vector<SUdpTextCase> cases = {
        {"Go", true, "Go", CArg()},
        {"Go\r\n", true, "Go", CArg()},
        {std::string("Go\0", 3), true, "Go", CArg()},
        {"fader=128", true, "fader", CArg(128u)},
        {"fader=+7", true, "fader", CArg(7u)},
        {"fader=-1", true, "fader", CArg(4294967295u)},
        {"fader=4294967295", true, "fader", CArg(4294967295u)},
        {"fader=4294967296", true, "fader", CArg(std::string("4294967296"))},
        {"fader=1.5", true, "fader", CArg(std::string("1.5"))},
        {"fader= 5", true, "fader", CArg(std::string(" 5"))},
        {"fader=", true, "fader", CArg(std::string())},
        {"fader=-", true, "fader", CArg(std::string("-"))},
        {"fader=+-1", true, "fader", CArg(std::string("+-1"))},
        {"name=a=b", true, "name", CArg(std::string("a=b"))},
        {"=5", true, "", CArg(5u)},
        {std::string("\0Go", 3), false, "", CArg()},
        {"\x1FGo", false, "", CArg()},
        {"\x7FGo", false, "", CArg()},
        {"", false, "", CArg()},
        {"AB\x80"
         "CD",
         true, "AB", CArg()},
        {"A", true, "A", CArg()},
    };
    for (const SUdpTextCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.datagram));
        const size_t before = Actions().GetEventTotal();
        const unsigned monitored = Udp().GetCountMonitorIn();
        Feed(Udp(), c.datagram);
        Udp().OnClock(0.025f);
        if (!c.raised) {
            EXPECT_EQ(Actions().GetEventTotal(), before);
            EXPECT_EQ(Udp().GetCountMonitorIn(), monitored);
            continue;
        }
        ASSERT_EQ(Actions().GetEventTotal(), before + 1);
        const CActionManager::SEvent& event = Actions().GetEvents().back();
        EXPECT_EQ(event.source, asUdp);
        EXPECT_EQ(event.type, attString);
        EXPECT_EQ(event.depth, 0u);
        EXPECT_EQ(event.trigger_value.GetType(), arString);
        EXPECT_EQ(event.trigger_value.GetString(), c.key);
        EXPECT_EQ(event.value.GetType(), c.value.GetType());
        EXPECT_TRUE(event.value == c.value) << event.value.SaveToString();
        EXPECT_EQ(Udp().GetItemMonitorIn(0).GetAddress(), CIpAddress("127.0.0.1:5000"));
    }
}

TEST_F(UdpText, WithoutActionManagerOnlyTheEventIsMissing) {
    Udp().ClearManagers();
    const size_t before = Actions().GetEventTotal();
    Feed(Udp(), "Go");
    Udp().OnClock(0.025f);
    EXPECT_EQ(Actions().GetEventTotal(), before);
    EXPECT_EQ(Udp().GetItemMonitorIn(0).GetText(), "Go");
}

TEST_F(UdpText, ALongTextIsRaisedForwardedAndMonitoredAsItsFirst31Characters) {
    CTestUdpSocket destination;
    ForwardTo(destination, true);
    ASSERT_TRUE(Start(Udp()));
    const std::string text = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    ASSERT_EQ(text.size(), 40u);
    const std::string cut = text.substr(0, 31);
    CTestUdpSocket sender;
    sender.SendTo(Udp().GetPort(), text);
    ASSERT_TRUE(WaitUntil([this] {
        Udp().OnClock(0.025f);
        return Udp().GetCountMonitorIn() == 1;
    }));
    EXPECT_EQ(Actions().GetEvents().back().trigger_value.GetString(), cut);
    EXPECT_EQ(Udp().GetItemMonitorIn(0).GetText(), cut);
    EXPECT_EQ(Udp().GetItemMonitorIn(0).GetAddress().GetPort(), sender.Port());
    std::vector<unsigned char> data;
    ASSERT_TRUE(destination.Receive(data));
    EXPECT_EQ(Text(data), cut + std::string(1, '\0'));
    // The forwarded text is a sent message too.
    EXPECT_EQ(Udp().GetItemMonitorOut(0).GetText(), cut);
}

TEST_F(UdpText, ForwardingFollowsTheSwitchButTheOutputListIsAlwaysServed) {
    CTestUdpSocket destination;
    ForwardTo(destination, false);
    ASSERT_TRUE(Start(Udp()));
    Feed(Udp(), "quiet");
    Udp().OnClock(0.025f);
    Udp().TransmitToOutputList("loud");
    std::vector<unsigned char> data;
    ASSERT_TRUE(destination.Receive(data));
    // Had "quiet" been forwarded it would have arrived first.
    EXPECT_EQ(Text(data), std::string("loud", 5));
    Udp().Forward("switched off");
    EXPECT_FALSE(destination.Receive(data, 200));

    Options().SetForwardUdp(true);
    Udp().Forward("switched on");
    ASSERT_TRUE(destination.Receive(data));
    EXPECT_EQ(Text(data), std::string("switched on", 12));
}

TEST_F(UdpText, AnEmptyForwardListSendsAndRecordsNothing) {
    ASSERT_TRUE(Start(Udp()));
    Udp().TransmitToOutputList("nobody");
    EXPECT_EQ(Udp().GetCountMonitorOut(), 0u);
}

TEST_F(UdpText, TransmitSendsTheTextAndOneZeroByteBelowThePacketSize) {
    CTestUdpSocket destination;
    const CIpAddress to("127.0.0.1:" + std::to_string(destination.Port()));
    // Not running: nothing is sent or recorded.
    Udp().Transmit(to, "early");
    EXPECT_EQ(Udp().GetCountMonitorOut(), 0u);
    ASSERT_TRUE(Start(Udp()));

    std::vector<unsigned char> data;
    Udp().Transmit(to, std::string(2046, 'x'));
    ASSERT_TRUE(destination.Receive(data));
    ASSERT_EQ(data.size(), 2047u);
    EXPECT_EQ(data.back(), 0u);
    EXPECT_EQ(Udp().GetCountMonitorOut(), 1u);
    EXPECT_EQ(Udp().GetItemMonitorOut(0).GetText(), std::string(31, 'x'));
    EXPECT_EQ(Udp().GetItemMonitorOut(0).GetAddress(), to);

    Udp().Transmit(to, std::string(2047, 'y'));
    EXPECT_FALSE(destination.Receive(data, 200));
    EXPECT_EQ(Udp().GetCountMonitorOut(), 1u);

    Udp().Transmit(to, "");
    ASSERT_TRUE(destination.Receive(data));
    EXPECT_EQ(data, std::vector<unsigned char>(1, 0));
}

TEST_F(UdpText, MonitorsKeepTheNewest20AndReportCountsOnlyWhileTheyGrow) {
    UdpReports();
    for (unsigned n = 1; n <= 21; ++n) {
        SCOPED_TRACE(n);
        Feed(Udp(), "m" + std::to_string(n));
        Udp().OnClock(0.025f);
        const auto reports = UdpReports();
        ASSERT_EQ(reports.size(), n <= 20 ? 2u : 1u);
        EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccMonitorIn);
        EXPECT_EQ(static_cast<CUdpMessage>(reports[0].GetArgument1()).GetText(), "m" + std::to_string(n));
        if (n <= 20) {
            EXPECT_EQ(reports[1].GetCommand(), TCmdCommand::GetCountInput);
            EXPECT_EQ(reports[1].GetArgument1().GetUnsigned(), n);
        }
    }
    EXPECT_EQ(Udp().GetCountMonitorIn(), 20u);
    EXPECT_EQ(Udp().GetItemMonitorIn(0).GetText(), "m21");
    EXPECT_EQ(Udp().GetItemMonitorIn(19).GetText(), "m2");
    EXPECT_EQ(Udp().GetItemMonitorIn(20), CUdpMessage());
}

TEST_F(UdpText, CommandsAnswerAndAct) {
    Feed(Udp(), "first");
    Feed(Udp(), "second");
    Udp().OnClock(0.025f);
    ASSERT_TRUE(Start(Udp()));
    Udp().Transmit(CIpAddress("127.0.0.1:9"), "out");
    UdpReports();

    auto ask = [this](TCmdCommand command, int index = -1) {
        CCmdItem item(TCmdRecepient::UdpManager, command);
        item.SetIndex(index);
        item.SetArgument2(CArg(std::string("dropped from the reply")));
        Udp().Receive(item);
        const auto replies = UdpReports();
        EXPECT_EQ(replies.size(), 1u);
        EXPECT_TRUE(replies.empty() || replies[0].GetIndex() == index);
        EXPECT_TRUE(replies.empty() || replies[0].GetArgument2().GetType() == arUnknown);
        return replies.empty() ? CArg() : replies[0].GetArgument1();
    };
    EXPECT_EQ(ask(TCmdCommand::GetCountInput).GetUnsigned(), 2u);
    EXPECT_EQ(ask(TCmdCommand::GetCountOutput).GetUnsigned(), 1u);
    EXPECT_EQ(static_cast<CUdpMessage>(ask(TCmdCommand::ccGetMonitorIn, 0)).GetText(), "second");
    EXPECT_EQ(static_cast<CUdpMessage>(ask(TCmdCommand::ccGetMonitorIn, 1)).GetText(), "first");
    EXPECT_EQ(static_cast<CUdpMessage>(ask(TCmdCommand::ccGetMonitorIn, 7)), CUdpMessage());
    EXPECT_EQ(static_cast<CUdpMessage>(ask(TCmdCommand::ccGetMonitorIn, -1)), CUdpMessage());
    EXPECT_EQ(static_cast<CUdpMessage>(ask(TCmdCommand::ccGetMonitorOut, 0)).GetText(), "out");
    EXPECT_EQ(ask(TCmdCommand::ccGetPort).GetUnsigned(), Udp().GetPort());

    Udp().Receive(CCmdItem(TCmdRecepient::UdpManager, TCmdCommand::ccClearMonitor));
    const auto cleared = UdpReports();
    ASSERT_EQ(cleared.size(), 2u);
    EXPECT_EQ(cleared[0].GetCommand(), TCmdCommand::GetCountInput);
    EXPECT_EQ(cleared[0].GetArgument1().GetUnsigned(), 0u);
    EXPECT_EQ(cleared[1].GetCommand(), TCmdCommand::GetCountOutput);
    EXPECT_EQ(Udp().GetCountMonitorIn() + Udp().GetCountMonitorOut(), 0u);

    // Unknown commands are ignored.
    Udp().Receive(CCmdItem(TCmdRecepient::UdpManager, TCmdCommand::SetLabel));
    EXPECT_TRUE(UdpReports().empty());
}

// The notice of a port change among the reports.
bool UdpPortNoticed(const std::vector<CCmdItem>& reports) {
    for (const CCmdItem& item : reports) {
        if (item.GetCommand() == TCmdCommand::Notify && item.GetArgument1().GetUnsigned() == ncPort) {
            return true;
        }
    }
    return false;
}

TEST_F(UdpText, PortCommandReopensTheSocketAndStoresThePort) {
    ASSERT_TRUE(Start(Udp()));
    const uint16_t old_port = Udp().GetPort();
    const uint16_t new_port = FreeUdpPort();
    UdpReports();
    CCmdItem change(TCmdRecepient::UdpManager, TCmdCommand::ccSetPort);
    change.SetArgument1(CArg(0x10000u + new_port));
    Udp().Receive(change);
    EXPECT_EQ(Udp().GetPort(), new_port);
    EXPECT_EQ(Options().GetUdpPort(), new_port);
    EXPECT_TRUE(UdpPortNoticed(UniverseTestBase::Reports()));
    ASSERT_TRUE(WaitUntil([this] { return Udp().GetState() == udpRunning; }));
    CTestUdpSocket sender;
    ASSERT_TRUE(WaitUntil([&] {
        sender.SendTo(new_port, "moved");
        Udp().OnClock(0.025f);
        return Udp().GetCountMonitorIn() > 0;
    }));
    EXPECT_EQ(Udp().GetItemMonitorIn(0).GetText(), "moved");

    // 0 keeps the port, still notices and stores it.
    Options().SetUdpPort(old_port);
    change.SetArgument1(CArg(0u));
    Udp().Receive(change);
    EXPECT_EQ(Udp().GetPort(), new_port);
    EXPECT_EQ(Options().GetUdpPort(), new_port);
    EXPECT_TRUE(UdpPortNoticed(UniverseTestBase::Reports()));
}

TEST_F(UdpText, AFloodIsCutAtTheQueueBoundAndCounted) {
    const CUdpMessage message(CTime(), CIpAddress("127.0.0.1:1"), "flood");
    for (size_t i = 0; i < CUdpManager::c_max_queued + 5; ++i) {
        Udp().AddToIncomingData(message);
    }
    EXPECT_EQ(Udp().GetCountDropped(), 5u);
    EXPECT_TRUE(Udp().NeedsClock());
    const size_t before = Actions().GetEventTotal();
    Udp().OnClock(0.025f);
    EXPECT_EQ(Actions().GetEventTotal(), before + CUdpManager::c_max_queued);
    // Drained and the drops logged: the cycle may pass it by until the next.
    EXPECT_FALSE(Udp().NeedsClock());
    // Drained, so there is room again.
    Udp().AddToIncomingData(message);
    EXPECT_EQ(Udp().GetCountDropped(), 5u);
    EXPECT_TRUE(Udp().NeedsClock());
}

} // namespace udp_manager_test
