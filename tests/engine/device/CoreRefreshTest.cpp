#include "CoreTestSupport.h"
#include "app/App.h"
#include "engine/device/Core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr float kRefreshTestDelta = 0.025f;

std::vector<TCoreCommand> RefreshTestRepeat(TCoreCommand command, unsigned count) {
    return std::vector<TCoreCommand>(count, command);
}

std::vector<TCoreCommand> RefreshTestJoin(std::initializer_list<std::vector<TCoreCommand>> parts) {
    std::vector<TCoreCommand> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::unique_ptr<CCore> RefreshTestCore(TCoreType type, const CVersion& firmware, const CVersion& protocol) {
    auto core = std::make_unique<CCore>(nullptr, nullptr, CIpAddress("10.0.0.9:5000"), type);
    core->SetVersionFirmware(firmware);
    core->SetVersionProtocol(protocol);
    core->ClearOutgoingData();
    return core;
}

// What the first engine cycle queues: the slow, medium and fast cycles in
// turn, each request once.
TEST(CoreRefresh, TheFirstCycleQueuesEveryCycleOfTheType) {
    const CVersion oldProtocol(0, 3, 0);
    const CVersion newProtocol(0, 4, 0);
    const std::vector<TCoreCommand> identityOld = {dcGetOem,   dcGetVersionFirmware, dcGetVersionPcb,
                                                   dcGetMac,   dcGetSubnet,          dcGetRouter,
                                                   dcGetLabel, dcGetPcbSerial,       dcGetVersionProtocol};
    struct RefreshTestCase {
        TCoreType type;
        CVersion firmware;
        CVersion protocol;
        std::vector<TCoreCommand> expected;
    };
    const RefreshTestCase cases[] = {
        {dtPennantTouch, {1, 0, 0}, newProtocol, {dcGetLabel, dcGetVersionFirmware}},
        {dtPennantTouch, {1, 0, 0}, oldProtocol, {dcGetLabel, dcGetVersionFirmware}},
        {dtVennix1,
         {1, 90, 0},
         oldProtocol,
         {dcGetOem, dcGetVersionFirmware, dcGetVersionPcb, dcGetVersionOperatingSystem, dcGetMac, dcGetSubnet,
          dcGetRouter, dcGetLabel, dcGetPcbSerial, dcGetVersionProtocol, dcGetDate, dcRecorderGetMemories, dcGetTime,
          dcSettingsGetArtnetDestination, dcGpiGetAll, dcGetTimecode}},
        {dtVennix1, {1, 39, 0}, newProtocol, {dcOrvelDiscover, dcGetTime, dcGetDate, dcRecorderGetMemories}},
        {dtVennix3,
         {1, 26, 5},
         oldProtocol,
         RefreshTestJoin(
             {{dcGetVersionFirmware, dcGetVersionPcb, dcGetVersionOperatingSystem, dcGetMac, dcGetSubnet, dcGetRouter,
               dcGetLabel, dcGetPcbSerial, dcGetVersionProtocol, dcGetOem, dcGetDate, dcRecorderGetMemories},
              RefreshTestRepeat(dcGpiGetMode, 4),
              {dcGetTime, dcGpiGetAll, dcGetTimecode}})},
        {dtVennix3,
         {1, 26, 4},
         newProtocol,
         RefreshTestJoin(
             {{dcGetVersionFirmware, dcGetVersionPcb, dcGetMac, dcGetSubnet, dcGetRouter, dcGetLabel, dcGetPcbSerial,
               dcGetVersionProtocol},
              RefreshTestRepeat(dcGpiGetMode, 4),
              {dcGetTime, dcGetDate, dcRecorderGetMemories, dcGetDhcp, dcGetDmxSlow, dcSettingsGetArtnetDestination,
               dcSettingsGetDmxDirection, dcGetPasswordProtected, dcGpiGetAll, dcGetTimecode}})},
        {dtVennix2,
         {1, 4, 0},
         newProtocol,
         {dcOrvelDiscover, dcGetTime, dcGetDate, dcRecorderGetMemories, dcGetDhcp, dcGetDmxSlow,
          dcSettingsGetArtnetDestination, dcSettingsGetDmxDirection}},
        {dtVennix2,
         {1, 22, 0},
         newProtocol,
         RefreshTestJoin({RefreshTestRepeat(dcGpiGetMode, 4),
                          {dcOrvelDiscover, dcGetTime, dcGetDate, dcRecorderGetMemories, dcGetDhcp, dcGetDmxSlow,
                           dcSettingsGetArtnetDestination, dcSettingsGetDmxDirection, dcGetPasswordProtected,
                           dcGpiGetAll, dcGetTimecode}})},
        {dtSkarn1, {1, 26, 0}, newProtocol, {dcOrvelDiscover, dcGetDhcp, dcSettingsGetArtnetDestination}},
        {dtSkarn2, {1, 27, 0}, newProtocol, {dcOrvelDiscover, dcGetDhcp, dcGetDmxSlow, dcSettingsGetArtnetDestination}},
        {dtBramble1,
         {1, 31, 0},
         newProtocol,
         RefreshTestJoin(
             {RefreshTestRepeat(dcGpiGetMode, 8),
              {dcOrvelDiscover, dcSettingsGetDmxDirection, dcSettingsGetArtnetDestination, dcGpoGetAll, dcGpiGetAll}})},
        {dtWelkin,
         {1, 4, 0},
         newProtocol,
         {dcOrvelDiscover, dcGetDhcp, dcSettingsGetArtnetDestination, dcGpiGetAll, dcGetPasswordProtected,
          dcGetTimecode}},
        {dtOmbra,
         {1, 4, 0},
         newProtocol,
         RefreshTestJoin({RefreshTestRepeat(dcGpiGetMode, 4),
                          {dcOrvelDiscover, dcGetDhcp, dcGetDmxSlow, dcSettingsGetArtnetDestination,
                           dcSettingsGetDmxDirection, dcGetPasswordProtected}})},
        {dtOmbra,
         {1, 3, 0},
         newProtocol,
         RefreshTestJoin(
             {RefreshTestRepeat(dcGpiGetMode, 4),
              {dcOrvelDiscover, dcGetDhcp, dcGetDmxSlow, dcSettingsGetArtnetDestination, dcGetPasswordProtected}})},
        {dtQuillon,
         {1, 14, 0},
         oldProtocol,
         RefreshTestJoin({identityOld, {dcSettingsGetArtnetDestination, dcGpiGetAll}})},
        {dtQuillon, {1, 13, 0}, newProtocol, {dcOrvelDiscover, dcGpiGetAll}},
        {dtDorrit, {1, 0, 0}, newProtocol, {dcOrvelDiscover, dcGpiGetAll}},
        {dtTrellis,
         {1, 9, 0},
         newProtocol,
         {dcOrvelDiscover, dcGetTime, dcGetDate, dcRecorderGetMemories, dcGetDhcp, dcGetDmxSlow,
          dcSettingsGetArtnetDestination, dcSettingsGetDmxDirection, dcGetTimecode}},
        {dtBramble2,
         {1, 0, 0},
         newProtocol,
         RefreshTestJoin({RefreshTestRepeat(dcGpiGetMode, 8),
                          {dcOrvelDiscover, dcGetDhcp, dcGetDmxSlow, dcSettingsGetArtnetDestination,
                           dcSettingsGetDmxDirection, dcGetPasswordProtected, dcGpoGetAll, dcGpiGetAll}})},
        {dtQuillon2,
         {1, 0, 0},
         newProtocol,
         {dcOrvelDiscover, dcGetDhcp, dcGetDmxSlow, dcSettingsGetArtnetDestination, dcSettingsGetDmxDirection,
          dcGetPasswordProtected, dcGpiGetAll}},
        {dtBramble2Tester, {1, 0, 0}, newProtocol, {}},
        {dtTrellisTester, {1, 0, 0}, newProtocol, {}},
        {dtVennix2Tester, {1, 0, 0}, newProtocol, {}},
        {dtOmbraTester, {1, 0, 0}, newProtocol, {}},
        {dtOmbraTester, {1, 0, 0}, oldProtocol, identityOld},
    };
    for (const RefreshTestCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " firmware " << c.firmware.GetMajor() << "."
                                          << c.firmware.GetMinor() << " protocol " << c.protocol.GetMinor());
        auto core = RefreshTestCore(c.type, c.firmware, c.protocol);
        core->OnClock(kRefreshTestDelta);
        EXPECT_EQ(CoreTestTypes(core->GetOutgoingData()), c.expected);
    }
}

TEST(CoreRefresh, GpiModesArePolledPerInput) {
    auto core = RefreshTestCore(dtBramble1, {1, 0, 0}, {0, 4, 0});
    core->OnClock(kRefreshTestDelta);
    std::vector<uint16_t> indexes;
    for (const CCoreCommand& command : core->GetOutgoingData()) {
        if (command.type == dcGpiGetMode) {
            indexes.push_back(command.index1);
        }
    }
    EXPECT_EQ(indexes, (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Counts how often the engine cycles queued a command, emptying the queue
// after every cycle.
unsigned RefreshTestCount(CCore& core, unsigned cycles, TCoreCommand type, unsigned length = 0) {
    unsigned count = 0;
    for (unsigned cycle = 0; cycle < cycles; ++cycle) {
        core.OnClock(kRefreshTestDelta);
        for (const CCoreCommand& command : core.GetOutgoingData()) {
            count += command.type == type && command.length == length ? 1u : 0u;
        }
        core.ClearOutgoingData();
    }
    return count;
}

TEST(CoreRefresh, APennantPollsOnlyLabelAndFirmwareEveryFiveSeconds) {
    auto core = RefreshTestCore(dtPennantTouch, {1, 0, 0}, {0, 4, 0});
    unsigned others = 0;
    unsigned labels = 0;
    for (int cycle = 0; cycle < 300; ++cycle) {
        core->OnClock(kRefreshTestDelta);
        for (const CCoreCommand& command : core->GetOutgoingData()) {
            labels += command.type == dcGetLabel ? 1u : 0u;
            others += command.type != dcGetLabel && command.type != dcGetVersionFirmware ? 1u : 0u;
        }
        core->ClearOutgoingData();
    }
    EXPECT_EQ(labels, 2u);
    EXPECT_EQ(others, 0u);
}

// The professional edition claims a device it needs and lets go of one it
// no longer needs.
class CoreMasterTest : public ::testing::Test {
protected:
    CoreMasterTest() : m_saved_application(CApp::i_application), m_saved_list(CApp::i_list_ip_address) {
        CApp::i_application = apLantaraPro;
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
    }
    ~CoreMasterTest() override {
        CApp::i_application = m_saved_application;
        CApp::i_list_ip_address = m_saved_list;
    }
    TApplication m_saved_application;
    std::vector<CIpAddress> m_saved_list;
};

TEST_F(CoreMasterTest, ClaimEveryFiveSecondsWhileNeeded) {
    auto core = RefreshTestCore(dtVennix2, {1, 22, 0}, {0, 4, 0});
    core->SetEnableMaster(1, true);
    EXPECT_EQ(RefreshTestCount(*core, 300, dcSetMaster), 2u);
    EXPECT_EQ(RefreshTestCount(*core, 400, dcSetMaster, 6), 0u);

    // A trigger naming the device needs it as well.
    core = RefreshTestCore(dtVennix2, {1, 22, 0}, {0, 4, 0});
    core->SetUsedAsIdentifer(true);
    EXPECT_EQ(RefreshTestCount(*core, 300, dcSetMaster), 2u);
    core->SetUsedAsIdentifer(false);
    core->SetUsedAsIdentifer(false);
    EXPECT_EQ(core->GetIdentifierUsers(), 0u);
    EXPECT_EQ(RefreshTestCount(*core, 300, dcSetMaster), 0u);
}

TEST_F(CoreMasterTest, ReleaseEveryCycleWhileStillMasterAndUnneeded) {
    auto core = RefreshTestCore(dtVennix2, {1, 22, 0}, {0, 4, 0});
    core->SetMaster(CIpAddress("127.0.0.1"));
    EXPECT_EQ(RefreshTestCount(*core, 10, dcSetMaster, 6), 10u);
    // Mastered here: no GPI polling.
    core->OnClock(1.0f);
    const std::vector<TCoreCommand> queued = CoreTestTypes(core->GetOutgoingData());
    EXPECT_EQ(std::count(queued.begin(), queued.end(), dcGpiGetAll), 0);
    // A device that never answers gets one release queued, not one a cycle.
    for (int cycle = 0; cycle < 20; ++cycle) {
        core->OnClock(kRefreshTestDelta);
    }
    const std::vector<TCoreCommand> pending = CoreTestTypes(core->GetOutgoingData());
    EXPECT_EQ(std::count(pending.begin(), pending.end(), dcSetMaster), 1);

    core->SetMaster(CIpAddress("10.0.0.200"));
    core->ClearOutgoingData();
    EXPECT_EQ(RefreshTestCount(*core, 10, dcSetMaster, 6), 0u);
}

TEST_F(CoreMasterTest, TheSimulatorFollowsClaimAndRelease) {
    CDeviceSimulator sim;
    CSimDevice* device = sim.AddDevice(dtVennix2);
    device->EnableMaster();
    device->SetProperty(dcGetVersionProtocol, 0, CSimPayload::Version(0, 4));
    CLinkedCore core(nullptr, nullptr, device->GetAddress(), dtVennix2);
    core.SetEnableMaster(0, true);
    core.OnClock(kRefreshTestDelta);
    ASSERT_TRUE(CoreTestWaitUntil([&] { return device->GetMaster().GetIp() == 0x7F000001u; }));
    ASSERT_TRUE(CoreTestWaitUntil([&] {
        core.OnClock(kRefreshTestDelta);
        return core.MyMaster();
    }));
    core.SetEnableMaster(0, false);
    ASSERT_TRUE(CoreTestWaitUntil([&] {
        core.OnClock(kRefreshTestDelta);
        return !core.MyMaster();
    }));
    EXPECT_EQ(device->GetMaster(), CIpAddress());
}

} // namespace
