#include "engine/network/BaseUdpServer.h"

#include "app/App.h"
#include "app/Logger.h"
#include "engine/network/NetTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace udp_server_test {

using Clock = std::chrono::steady_clock;

// Records every hook call in order: "H<len>" per datagram, "T" per timer,
// "C" per close, "A<port>" per opening.
class CRecordingServer : public CBaseUdpServer {
public:
    explicit CRecordingServer(uint16_t port, unsigned short hertz = 40) {
        SetPort(port);
        SetUpdateRate(hertz);
    }
    ~CRecordingServer() override { SetEnabled(false); }

    using CBaseUdpServer::SetDropOwnDatagrams;
    using CBaseUdpServer::SetReuseAddress;

    std::vector<std::string> Events() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_events;
    }
    size_t Count(char kind) const {
        const auto events = Events();
        return static_cast<size_t>(
            std::count_if(events.begin(), events.end(), [kind](const std::string& e) { return e[0] == kind; }));
    }
    // The tick each run started at: the schedule counts from it, where a
    // clock read in the hook would add however long the thread was held up.
    std::vector<std::chrono::milliseconds> Timers() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_timers;
    }

    // The next datagram waits in its hook until Release.
    void HoldNext() { m_hold = true; }
    void Release() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_hold = false;
        m_released.notify_all();
    }
    bool Holding() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_holding;
    }

    std::thread::id hook_thread;
    // What each timer reports: true, that it found nothing to do.
    std::atomic<bool> idle{false};
    UDPpacket last{};
    std::string last_data;

protected:
    void HandleIncomming(UDPpacket* packet) override {
        std::unique_lock<std::mutex> lock(m_lock);
        hook_thread = std::this_thread::get_id();
        last = *packet;
        last_data.assign(reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->len));
        m_events.push_back("H" + std::to_string(packet->len));
        if (m_hold) {
            m_holding = true;
            m_released.wait(lock, [this] { return !m_hold; });
        }
    }
    void OnTimer() override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_events.emplace_back("T");
        m_timers.emplace_back(GetTimerTick());
        SetTimerIdle(idle.load());
    }
    void OnCloseSocket() override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_events.emplace_back("C");
    }
    void AfterInitialize() override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_events.push_back("A" + std::to_string(GetPort()));
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_released;
    std::vector<std::string> m_events;
    std::vector<std::chrono::milliseconds> m_timers;
    bool m_hold = false;
    bool m_holding = false;
};

class UdpServer : public testing::Test {
protected:
    bool StartRunning(CRecordingServer& server) {
        server.SetEnabled(true);
        return WaitUntil([&server] { return server.GetState() == udpRunning; });
    }

    CServersOn m_on;
    CTestUdpSocket m_peer;
};

TEST_F(UdpServer, DatagramsReachTheHookOnTheServerThreadWithTheirSender) {
    const uint16_t port = FreeUdpPort();
    CRecordingServer server(port);
    EXPECT_EQ(server.GetIP(), 0xFFFFFFFFu);
    ASSERT_TRUE(StartRunning(server));
    // No bind address and no local addresses: all interfaces.
    EXPECT_EQ(server.GetIpToBindTo(), "0.0.0.0");
    EXPECT_EQ(server.GetIP(), 0u);
    EXPECT_EQ(server.GetPort(), port);

    struct SCase {
        std::string data;
        int len;
    };
    // An empty datagram arrives with length 0; a longer one than the packet
    // is cut to its capacity and so still counts as "2048 or more".
    const SCase cases[] = {{"hello", 5}, {"", 0}, {std::string(3000, 'x'), 2048}};
    for (const SCase& c : cases) {
        const size_t before = server.Count('H');
        m_peer.SendTo(port, c.data);
        ASSERT_TRUE(WaitUntil([&] { return server.Count('H') == before + 1; })) << c.len;
        EXPECT_EQ(server.last.len, c.len);
        EXPECT_EQ(server.last_data, c.data.substr(0, static_cast<size_t>(c.len)));
    }
    EXPECT_NE(server.hook_thread, std::this_thread::get_id());
    EXPECT_EQ(server.last.address.host, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(server.last.address.port, htons(m_peer.Port()));

    // The hook may answer through the same packet, to the sender.
    server.last.data = reinterpret_cast<Uint8*>(server.last_data.data());
    server.last.len = 3;
    EXPECT_EQ(server.SendPacket(&server.last), 1);
    std::vector<unsigned char> answer;
    ASSERT_TRUE(m_peer.Receive(answer));
    EXPECT_EQ(std::string(answer.begin(), answer.end()), "xxx");

    server.SetEnabled(false);
    EXPECT_EQ(server.GetState(), udpClosed);
    EXPECT_EQ(server.GetIP(), 0xFFFFFFFFu);
    EXPECT_EQ(server.Events().back(), "C");
}

// Another program holding the port with address reuse sends from it on the
// same address, as olad does beside the Art-Net node: it is heard, while the
// server's own broadcast to the port, sent from that port too, is not.
TEST_F(UdpServer, ItsOwnDatagramsAreDroppedWhileASharerOfItsPortIsHeard) {
    const uint16_t port = FreeUdpPort();
    CRecordingServer server(port);
    server.SetReuseAddress(true);
    server.SetDropOwnDatagrams(true);
    ASSERT_TRUE(StartRunning(server));
    CTestUdpSocket sharer(port, true, INADDR_ANY);
    ASSERT_TRUE(sharer.Bound());

    std::string own = "own";
    UDPpacket packet{};
    packet.data = reinterpret_cast<Uint8*>(own.data());
    packet.len = static_cast<int>(own.size());
    packet.address.host = htonl(INADDR_BROADCAST);
    packet.address.port = htons(port);
    ASSERT_EQ(server.SendPacket(&packet), 1);
    // A broadcast reaches every socket on the port at once: once the sharer
    // has it, so has the server.
    std::vector<unsigned char> heard;
    uint16_t from = 0;
    ASSERT_TRUE(sharer.Receive(heard, 2000, &from));
    ASSERT_EQ(std::string(heard.begin(), heard.end()), own);
    EXPECT_EQ(from, port);
    sharer.SendTo(port, "sharer", INADDR_BROADCAST);
    ASSERT_TRUE(WaitUntil([&] { return server.Count('H') > 0; }));
    EXPECT_EQ(server.Count('H'), 1u);
    EXPECT_EQ(server.last_data, "sharer");
    EXPECT_EQ(server.last.address.port, htons(port));
}

TEST_F(UdpServer, OnlyWhatItSentFromItsPortOnALocalAddressIsItsOwn) {
    const uint16_t port = FreeUdpPort();
    CRecordingServer server(port);
    server.SetDropOwnDatagrams(true);
    CRecordingServer plain(FreeUdpPort());
    ASSERT_TRUE(StartRunning(server));
    ASSERT_TRUE(StartRunning(plain));
    std::string sent = "sent";
    for (CRecordingServer* sender : {&server, &plain}) {
        UDPpacket packet{};
        packet.data = reinterpret_cast<Uint8*>(sent.data());
        packet.len = static_cast<int>(sent.size());
        packet.address.host = htonl(INADDR_LOOPBACK);
        packet.address.port = htons(m_peer.Port());
        ASSERT_EQ(sender->SendPacket(&packet), 1);
    }
    struct SCase {
        CRecordingServer* server;
        const char* host;
        uint16_t port;
        std::string data;
        bool own;
    };
    // The namespace of the tests has no address but loopback, so 10.0.0.7 is
    // another host that happens to send from the same port number; the
    // other bytes are what a program sharing the port sends.
    const SCase cases[] = {
        {&server, "127.0.0.1", port, sent, true},
        {&server, "127.0.0.9", port, sent, true},
        {&server, "127.0.0.1", static_cast<uint16_t>(port + 1), sent, false},
        {&server, "10.0.0.7", port, sent, false},
        {&server, "127.0.0.1", port, "sent!", false},
        {&server, "127.0.0.1", port, "sen", false},
        {&plain, "127.0.0.1", plain.GetPort(), sent, false},
    };
    for (const SCase& c : cases) {
        uint32_t host = 0;
        ASSERT_EQ(inet_pton(AF_INET, c.host, &host), 1);
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.data.data());
        EXPECT_EQ(c.server->IsOwnDatagram(host, htons(c.port), bytes, c.data.size()), c.own)
            << c.host << ":" << c.port << " " << c.data;
    }
}

TEST_F(UdpServer, OneWakeUpHandlesAtMostHundredDatagramsAndLosesNone) {
    const uint16_t port = FreeUdpPort();
    // A timer every millisecond falls between any two wake-ups, so the runs
    // of datagrams between timer calls are the wake-ups.
    CRecordingServer server(port, 1000);
    ASSERT_TRUE(StartRunning(server));
    server.HoldNext();
    m_peer.SendTo(port, "first");
    ASSERT_TRUE(WaitUntil([&] { return server.Holding(); }));
    for (int i = 0; i < 149; ++i) {
        m_peer.SendTo(port, "d");
    }
    server.Release();
    ASSERT_TRUE(WaitUntil([&] { return server.Count('H') == 150; }));
    ASSERT_TRUE(WaitUntil([&] { return server.Events().back() == "T"; }));

    std::vector<size_t> runs;
    size_t run = 0;
    for (const std::string& e : server.Events()) {
        if (e[0] == 'H') {
            ++run;
        } else if (e == "T" && run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    EXPECT_EQ(runs, (std::vector<size_t>{100, 50}));
}

TEST_F(UdpServer, TimerKeepsItsPeriodWhileDatagramsArrive) {
    const uint16_t port = FreeUdpPort();
    CRecordingServer server(port);
    EXPECT_EQ(server.GetUpdatePeriod(), 25);
    ASSERT_TRUE(StartRunning(server));
    const auto end = Clock::now() + std::chrono::milliseconds(600);
    while (Clock::now() < end) {
        m_peer.SendTo(port, "tick");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto timers = server.Timers();
    ASSERT_GE(timers.size(), 12u);
    // Each call is due a whole period after the one before it, counted from
    // when that one was due: a late call may be followed sooner, but no call
    // ever comes ahead of its schedule, so datagrams cause no bursts.
    for (size_t i = 1; i < timers.size(); ++i) {
        EXPECT_GE(timers[i] - timers[0], std::chrono::milliseconds(25 * (i - 1))) << i;
    }
}

// A timer that found nothing to do sleeps until it is woken, and a stop
// still ends the sleep at once.
TEST_F(UdpServer, AnIdleTimerSleepsUntilWokenAndStopsAtOnce) {
    CRecordingServer server(FreeUdpPort(), 200);
    server.idle = true;
    ASSERT_TRUE(StartRunning(server));
    ASSERT_TRUE(WaitUntil([&] { return server.Count('T') == 1; }));
    // 40 periods of 5 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(server.Count('T'), 1u);
    EXPECT_TRUE(server.GetTimerIdle());
    server.idle = false;
    server.WakeIdleTimer();
    EXPECT_FALSE(server.GetTimerIdle());
    ASSERT_TRUE(WaitUntil([&] { return server.Count('T') >= 10; }));
    server.idle = true;
    ASSERT_TRUE(WaitUntil([&] { return server.GetTimerIdle(); }));
    const auto asked = Clock::now();
    server.SetEnabled(false);
    EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(1000));
}

// A request wakes even an idle timer at once, and requests that come faster
// than the rate are served together, never closer than seven eighths of a
// period after the run before.
TEST_F(UdpServer, RequestsRunTheTimerButNeverFasterThanTheRate) {
    CRecordingServer server(FreeUdpPort(), 10);
    server.idle = true;
    ASSERT_TRUE(StartRunning(server));
    ASSERT_TRUE(WaitUntil([&] { return server.Count('T') == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return server.GetTimerIdle(); }));
    server.RequestTimer();
    EXPECT_FALSE(server.GetTimerIdle());
    ASSERT_TRUE(WaitUntil([&] { return server.Count('T') == 2; }));
    server.RequestTimer();
    server.RequestTimer();
    ASSERT_TRUE(WaitUntil([&] { return server.Count('T') == 3; }));
    // 300 ms are three periods: an idle timer runs only when asked.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(server.Count('T'), 3u);
    const auto timers = server.Timers();
    EXPECT_GE(timers[2] - timers[1], std::chrono::milliseconds(88));
}

// After a requested run the timer runs on its own only two periods later,
// then once a period, so that a requester on the same rate is never doubled
// and one that stops is stood in for.
TEST_F(UdpServer, AfterARequestTheTimerStandsInTwoPeriodsLater) {
    CRecordingServer server(FreeUdpPort(), 20);
    server.idle = true;
    ASSERT_TRUE(StartRunning(server));
    ASSERT_TRUE(WaitUntil([&] { return server.Count('T') == 1 && server.GetTimerIdle(); }));
    server.idle = false;
    server.RequestTimer();
    ASSERT_TRUE(WaitUntil([&] { return server.Count('T') >= 4; }));
    // Each run is counted from when it was due: a run that woke late
    // shortens the gap to the next, so the gaps are measured from the
    // requested run.
    const auto timers = server.Timers();
    EXPECT_GE(timers[2] - timers[1], std::chrono::milliseconds(100));
    EXPECT_GE(timers[3] - timers[1], std::chrono::milliseconds(150));
}

// Frames go out in order in as many calls as needed; one the system refuses
// (port 0) is lost alone.
TEST_F(UdpServer, FramesGoOutInOrderAndARefusedOneIsSkipped) {
    CRecordingServer server(FreeUdpPort());
    ASSERT_TRUE(StartRunning(server));
    CTestUdpSocket receiver;
    std::vector<CFrameHandOver::SFrame> frames(40);
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].host = htonl(INADDR_LOOPBACK);
        frames[i].port = htons(i == 5 || i == 33 ? 0 : receiver.Port());
        frames[i].length = static_cast<uint16_t>(1 + i);
        frames[i].data[0] = static_cast<unsigned char>(i);
    }
    EXPECT_EQ(server.SendFrames(frames), 38u);
    std::vector<unsigned char> data;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i == 5 || i == 33) {
            continue;
        }
        ASSERT_TRUE(receiver.Receive(data)) << i;
        EXPECT_EQ(data.size(), 1 + i);
        EXPECT_EQ(data[0], i);
    }
    EXPECT_FALSE(receiver.Receive(data, 50));
    EXPECT_EQ(server.SendFrames({}), 0u);
}

TEST_F(UdpServer, NewPortReopensTheSocketThere) {
    const uint16_t first = FreeUdpPort();
    CRecordingServer server(first, 1);
    ASSERT_TRUE(StartRunning(server));
    const uint16_t second = FreeUdpPort();
    const auto asked = Clock::now();
    server.SetPort(second);
    const std::string opened = "A" + std::to_string(second);
    ASSERT_TRUE(WaitUntil([&] { return server.Events().back() == opened; }, 1000));
    EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(1000));
    std::vector<std::string> events = server.Events();
    events.erase(std::remove(events.begin(), events.end(), "T"), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"A" + std::to_string(first), "C", opened}));
    ASSERT_TRUE(WaitUntil([&] { return server.GetState() == udpRunning; }));
    m_peer.SendTo(second, "moved");
    EXPECT_TRUE(WaitUntil([&] { return server.Count('H') == 1; }));
}

TEST_F(UdpServer, PortAndRateChangesThatMeanNothingAreIgnored) {
    const uint16_t port = FreeUdpPort();
    CRecordingServer server(port);
    ASSERT_TRUE(StartRunning(server));
    server.SetPort(0);
    server.SetPort(port);
    EXPECT_EQ(server.GetState(), udpRunning);
    EXPECT_EQ(server.GetPort(), port);
    for (unsigned short hertz : {0, 1001}) {
        server.SetUpdateRate(hertz);
        EXPECT_EQ(server.GetUpdatePeriod(), 25) << hertz;
    }
    server.SetUpdateRate(1);
    EXPECT_EQ(server.GetUpdatePeriod(), 1000);

    // A server that is not running only keeps the port for its next opening.
    CRecordingServer idle(port);
    const uint16_t other = FreeUdpPort();
    idle.SetPort(other);
    EXPECT_EQ(idle.GetState(), udpClosed);
    EXPECT_EQ(idle.GetPort(), other);
}

TEST_F(UdpServer, HeldPortFallsBackToOneTheSystemChoosesAndSaysSo) {
    CTestUdpSocket holder(0, false, INADDR_ANY);
    ASSERT_TRUE(holder.Bound());
    CApp::i_logger = std::make_unique<CLogger>(3);
    CApp::i_logger->Open();
    CRecordingServer server(holder.Port());
    ASSERT_TRUE(StartRunning(server));
    const uint16_t chosen = server.GetPort();
    EXPECT_NE(chosen, holder.Port());
    m_peer.SendTo(chosen, "here");
    EXPECT_TRUE(WaitUntil([&] { return server.Count('H') == 1; }));
    server.SetEnabled(false);

    CApp::i_logger->Save();
    std::ifstream in(CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName());
    const std::string wanted = "Can't open port " + std::to_string(holder.Port()) + ", using " + std::to_string(chosen);
    int found = 0;
    for (std::string line; std::getline(in, line);) {
        found += line.find("[CBaseUdpServer] " + wanted) != std::string::npos ? 1 : 0;
    }
    CApp::i_logger.reset();
    EXPECT_EQ(found, 1);
}

class CUnresolvableServer : public CRecordingServer {
public:
    CUnresolvableServer() : CRecordingServer(FreeUdpPort()) { m_bind_address = "no-such-host.invalid"; }
};

TEST_F(UdpServer, UnresolvableBindAddressFailsAndEndsTheThread) {
    CUnresolvableServer server;
    server.SetEnabled(true);
    EXPECT_TRUE(WaitUntil([] { return CountServerThreads() == 0; }));
    EXPECT_EQ(server.GetState(), udpFailed);
    EXPECT_EQ(server.GetIP(), 0xFFFFFFFFu);
    EXPECT_EQ(server.Count('T'), 0u);
    // It stays down until it is disabled and enabled again.
    server.SetEnabled(false);
    EXPECT_EQ(server.GetState(), udpFailed);
}

TEST_F(UdpServer, EnablingTwiceStartsOneThreadAndStoppingNeverHangs) {
    {
        CRecordingServer server(FreeUdpPort(), 1);
        server.SetEnabled(false);
        EXPECT_FALSE(server.GetEnabled());
        server.SetEnabled(true);
        server.SetEnabled(true);
        EXPECT_TRUE(server.GetEnabled());
        ASSERT_TRUE(WaitUntil([&] { return server.GetState() == udpRunning; }));
        EXPECT_EQ(CountServerThreads(), 1);
        // A stop is seen at once, not at the end of the 1 s period.
        const auto asked = Clock::now();
        server.SetEnabled(false);
        EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(1000));
        EXPECT_FALSE(server.GetEnabled());
        EXPECT_TRUE(ThreadsNamedComeTo("CBaseUdpServer", 0));
        server.SetEnabled(true);
        ASSERT_TRUE(WaitUntil([&] { return server.GetState() == udpRunning; }));
    }
    // Destroyed while running.
    EXPECT_TRUE(ThreadsNamedComeTo("CBaseUdpServer", 0));
}

TEST(UdpServerSwitch, ServersStayShutWhileSwitchedOff) {
    CRecordingServer server(FreeUdpPort());
    server.SetEnabled(true);
    EXPECT_FALSE(server.GetEnabled());
    EXPECT_EQ(server.GetState(), udpClosed);
}

TEST(UdpServerState, SetStateIgnoresUnknownValuesAndForgetsTheAddressWhenDown) {
    CRecordingServer server(1);
    server.SetState(static_cast<TUdpState>(6));
    EXPECT_EQ(server.GetState(), udpClosed);
    server.SetState(udpRunning);
    EXPECT_EQ(server.GetState(), udpRunning);
    server.SetState(udpFailed);
    EXPECT_EQ(server.GetState(), udpFailed);
    EXPECT_EQ(server.GetIP(), 0xFFFFFFFFu);
    EXPECT_EQ(server.SwapBytes(0x11223344u), 0x44332211u);
}

} // namespace udp_server_test
