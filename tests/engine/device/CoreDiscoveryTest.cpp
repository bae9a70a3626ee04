#include "CoreManagerTestSupport.h"
#include "CoreTestSupport.h"
#include "SimDiscovery.h"

#include "engine/device/Bramble.h"
#include "engine/device/BrambleTester.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/DeviceContext.h"
#include "engine/device/Dorrit.h"
#include "engine/device/Ombra.h"
#include "engine/device/OmbraTester.h"
#include "engine/device/PennantPi.h"
#include "engine/device/Posset.h"
#include "engine/device/Quillon.h"
#include "engine/device/Trellis.h"
#include "engine/device/TrellisTester.h"
#include "engine/device/Vennix1.h"
#include "engine/device/Vennix2.h"
#include "engine/device/Vennix3.h"
#include "engine/device/VennixTester.h"
#include "engine/device/Welkin.h"
#include "engine/network/BaseUdpServer.h"

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

using namespace std::chrono_literals;

// A device manager outside an engine.
const SDeviceContext c_no_engine;

std::string CoreDiscoveryReply(const std::string& label, const std::string& children) {
    return "<orvel_identify label=\"" + label + "\">" + children + "</orvel_identify>";
}

struct SCoreDiscoveryReplyCase {
    const char* name;
    std::string reply;
    bool taken;
    const char* address;
    CVersion version;
};

TEST(CoreDiscovery, RepliesAreReadAsTheDeviceSaysOrDropped) {
    const std::string ip = "<ip>127.1.0.20</ip>";
    const std::string deep = std::string(100000, 'x');
    std::string nested;
    for (int i = 0; i < 100000; ++i) {
        nested += "<a>";
    }
    const SCoreDiscoveryReplyCase cases[] = {
        {"whole", CoreDiscoveryReply("Vennix2", ip + "<port>7000</port><version>1.2.3</version>"), true,
         "127.1.0.20:7000", CVersion(1, 2, 3)},
        {"port in the ip text", CoreDiscoveryReply("Vennix2", "<ip>127.1.0.20:5000</ip>"), true, "127.1.0.20:5000",
         CVersion()},
        {"port before ip is lost", CoreDiscoveryReply("Vennix2", "<port>7000</port><ip>127.1.0.20:5000</ip>"), true,
         "127.1.0.20:5000", CVersion()},
        {"port before ip without port", CoreDiscoveryReply("Vennix2", "<port>7000</port>" + ip), false, "", {}},
        {"other children skipped", CoreDiscoveryReply("Ombra", "<x>1</x><version/>" + ip + "<port>9</port>"), true,
         "127.1.0.20:9", CVersion()},
        {"short version", CoreDiscoveryReply("Ombra", ip + "<port>9</port><version>7</version>"), true, "127.1.0.20:9",
         CVersion(7, 0, 0)},
        {"odd version", CoreDiscoveryReply("Ombra", ip + "<port>9</port><version>1.x.3.4</version>"), true,
         "127.1.0.20:9", CVersion(1, 0, 3)},
        {"first element taken", "<other/>" + CoreDiscoveryReply("Ombra", ip + "<port>9</port>"), true, "127.1.0.20:9",
         CVersion()},
        {"lower-case label", CoreDiscoveryReply("vennix2", ip + "<port>7000</port>"), false, "", {}},
        {"unknown label", CoreDiscoveryReply("Vennix4", ip + "<port>7000</port>"), false, "", {}},
        {"no label", "<orvel_identify>" + ip + "<port>7000</port></orvel_identify>", false, "", {}},
        {"other root", "<orvel_identity label=\"Vennix2\">" + ip + "<port>7000</port></orvel_identity>", false, "", {}},
        {"not XML", "orvel_identify Vennix2 127.1.0.20 7000", false, "", {}},
        {"unclosed", "<orvel_identify label=\"Vennix2\">" + ip + "<port>7000</port>", false, "", {}},
        {"no ip", CoreDiscoveryReply("Vennix2", "<port>7000</port>"), false, "", {}},
        {"ip 0.0.0.0", CoreDiscoveryReply("Vennix2", "<ip>0.0.0.0</ip><port>7000</port>"), false, "", {}},
        {"port -1", CoreDiscoveryReply("Vennix2", ip + "<port>-1</port>"), true, "127.1.0.20:65535", CVersion()},
        {"port +5", CoreDiscoveryReply("Vennix2", ip + "<port>+5</port>"), true, "127.1.0.20:5", CVersion()},
        {"port 65536", CoreDiscoveryReply("Vennix2", ip + "<port>65536</port>"), false, "", {}},
        {"port 65541", CoreDiscoveryReply("Vennix2", ip + "<port>65541</port>"), true, "127.1.0.20:5", CVersion()},
        {"port too big", CoreDiscoveryReply("Vennix2", ip + "<port>99999999999</port>"), false, "", {}},
        {"port empty", CoreDiscoveryReply("Vennix2", ip + "<port></port>"), false, "", {}},
        {"port sign", CoreDiscoveryReply("Vennix2", ip + "<port>-</port>"), false, "", {}},
        {"port word", CoreDiscoveryReply("Vennix2", ip + "<port>seven</port>"), false, "", {}},
        {"port blank", CoreDiscoveryReply("Vennix2", ip + "<port> 7</port>"), false, "", {}},
        {"nested too deep", CoreDiscoveryReply("Vennix2", ip + "<port>7</port>" + nested), false, "", {}},
        {"no zero byte", deep, false, "", {}},
        {"buffer of 2048 without a zero", std::string(CCoreManager::c_reply_size, '<'), false, "", {}},
        {"cut at a zero byte", CoreDiscoveryReply("Vennix2", ip + "<port>7</port>") + std::string(1, '\0') + "<x", true,
         "127.1.0.20:7", CVersion()},
    };
    for (const SCoreDiscoveryReplyCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        CDevice device;
        ASSERT_EQ(CCoreManager::ParseReply(entry.reply, device), entry.taken);
        if (entry.taken) {
            EXPECT_EQ(device.address.GetString(), entry.address);
            EXPECT_EQ(device.version, entry.version);
        }
    }
}

TEST(CoreDiscovery, AReplyOfTheWholeBufferIsTakenWhole) {
    const std::string head = "<orvel_identify label=\"Welkin\"><ip>127.1.0.20</ip><!--";
    const std::string tail = "--><port>7000</port><version>3.4.5</version></orvel_identify>";
    const std::string reply = head + std::string(CCoreManager::c_reply_size - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(reply.size(), CCoreManager::c_reply_size);
    CDevice device;
    ASSERT_TRUE(CCoreManager::ParseReply(reply, device));
    EXPECT_EQ(device.address.GetString(), "127.1.0.20:7000");
    EXPECT_EQ(device.version, CVersion(3, 4, 5));
    EXPECT_EQ(device.type, "Welkin");
}

TEST(CoreDiscovery, OnlyTheDeviceItselfMayAnnounceItsAddress) {
    CCoreManager manager(c_no_engine);
    const std::string reply = CoreDiscoveryReply("Vennix2", "<ip>127.1.0.20</ip><port>7000</port>");
    EXPECT_FALSE(manager.Interpret(reply, CIpAddress("127.1.0.21:40000")));
    EXPECT_TRUE(manager.Interpret(reply, CIpAddress("127.1.0.20:40000")));
    manager.OnClock(0.025f);
    EXPECT_EQ(CoreManagerTestAddresses(manager), (std::vector<std::string>{"127.1.0.20:7000"}));
}

TEST(CoreDiscovery, SweepsAreDueEveryThreeSecondsAcrossMidnight) {
    EXPECT_FALSE(CCoreManager::IsSweepDue(CTime(12, 0, 0), CTime(12, 0, 0)));
    EXPECT_FALSE(CCoreManager::IsSweepDue(CTime(12, 0, 0), CTime(12, 0, 3)));
    EXPECT_TRUE(CCoreManager::IsSweepDue(CTime(12, 0, 0), CTime(12 * 3600 + 3.01)));
    EXPECT_FALSE(CCoreManager::IsSweepDue(CTime(23, 59, 59), CTime(0, 0, 1)));
    EXPECT_TRUE(CCoreManager::IsSweepDue(CTime(23, 59, 59), CTime(0, 0, 3)));
}

// The thread sleeps until just past the period, never less than a
// millisecond nor longer than the period when the sweep is late.
TEST(CoreDiscovery, TheWaitEndsWhenTheNextSweepIsDue) {
    const struct {
        CTime last;
        CTime now;
        unsigned wait;
    } cases[] = {
        {CTime(12, 0, 0), CTime(12, 0, 0), 3001},  {CTime(12, 0, 0), CTime(12 * 3600 + 1.0), 2001},
        {CTime(12, 0, 0), CTime(12, 0, 3), 1},     {CTime(12, 0, 0), CTime(12, 0, 10), 1},
        {CTime(23, 59, 59), CTime(0, 0, 1), 1001},
    };
    const auto after = [](const CTime& time, unsigned ms) {
        CTime lapse;
        lapse.SetSecond(static_cast<TMinute>(ms / 1000));
        lapse.SetMiliseconds(static_cast<unsigned short>(ms % 1000));
        return time + lapse;
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCoreManager::SweepWaitMs(c.last, c.now), c.wait) << c.last.GetString() << " " << c.now.GetString();
        // At the end of the wait the sweep is due, a millisecond before not yet.
        if (c.wait > 1) {
            EXPECT_FALSE(CCoreManager::IsSweepDue(c.last, after(c.now, c.wait - 1))) << c.now.GetString();
            EXPECT_TRUE(CCoreManager::IsSweepDue(c.last, after(c.now, c.wait))) << c.now.GetString();
        }
    }
}

// The device network settings as the program has them, for the test's lifetime.
class CCoreDiscoverySettings {
public:
    CCoreDiscoverySettings() : m_saved(CCoreNetSettings::i_settings) {}
    ~CCoreDiscoverySettings() { CCoreNetSettings::i_settings = m_saved; }
    CCoreDiscoverySettings(const CCoreDiscoverySettings&) = delete;
    CCoreDiscoverySettings& operator=(const CCoreDiscoverySettings&) = delete;

private:
    CCoreNetSettings m_saved;
};

TEST(CoreDiscovery, BroadcastsToTheFixedAddressesThenEachLocalNetworkOnce) {
    CCoreDiscoverySettings saved;
    CCoreNetSettings::i_settings = CCoreNetSettings();
    CApp::i_list_ip_address = {CIpAddress("10.1.2.3"), CIpAddress("192.168.1.5"), CIpAddress("10.200.0.1")};
    CCoreManagerLog log;
    CCoreManager manager(c_no_engine);
    CApp::i_list_ip_address.clear();
    std::vector<std::string> list;
    for (const CIpAddress& address : manager.GetBroadcastIpAddresses()) {
        list.push_back(address.GetStringOptionalPort());
    }
    EXPECT_EQ(list, (std::vector<std::string>{"255.255.255.255", "224.0.0.1", "10.255.255.255", "192.168.1.255"}));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Broadcasting to:", "- 255.255.255.255", "- 224.0.0.1",
                                                     "- 10.255.255.255", "- 192.168.1.255"}));
}

TEST(CoreDiscovery, SuspectsAreTheValidLinesOfTheFile) {
    const std::filesystem::path file = CApp::GetPathApplicationData() / "suspects.txt";
    const auto write = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
    const auto suspects = [&] {
        std::vector<std::string> found;
        for (const CIpAddress& address : CCoreManager::ReadSuspects(file)) {
            found.push_back(address.GetStringOptionalPort());
        }
        return found;
    };
    std::filesystem::remove_all(file);
    EXPECT_TRUE(suspects().empty());
    write("192.168.5.7\n\nx\n10.0.0.9:1234");
    EXPECT_EQ(suspects(), (std::vector<std::string>{"192.168.5.7", "10.0.0.9:1234"}));
    // The manager reads the same file once, when it is built.
    EXPECT_EQ(CCoreManager(c_no_engine).GetSuspects().size(), 2u);
    // A carriage return stays in its line, which is then no address.
    write("192.168.5.7\r\n10.0.0.9\r\n127.0.0.3\n");
    EXPECT_EQ(suspects(), (std::vector<std::string>{"127.0.0.3"}));
    write(std::string("127.0.0.4\n\0\n127.0.0.5", 21));
    EXPECT_EQ(suspects(), (std::vector<std::string>{"127.0.0.4", "127.0.0.5"}));
    std::filesystem::remove_all(file);
    std::filesystem::create_directory(file);
    EXPECT_TRUE(suspects().empty());
    std::filesystem::remove_all(file);
}

// A simulator with its identify responder, and a manager whose discovery is
// pointed at the responder (or at what the test sets).
class CoreDiscoveryLive : public testing::Test {
protected:
    void SetUp() override {
        CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 0, 0));
        CCoreNetSettings& net = CCoreNetSettings::i_settings;
        net.discovery_port = m_responder.GetPort();
        net.discovery_destinations = {CIpAddress::c_local_host};
        net.discovery_local_broadcasts = false;
    }

    // Builds the manager with its discovery thread running.
    std::unique_ptr<CCoreManager> StartManager() {
        CBaseUdpServer::i_servers_allowed = true;
        auto manager = std::make_unique<CCoreManager>(c_no_engine);
        CBaseUdpServer::i_servers_allowed = false;
        return manager;
    }

    // Runs cycles until the manager holds `count` devices.
    static bool CycleUntil(CCoreManager& manager, unsigned count) {
        return CoreTestWaitUntil([&] {
            manager.OnClock(0.025f);
            return manager.GetCount() >= count;
        });
    }

    CCoreDiscoverySettings m_saved;
    CDeviceSimulator m_simulator;
    CSimDiscovery m_responder{m_simulator};
};

struct SCoreDiscoveryKind {
    const char* text;
    TCoreType type;
    std::function<bool(CCore*)> is_class;
};

template <class T> std::function<bool(CCore*)> CoreDiscoveryIs() {
    return [](CCore* device) { return dynamic_cast<T*>(device) != nullptr; };
}

TEST_F(CoreDiscoveryLive, EveryAcceptedTextMakesItsClassLinkedToItsDevice) {
    const SCoreDiscoveryKind kinds[] = {
        {"Vennix", dtVennix1, CoreDiscoveryIs<CVennix1>()},
        {"Vennix1", dtVennix1, CoreDiscoveryIs<CVennix1>()},
        {"Corble", dtVennix1, CoreDiscoveryIs<CVennix1>()},
        {"Corble 1", dtVennix1, CoreDiscoveryIs<CVennix1>()},
        {"Bramble", dtBramble1, CoreDiscoveryIs<CBramble>()},
        {"Bramble1", dtBramble1, CoreDiscoveryIs<CBramble>()},
        {"Nestra", dtBramble1, CoreDiscoveryIs<CBramble>()},
        {"Nestra 1", dtBramble1, CoreDiscoveryIs<CBramble>()},
        {"Quillon", dtQuillon, CoreDiscoveryIs<CQuillon>()},
        {"Quillon1", dtQuillon, CoreDiscoveryIs<CQuillon>()},
        {"Brindle", dtQuillon, CoreDiscoveryIs<CQuillon>()},
        {"Tamberline", dtQuillon, CoreDiscoveryIs<CQuillon>()},
        {"Harlo6", dtQuillon, CoreDiscoveryIs<CQuillon>()},
        {"Dorrit", dtDorrit, CoreDiscoveryIs<CDorrit>()},
        {"Posset", dtSkarn1, CoreDiscoveryIs<CPosset>()},
        {"Skarn-1", dtSkarn1, CoreDiscoveryIs<CPosset>()},
        {"Glaive1", dtSkarn1, CoreDiscoveryIs<CPosset>()},
        {"Glaive-1", dtSkarn1, CoreDiscoveryIs<CPosset>()},
        {"Skarn-2", dtSkarn2, CoreDiscoveryIs<CPosset>()},
        {"Glaive2", dtSkarn2, CoreDiscoveryIs<CPosset>()},
        {"Glaive-2", dtSkarn2, CoreDiscoveryIs<CPosset>()},
        {"Trellis", dtTrellis, CoreDiscoveryIs<CTrellis>()},
        {"Vennix2", dtVennix2, CoreDiscoveryIs<CVennix2>()},
        {"CORBLE 2", dtVennix2, CoreDiscoveryIs<CVennix2>()},
        {"Welkin", dtWelkin, CoreDiscoveryIs<CWelkin>()},
        {"Bramble2", dtBramble2, CoreDiscoveryIs<CBramble>()},
        {"Bramble2Tester", dtBramble2Tester, CoreDiscoveryIs<CBrambleTester>()},
        {"TrellisTester", dtTrellisTester, CoreDiscoveryIs<CTrellisTester>()},
        {"Vennix2Tester", dtVennix2Tester, CoreDiscoveryIs<CVennixTester>()},
        {"PennantPi", dtPennantTouch, CoreDiscoveryIs<CPennantPi>()},
        {"Vennix3", dtVennix3, CoreDiscoveryIs<CVennix3>()},
        {"Quillon2", dtQuillon2, CoreDiscoveryIs<CQuillon>()},
        {"Ombra", dtOmbra, CoreDiscoveryIs<COmbra>()},
        {"OmbraTester", dtOmbraTester, CoreDiscoveryIs<COmbraTester>()},
    };
    std::vector<CSimDevice*> simulated;
    for (unsigned i = 0; i < std::size(kinds); ++i) {
        CSimDevice* device = m_simulator.AddDevice(kinds[i].type, "127.0.4." + std::to_string(i + 1));
        ASSERT_NE(device, nullptr);
        m_responder.SetReply(device, kinds[i].text, "1.2.3");
        simulated.push_back(device);
    }
    // Texts no type has: answered, never created.
    for (const char* text : {"vennix2", "Corble2", "Vennix4", ""}) {
        m_responder.SetReply(m_simulator.AddDevice(0, "127.0.5.1"), text, "1.0.0");
    }
    CCoreManagerLog log;
    std::unique_ptr<CCoreManager> manager = StartManager();
    ASSERT_TRUE(CycleUntil(*manager, std::size(kinds)));
    ASSERT_TRUE(m_responder.WaitForRequests(1, c_core_test_wait));
    EXPECT_EQ(m_responder.GetOtherCount(), 0u);
    for (unsigned i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(kinds[i].text);
        CCore* device = manager->GetItem(i);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->GetIp(), simulated[i]->GetAddress());
        EXPECT_EQ(device->GetCoreType(), kinds[i].type);
        EXPECT_TRUE(kinds[i].is_class(device));
        // The link's first request reached the device and was acknowledged.
        EXPECT_TRUE(
            CoreTestWaitUntil([&] { return !CoreTestReceivedOf(*simulated[i], dcGetVersionProtocol).empty(); }));
        EXPECT_TRUE(CoreTestWaitUntil([&] {
            const std::vector<TCoreCommand> queued = CoreTestTypes(device->GetOutgoingData());
            return std::find(queued.begin(), queued.end(), dcGetVersionProtocol) == queued.end();
        }));
    }
    // Replies of every sweep only refresh what is there.
    manager->OnClock(0.025f);
    EXPECT_EQ(manager->GetCount(), std::size(kinds));
    const std::vector<std::string> lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Adding Corble 1 at 127.0.4.4 with firmware 1.02"), lines.end());
}

TEST_F(CoreDiscoveryLive, RepliesNamingAnotherHostAreNotTaken) {
    CSimDevice* honest = m_simulator.AddDevice(7, "127.0.6.1");
    CSimDevice* liar = m_simulator.AddDevice(7, "127.0.6.2");
    m_responder.SetReplyText(liar, CoreDiscoveryReply("Vennix2", "<ip>127.0.6.9</ip><port>7000</port>"));
    std::unique_ptr<CCoreManager> manager = StartManager();
    ASSERT_TRUE(CycleUntil(*manager, 1));
    // The liar's reply came with the honest one's in the same sweep.
    std::this_thread::sleep_for(100ms);
    manager->OnClock(0.025f);
    EXPECT_EQ(CoreManagerTestAddresses(*manager), (std::vector<std::string>{honest->GetAddress().GetString()}));
}

TEST_F(CoreDiscoveryLive, AReplyFillingTheWholeBufferArrivesWhole) {
    CSimDevice* device = m_simulator.AddDevice(8, "127.0.6.3");
    const CIpAddress address = device->GetAddress();
    const std::string head = "<orvel_identify label=\"Welkin\"><ip>" + address.GetV4() + "</ip><!--";
    const std::string tail = "--><port>" + std::to_string(address.GetPort()) + "</port></orvel_identify>";
    m_responder.SetReplyText(device,
                             head + std::string(CCoreManager::c_reply_size - head.size() - tail.size(), 'x') + tail);
    ASSERT_EQ(m_responder.GetReplyText(device).size(), CCoreManager::c_reply_size);
    std::unique_ptr<CCoreManager> manager = StartManager();
    ASSERT_TRUE(CycleUntil(*manager, 1));
    EXPECT_EQ(manager->GetItem(0u)->GetIp(), address);
}

TEST_F(CoreDiscoveryLive, SuspectsAreAskedOnTheDiscoveryPort) {
    CCoreNetSettings::i_settings.discovery_destinations.clear();
    const std::filesystem::path file = CApp::GetPathApplicationData() / "suspects.txt";
    std::ofstream(file, std::ios::binary) << "127.0.0.1:1234\n";
    m_simulator.AddDevice(14, "127.0.7.1");
    std::unique_ptr<CCoreManager> manager = StartManager();
    std::filesystem::remove(file);
    EXPECT_TRUE(manager->GetBroadcastIpAddresses().empty());
    ASSERT_TRUE(CycleUntil(*manager, 1));
    EXPECT_EQ(manager->GetItem(0u)->GetCoreType(), dtVennix3);
}

TEST_F(CoreDiscoveryLive, NoDiscoveryWhileTheProcessKeepsItsServersShut) {
    m_simulator.AddDevice(7, "127.0.8.1");
    CCoreManager manager(c_no_engine);
    EXPECT_FALSE(m_responder.WaitForRequests(1, 300ms));
    manager.OnClock(0.025f);
    EXPECT_EQ(manager.GetCount(), 0u);
}

TEST_F(CoreDiscoveryLive, SweepsGoOnAsTheProcessClockMoves) {
    m_simulator.AddDevice(7, "127.0.9.1");
    std::unique_ptr<CCoreManager> manager = StartManager();
    ASSERT_TRUE(m_responder.WaitForRequests(1, c_core_test_wait));
    // The clock stands: no second sweep.
    EXPECT_FALSE(m_responder.WaitForRequests(2, 300ms));
    ASSERT_TRUE(CycleUntil(*manager, 1));
}

// The limited broadcast reaches the responder only inside the test's own
// network namespace; elsewhere nothing may leave the computer.
TEST_F(CoreDiscoveryLive, TheLimitedBroadcastReachesTheResponder) {
    const char* isolated = std::getenv("ISOLATED_NET");
    if (isolated == nullptr || std::string(isolated) != "1") {
        GTEST_SKIP() << "needs the isolated network namespace";
    }
    CSimDiscovery everywhere(m_simulator, true);
    ASSERT_TRUE(everywhere.IsOpen());
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    net.discovery_port = everywhere.GetPort();
    net.discovery_destinations = {CIpAddress("255.255.255.255")};
    CSimDevice* device = m_simulator.AddDevice(16, "127.0.10.1");
    std::unique_ptr<CCoreManager> manager = StartManager();
    ASSERT_TRUE(everywhere.WaitForRequests(1, c_core_test_wait));
    ASSERT_TRUE(CycleUntil(*manager, 1));
    EXPECT_EQ(manager->GetItem(0u)->GetIp(), device->GetAddress());
    EXPECT_EQ(manager->GetItem(0u)->GetCoreType(), dtOmbra);
}

} // namespace
