/*
 * Checks CQuillon from two sides. The first two tests let a real object talk to a simulated device
 * and wait until the expected datagrams have arrived there. The other tests ask the link to stop,
 * clear the outgoing queue and then read the queue and the device state directly, so no simulator
 * is involved. The same operations are reached first by direct method calls and later as command
 * items through Receive, whose answers come out of the test engine's GUI queue.
 */
#include "engine/device/Quillon.h"
#include "DeviceSimulator.h"
#include "SimNetSettingsScope.h"
#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "engine/TestEngine.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class QuillonTest : public ::testing::Test {
protected:
    QuillonTest() : m_device(m_sim.AddDevice(dtQuillon)), m_scope(*m_device) {}

    // The object gets the simulated device's own address and null for both leading pointers, so
    // these tests run without an engine. What it does is visible only in what the simulator
    // received.
    std::unique_ptr<CQuillon> MakeQuillon() {
        return std::make_unique<CQuillon>(nullptr, nullptr, m_device->GetAddress(), dtQuillon);
    }

    // Members are initialised in this order whatever the constructor writes: m_device comes out of
    // m_sim, and m_scope dereferences m_device. Moving m_sim or m_device down would use them
    // before they are set.
    CDeviceSimulator m_sim;
    CSimDevice* m_device;
    CSimNetSettingsScope m_scope;
};

TEST_F(QuillonTest, LedIntensityReachesTheDeviceAsAClampedFloat) {
    auto quillon = MakeQuillon();
    struct Case {
        float intensity;
        std::vector<uint8_t> bytes;
    };
    // The bytes are the little-endian form of a 32-bit float after clamping to 0..1. 0.5 is
    // 0x3F000000 and goes out as 00 00 00 3F; 1.7 is clamped to 1.0, 0x3F800000; -0.2 becomes 0.
    const Case cases[] = {
        {0.5f, {0x00, 0x00, 0x00, 0x3F}},
        {1.7f, {0x00, 0x00, 0x80, 0x3F}},
        {-0.2f, {0x00, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        quillon->SetLedIntensity(3, c.intensity);
    }
    // At least three, not exactly three, since the same datagram may turn up more than once. The
    // loop below sorts that out.
    ASSERT_TRUE(CoreTestWaitUntil([&] { return CoreTestReceivedOf(*m_device, dcGpoSetIndividual).size() >= 3; }));
    std::vector<std::vector<uint8_t>> seen;
    for (const CSimReceived& received : CoreTestReceivedOf(*m_device, dcGpoSetIndividual)) {
        EXPECT_EQ(received.datagram.index1, 3);
        EXPECT_EQ(received.datagram.length, 4);
        // Neighbouring equal payloads count as one, so a repeated datagram does not disturb the
        // comparison. This works only while consecutive cases have different bytes, and it also
        // proves that the values arrived in the order they were set.
        if (seen.empty() || seen.back() != received.datagram.payload) {
            seen.push_back(received.datagram.payload);
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i], cases[i].bytes);
    }
}

TEST_F(QuillonTest, ToggleSendsTheOutputNumber) {
    auto quillon = MakeQuillon();
    quillon->ToggleGpo(5);
    ASSERT_TRUE(CoreTestWaitUntil([&] { return !CoreTestReceivedOf(*m_device, dcGpoToggle).empty(); }));
    const CSimReceived toggle = CoreTestReceivedOf(*m_device, dcGpoToggle).front();
    EXPECT_EQ(toggle.datagram.index1, 5);
    // The output number travels in index1 alone; a toggle carries no payload.
    EXPECT_EQ(toggle.datagram.length, 0);
}

TEST(Quillon, ProductionTestByApplicationVariant) {
    // The variant is a static of CApp and outlives the test, so it is put back at the end for the
    // tests that follow.
    const TApplication saved = CApp::i_application;
    struct Case {
        TApplication application;
        std::vector<TCoreCommand> types;
        uint32_t oem;
    };
    const Case cases[] = {
        {apLantaraPro, {dcShowControlAddTemplate}, 0},
        {apKManager, {dcSetOem, dcSetLabel, dcShowControlAddTemplate}, 1},
    };
    for (const Case& c : cases) {
        CApp::i_application = c.application;
        CQuillon quillon(nullptr, nullptr, CIpAddress("127.0.0.1:5000"), dtQuillon);
        // Anything already queued would spoil the exact list compared below, so the queue is
        // emptied after the link has been asked to stop and before the call under test.
        quillon.RequestStopLink();
        quillon.ClearOutgoingData();
        quillon.StartProductionTest();
        const std::vector<CCoreCommand> queued = quillon.GetOutgoingData();
        ASSERT_EQ(CoreTestTypes(queued), c.types);
        const CCoreCommand& tmpl = queued.back();
        EXPECT_EQ(tmpl.length, 15);
        // The length of 15 counts the letters only. Comparing 16 bytes also checks that a zero
        // follows them in the data.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(tmpl.data), 16), std::string("Production Test\0", 16));
        if (queued.size() == 3) {
            EXPECT_EQ(queued[0].GetUnsigned(), c.oem);
            EXPECT_EQ(queued[1].GetText(), quillon.GetDefaultLabel(omOem));
            EXPECT_EQ(queued[1].length, quillon.GetDefaultLabel(omOem).size());
        }
    }
    CApp::i_application = saved;
}

TEST(Quillon, AbortBackupRestoreAndIgnoredReplies) {
    CQuillon quillon(nullptr, nullptr, CIpAddress("127.0.0.1:5000"), dtQuillon2);
    quillon.RequestStopLink();
    quillon.ClearOutgoingData();

    // Nothing runs: nothing changes.
    quillon.AddToOutgoingData(CoreTestCommand(dcGetLabel));
    quillon.Abort();
    EXPECT_EQ(quillon.GetState(), dsIdle);
    EXPECT_EQ(quillon.GetNumberOfOutgoingCommands(), 1u);
    EXPECT_FALSE(quillon.GetAbortRequest());

    quillon.Backup("show.bak", 0x7u);
    EXPECT_EQ(quillon.GetState(), dsBackup);
    // Unlike the idle abort above, which left its one command queued, aborting a backup returns to
    // idle and empties the queue.
    quillon.Abort();
    EXPECT_EQ(quillon.GetState(), dsIdle);
    EXPECT_EQ(quillon.GetNumberOfOutgoingCommands(), 0u);

    // One command is waiting when the restore starts, and the transfer total then reads 1. The
    // loaded type is still dtNone, while the flags are already those passed in.
    quillon.AddToOutgoingData(CoreTestCommand(dcSetLabel, 0, {'x'}));
    quillon.RestoreBackup("show.bak", 0x3u);
    EXPECT_EQ(quillon.GetState(), dsRestore);
    EXPECT_EQ(quillon.GetCoreBackup().GetLoadedType(), dtNone);
    EXPECT_EQ(quillon.GetCoreBackup().GetLoadedFlags(), 0x3u);
    EXPECT_EQ(quillon.GetTransferTotal(), 1u);
    quillon.Abort();
    EXPECT_EQ(quillon.GetState(), dsIdle);

    // A firmware transfer is only asked to stop.
    quillon.SetState(dsUpload);
    quillon.Abort();
    EXPECT_TRUE(quillon.GetAbortRequest());
    quillon.SetState(dsIdle);

    // A DMX input reply from this type is no input.
    CCoreCommand universe;
    universe.type = dcDmxInputGetUniverse;
    // The fill value 0x55 differs from the zero expected in the input buffer, so a reply copied by
    // mistake would show.
    std::vector<unsigned char> sector(CCoreCommand::c_sector_size, 0x55);
    universe.SetSector(sector.data());
    quillon.ParseIncomingData(universe);
    EXPECT_EQ(quillon.GetInputUniverseBuffer(0)[0], 0);
    EXPECT_EQ(quillon.GetGpo(), 0u);
}

TEST(Quillon, EngineCommandsReachTheirOperations) {
    CTestEngine engine;
    CCoreManager& devices = *engine.GetCoreManager();
    // The device is given the engine's core manager but is not added to it. That is enough for its
    // answers to reach the GUI queue drained below.
    CQuillon quillon(&devices, nullptr, CIpAddress("127.0.0.1:5000"), dtQuillon);
    quillon.RequestStopLink();
    quillon.ClearOutgoingData();

    // 500 answers the mask even before any output reply: 0.
    engine.DrainToGui([](const CCmdMacro&) {});
    quillon.Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccGetGpo));
    int answers = 0;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            const CCmdItem item = macro.GetItem(i);
            if (item.GetCommand() == TCmdCommand::ccGetGpo) {
                EXPECT_EQ(item.GetArgument1().GetUnsigned(), 0u);
                ++answers;
            }
        }
    });
    EXPECT_EQ(answers, 1);

    // 394 with nothing running changes nothing.
    quillon.Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccAbort));
    EXPECT_EQ(quillon.GetState(), dsIdle);

    CCmdItem toggle(TCmdRecepient::Core, TCmdCommand::ccToggleGpo);
    // The sub-index of the item is the output number and ends up as index1 of the queued command.
    toggle.SetIndexSub(5);
    quillon.Receive(toggle);
    ASSERT_EQ(quillon.GetNumberOfOutgoingCommands(), 1u);
    EXPECT_EQ(quillon.GetOutgoingData()[0].type, dcGpoToggle);
    EXPECT_EQ(quillon.GetOutgoingData()[0].index1, 5);
    EXPECT_EQ(quillon.GetOutgoingData()[0].length, 0);
    quillon.ClearOutgoingData();

    quillon.Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccStartTest));
    // Only the last type is compared, because the commands before it depend on the application
    // variant, which this test does not set.
    EXPECT_EQ(CoreTestTypes(quillon.GetOutgoingData()).back(), dcShowControlAddTemplate);
    quillon.ClearOutgoingData();

    // Argument 1 is the file name and argument 2 the flags, for backup and restore alike; the 6
    // sent with the restore is read back from the loaded flags.
    CCmdItem backup(TCmdRecepient::Core, TCmdCommand::ccBackup);
    backup.SetArgument1(CArg(std::string("show.bak")));
    backup.SetArgument2(CArg(5u));
    quillon.Receive(backup);
    EXPECT_EQ(quillon.GetState(), dsBackup);
    quillon.Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccAbort));
    EXPECT_EQ(quillon.GetState(), dsIdle);

    CCmdItem restore(TCmdRecepient::Core, TCmdCommand::ccRestore);
    restore.SetArgument1(CArg(std::string("show.bak")));
    restore.SetArgument2(CArg(6u));
    quillon.Receive(restore);
    EXPECT_EQ(quillon.GetState(), dsRestore);
    EXPECT_EQ(quillon.GetCoreBackup().GetLoadedType(), dtNone);
    EXPECT_EQ(quillon.GetCoreBackup().GetLoadedFlags(), 6u);
    quillon.Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccAbort));
    EXPECT_EQ(quillon.GetState(), dsIdle);
    engine.DrainToGui([](const CCmdMacro&) {});
}

} // namespace
