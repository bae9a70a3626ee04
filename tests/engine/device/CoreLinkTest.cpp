#include "CoreTestSupport.h"
#include "DeviceSimulator.h"
#include "SimNetSettingsScope.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/device/Core.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// One simulated device with the program's broadcasts pointed at it.
class CoreLinkTest : public ::testing::Test {
protected:
    CoreLinkTest() : m_device(m_sim.AddDevice(dtVennix2)), m_scope(*m_device) {}

    std::unique_ptr<CLinkedCore> MakeCore(TCoreType type = dtVennix2) {
        return std::make_unique<CLinkedCore>(nullptr, nullptr, m_device->GetAddress(), type);
    }

    CDeviceSimulator m_sim;
    CSimDevice* m_device;
    CSimNetSettingsScope m_scope;
};

TEST_F(CoreLinkTest, BroadcastsGetMacOnceThenSendsTheProtocolRequestFirst) {
    m_device->SetFaults(CoreTestFaults([](CSimFaults& f) { f.silent = true; }));
    auto core = MakeCore();
    // The head repeats while the device is silent, and stays queued.
    ASSERT_TRUE(CoreTestWaitUntil([&] { return CoreTestReceivedOf(*m_device, dcGetVersionProtocol).size() >= 5; }));
    const std::vector<CSimReceived> received = m_device->GetReceived();
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0].bytes, std::vector<uint8_t>(9, 0));
    EXPECT_EQ(received[1].datagram.type, dcGetVersionProtocol);
    EXPECT_EQ(CoreTestReceivedOf(*m_device, dcGetMac).size(), 1u);
    EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 1u);
}

TEST_F(CoreLinkTest, TheQueueAdvancesOnlyByAcknowledgement) {
    m_device->SetProperty(dcGetVersionProtocol, 0, CSimPayload::Version(0, 4));
    m_device->SetProperty(dcGetLabel, 0, CSimPayload::Text("Stage"));
    auto core = MakeCore();
    core->AddToOutgoingData(CoreTestCommand(dcGetLabel));
    ASSERT_TRUE(CoreTestWaitUntil([&] { return core->GetNumberOfOutgoingCommands() == 0; }));
    core->ReadIncomingData();
    EXPECT_EQ(core->GetVersionProtocol(), CVersion(0, 4, 0));
    EXPECT_EQ(core->GetUploadBlockSize(), CCore::c_upload_block_extended);
    EXPECT_EQ(core->GetLabel(), "Stage");
    EXPECT_TRUE(core->IsCommunicationSuccessful());

    // A set answered with one byte different is sent again until the device
    // answers it equal.
    unsigned refusals = 3;
    m_device->SetHandler(dcSetLabel,
                         [&refusals](CSimDevice&, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
                             CSimDatagram reply = request;
                             if (refusals > 0) {
                                 --refusals;
                                 reply.payload[0] ^= 1;
                             }
                             replies.push_back(reply);
                         });
    core->AddToOutgoingData(CoreTestCommand(dcSetLabel, 0, {'A', 'b', 0}));
    ASSERT_TRUE(CoreTestWaitUntil([&] { return core->GetNumberOfOutgoingCommands() == 0; }));
    EXPECT_EQ(CoreTestReceivedOf(*m_device, dcSetLabel).size(), 4u);
}

TEST_F(CoreLinkTest, GetMacLeavesTheQueueWhenSent) {
    m_device->SetFaults(CoreTestFaults([](CSimFaults& f) { f.silent = true; }));
    auto core = MakeCore();
    ASSERT_TRUE(m_device->WaitForReceived(2, c_core_test_wait));
    core->ClearOutgoingData();
    core->AddToOutgoingData(CoreTestCommand(dcGetMac));
    ASSERT_TRUE(CoreTestWaitUntil([&] { return core->GetNumberOfOutgoingCommands() == 0; }));
    EXPECT_TRUE(CoreTestWaitUntil([&] { return CoreTestReceivedOf(*m_device, dcGetMac).size() == 2; }));
}

TEST_F(CoreLinkTest, RepliesFromAnotherPortOrAddressAreDropped) {
    m_device->SetProperty(dcGetVersionProtocol, 0, CSimPayload::Version(0, 4));
    for (const CSimFaults& faults : {CoreTestFaults([](CSimFaults& f) { f.from_other_port = true; }),
                                     CoreTestFaults([](CSimFaults& f) { f.from_address = "127.0.0.2"; })}) {
        ASSERT_TRUE(m_device->SetFaults(faults));
        m_device->ClearReceived();
        auto core = MakeCore();
        const std::size_t sentBefore = m_device->GetSentCount();
        ASSERT_TRUE(CoreTestWaitUntil([&] { return m_device->GetSentCount() >= sentBefore + 5; }));
        EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 1u);
        core->ReadIncomingData();
        EXPECT_EQ(core->GetVersionProtocol(), CVersion());
    }
}

TEST_F(CoreLinkTest, BadRepliesNeitherAcknowledgeNorBreakTheLink) {
    // Cut below 5 bytes, oversized, and a length byte that lies: the first is
    // dropped, the others are decoded from what arrived.
    m_device->SetProperty(dcGetVersionProtocol, 0, CSimPayload::Version(0, 6));
    ASSERT_TRUE(m_device->SetFaults(CoreTestFaults([](CSimFaults& f) { f.truncate_to = 4; })));
    auto core = MakeCore();
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_device->GetSentCount() >= 3; }));
    EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 1u);
    ASSERT_TRUE(m_device->SetFaults(CoreTestFaults([](CSimFaults& f) {
        f.length_byte = 200;
        f.oversize_to = 2048;
    })));
    ASSERT_TRUE(CoreTestWaitUntil([&] { return core->GetNumberOfOutgoingCommands() == 0; }));
    core->ReadIncomingData();
    // The oversized reply's payload is not 2 bytes, so it reads as no version.
    EXPECT_EQ(core->GetVersionProtocol(), CVersion());
}

TEST_F(CoreLinkTest, SetIpIsBroadcastUntilTheDeviceAnswersThenQueued) {
    m_device->SetFaults(CoreTestFaults([](CSimFaults& f) { f.silent = true; }));
    struct CoreLinkIpCase {
        TCoreType type;
        bool subnet;
        TCoreCommand broadcast;
        TCoreCommand queued;
    };
    const CoreLinkIpCase cases[] = {
        {dtVennix2, false, dcSetIpBroadcasted, dcSetIp},
        {dtVennix2, true, dcSetSubnetBroadcasted, dcSetSubnet},
        {dtPennantTouch, false, dcSetIpBroadcasted, dcSetIp},
        {dtVennix3, true, dcSetSubnetBroadcasted, dcSetSubnet},
    };
    for (const CoreLinkIpCase& c : cases) {
        SCOPED_TRACE(c.type);
        m_device->ClearReceived();
        auto core = MakeCore(c.type);
        // The order goes out only once the link's socket is open, which its
        // first datagram, the GetMac broadcast, shows. The previous case's
        // object repeated its queued order until it went, and one of those
        // may still arrive after the clearing: it proves nothing.
        ASSERT_TRUE(m_device->WaitFor([](const CSimReceived& r) { return r.bytes == std::vector<uint8_t>(9, 0); },
                                      c_core_test_wait));
        core->ClearOutgoingData();
        CIpAddress wanted("10.1.2.3");
        const auto order = [&] { c.subnet ? core->AddSetSubnetCommand(wanted) : core->AddSetIpCommand(wanted); };
        order();
        CSimReceived sent;
        ASSERT_TRUE(m_device->WaitFor([&](const CSimReceived& r) { return r.datagram.type == c.broadcast; },
                                      c_core_test_wait, &sent));
        const std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 0, 3, 2, 1, 10};
        EXPECT_EQ(sent.datagram.payload, expected);
        EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);

        // Once the device has answered the order is queued with the address.
        if (c.type == dtVennix2) {
            core->SetPcbSerial(77);
        } else {
            core->SetCommunicationSuccessful(true);
        }
        order();
        const std::vector<CCoreCommand> queued = core->GetOutgoingData();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].type, c.queued);
        ASSERT_EQ(queued[0].length, 6u);
        EXPECT_EQ(std::vector<unsigned char>(queued[0].data, queued[0].data + 6),
                  (std::vector<unsigned char>{10, 1, 2, 3, 0, 0}));
    }
}

// A device object whose link is not open yet, as right after its making.
class CCoreLinkLater : public CCore {
public:
    explicit CCoreLinkLater(const CIpAddress& address) : CCore(nullptr, nullptr, address, dtVennix2) {}
    ~CCoreLinkLater() override { StopLink(); }
    CCoreLinkLater(const CCoreLinkLater&) = delete;
    CCoreLinkLater& operator=(const CCoreLinkLater&) = delete;
    void Open() { StartLink("TestCoreThread"); }
};

// Address orders given before the socket opens wait for it, and go out in
// the order given right after the link's first broadcast.
TEST_F(CoreLinkTest, OrdersBeforeTheSocketOpensGoOutOnceItDoesInOrder) {
    m_device->SetFaults(CoreTestFaults([](CSimFaults& f) { f.silent = true; }));
    CCoreLinkLater core(m_device->GetAddress());
    core.ClearOutgoingData();
    const std::vector<std::pair<bool, std::string>> orders = {
        {false, "10.1.2.3"}, {true, "255.255.0.0"}, {false, "10.1.2.4"}};
    for (const auto& [subnet, text] : orders) {
        CIpAddress wanted(text);
        subnet ? core.AddSetSubnetCommand(wanted) : core.AddSetIpCommand(wanted);
    }
    EXPECT_EQ(m_device->GetReceivedCount(), 0u);
    core.Open();
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_device->GetReceivedCount() >= orders.size() + 1; }));
    const std::vector<CSimReceived> received = m_device->GetReceived();
    EXPECT_EQ(received[0].bytes, std::vector<uint8_t>(9, 0));
    for (std::size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(i);
        const CSimReceived& sent = received[i + 1];
        EXPECT_EQ(sent.datagram.type, orders[i].first ? dcSetSubnetBroadcasted : dcSetIpBroadcasted);
        const CIpAddress wanted(orders[i].second);
        const uint32_t ip = wanted.GetIp();
        const std::vector<uint8_t> address = {static_cast<uint8_t>(ip), static_cast<uint8_t>(ip >> 8),
                                              static_cast<uint8_t>(ip >> 16), static_cast<uint8_t>(ip >> 24)};
        ASSERT_EQ(sent.datagram.payload.size(), 10u);
        EXPECT_EQ(std::vector<uint8_t>(sent.datagram.payload.begin() + 6, sent.datagram.payload.end()), address);
    }
}

TEST_F(CoreLinkTest, ASocketlessObjectKeepsItsQueueAndSendsNothing) {
    // The base starts no link: broadcasts find no socket and wait for one.
    CCore core(nullptr, nullptr, m_device->GetAddress(), dtVennix2);
    CIpAddress wanted("10.1.2.3");
    core.AddSetIpCommand(wanted);
    core.AddToOutgoingData(CoreTestCommand(dcGetLabel));
    EXPECT_EQ(core.GetNumberOfOutgoingCommands(), 2u);
    EXPECT_EQ(m_device->GetReceivedCount(), 0u);
}

TEST_F(CoreLinkTest, ADrainedRestoreEndsOneSecondAfterTheLastAcknowledgement) {
    m_device->SetProperty(dcGetVersionProtocol, 0, CSimPayload::Version(0, 4));
    auto core = MakeCore();
    core->SetState(dsRestore);
    std::vector<CCoreCommand> list;
    for (uint16_t i = 0; i < 20; ++i) {
        list.push_back(CoreTestCommand(dcSetLabel, i, {'x', static_cast<unsigned char>(i), 0}));
    }
    core->AddToOutgoingData(list);
    ASSERT_TRUE(CoreTestWaitUntil([&] { return core->GetNumberOfOutgoingCommands() == 0; }));
    for (int cycle = 0; cycle < 38; ++cycle) {
        core->OnClock(0.025f);
    }
    EXPECT_EQ(core->GetState(), dsRestore);
    for (int cycle = 0; cycle < 4; ++cycle) {
        core->OnClock(0.025f);
    }
    EXPECT_EQ(core->GetState(), dsIdle);
    EXPECT_EQ(core->GetProgress(), "");
}

TEST_F(CoreLinkTest, TwentyObjectsTalkToTheirDevicesAtOnce) {
    std::vector<CSimDevice*> devices;
    std::vector<std::unique_ptr<CLinkedCore>> cores;
    for (unsigned i = 0; i < 20; ++i) {
        CSimDevice* device = m_sim.AddDevice(dtVennix2);
        ASSERT_NE(device, nullptr);
        device->SetProperty(dcGetLabel, 0, CSimPayload::Text("Box" + std::to_string(i)));
        devices.push_back(device);
        cores.push_back(std::make_unique<CLinkedCore>(nullptr, nullptr, device->GetAddress(), dtVennix2));
        cores.back()->AddToOutgoingData(CoreTestCommand(dcGetLabel));
    }
    for (unsigned i = 0; i < 20; ++i) {
        ASSERT_TRUE(CoreTestWaitUntil([&] { return cores[i]->GetNumberOfOutgoingCommands() == 0; }));
        cores[i]->ReadIncomingData();
        EXPECT_EQ(cores[i]->GetLabel(), "Box" + std::to_string(i));
    }
}

} // namespace
