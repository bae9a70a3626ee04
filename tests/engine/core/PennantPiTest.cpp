// The PennantPi touch panel's device object: its replies, its commands and
// an upgrade through its own uploader against a simulated panel.
#include "engine/device/PennantPi.h"
#include "DeviceTypesTestSupport.h"
#include "SimUploader.h"
#include "base/Base64.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// A panel object whose link is told to stop at once, so that its queue
// shows what the commands and replies put there.
std::unique_ptr<CPennantPi> PennantQuiet() {
    auto panel = std::make_unique<CPennantPi>(nullptr, nullptr, CIpAddress("127.0.0.1:9"));
    // The order matters: the link is told to stop, its end is awaited, and the queue is emptied
    // last. Emptying it earlier would leave a running link free to touch the queue while a test
    // inspects it.
    panel->RequestStopLink();
    EXPECT_TRUE(CoreTestWaitUntil([&] { return panel->IsLinkEnded(); }));
    panel->ClearOutgoingData();
    return panel;
}

CCoreCommand PennantReply(TCoreCommand type, std::vector<unsigned char> payload) {
    return CoreTestCommand(type, 0, std::move(payload));
}

TEST(PennantPi, FirmwareRepliesAndThePcbSerial) {
    struct Case {
        std::vector<unsigned char> payload;
        CVersion version;
        bool serial;
    };
    // A firmware reply counts with exactly three bytes; two or four give an empty version. The
    // serial is asked for from 1.8.25 on, and 1.9.0 qualifies although its last number is lower,
    // so the version is compared as a whole.
    const Case cases[] = {
        {{1, 8, 24}, CVersion(1, 8, 24), false}, {{1, 8, 25}, CVersion(1, 8, 25), true},
        {{1, 9, 0}, CVersion(1, 9, 0), true},    {{1, 9}, CVersion(), false},
        {{2, 0, 0, 0}, CVersion(), false},
    };
    for (const Case& c : cases) {
        auto panel = PennantQuiet();
        EXPECT_EQ(panel->GetPcbSerial(), 1u);
        panel->ParseIncomingData(PennantReply(dcGetVersionFirmware, c.payload));
        EXPECT_EQ(panel->GetVersionFirmware(), c.version);
        EXPECT_EQ(CoreTestTypes(panel->GetOutgoingData()),
                  c.serial ? std::vector<TCoreCommand>{dcGetPcbSerial} : std::vector<TCoreCommand>{});
    }
}

// Every reply type the panel reads itself, with 0, 1 and 249 bytes: each is
// read by its length rule and nothing reads past the data.
TEST(PennantPi, RepliesOfEveryHandledTypeAndLength) {
    const TCoreCommand types[] = {dcGetMac,       dcSetIp,     dcFirmwareUpload,     dcFirmwarePrepare,
                                  dcGetSubnet,    dcGetRouter, dcGetVersionFirmware, dcGetVersionPcb,
                                  dcGetPcbSerial, dcGetLabel,  dcSetLabel,           dcGetVersionProtocol,
                                  dcGetDhcp};
    for (TCoreCommand type : types) {
        for (unsigned size : {0u, 1u, 249u}) {
            SCOPED_TRACE(std::to_string(type) + " with " + std::to_string(size));
            auto panel = PennantQuiet();
            // None of the three sizes fits a fixed-length reply, so those fields must read as
            // their defaults and the filler must not leak into them.
            panel->ParseIncomingData(PennantReply(type, std::vector<unsigned char>(size, 'Z')));
            EXPECT_EQ(panel->GetMac(), CMacAddress());
            EXPECT_EQ(panel->GetSubnet(), CIpAddress());
            EXPECT_EQ(panel->GetVersionFirmware(), CVersion());
            EXPECT_EQ(panel->GetVersionPcb(), CVersion());
            EXPECT_EQ(panel->GetVersionProtocol(), CVersion());
            EXPECT_FALSE(panel->GetDhcp());
            // Label replies have no fixed length: they take 0, 1 or 249 characters as they come,
            // and the reply to dcSetLabel updates the label just as dcGetLabel does.
            const bool text = type == dcGetLabel || type == dcSetLabel;
            EXPECT_EQ(panel->GetLabel(), text ? std::string(size, 'Z') : std::string());
            // The serial starts at 1, and a reply of the wrong length sets it to 0 instead of
            // leaving it alone.
            EXPECT_EQ(panel->GetPcbSerial(), type == dcGetPcbSerial ? 0u : 1u);
            EXPECT_EQ(panel->GetState(), dsIdle);
        }
    }
    // The right lengths.
    auto panel = PennantQuiet();
    panel->ParseIncomingData(PennantReply(dcGetMac, {1, 2, 3, 4, 5, 6}));
    // Four address bytes are followed by a port with its low byte first, so 0x34, 0x12 reads as
    // 0x1234. The serial further down has the same byte order: 0x78, 0x56, 0x34, 0x12 becomes
    // 0x12345678.
    panel->ParseIncomingData(PennantReply(dcGetSubnet, {255, 255, 0, 0, 0x34, 0x12}));
    panel->ParseIncomingData(PennantReply(dcGetRouter, {10, 0, 0, 1, 0, 0}));
    panel->ParseIncomingData(PennantReply(dcGetVersionPcb, {3, 2}));
    panel->ParseIncomingData(PennantReply(dcGetVersionProtocol, {0, 7}));
    panel->ParseIncomingData(PennantReply(dcGetPcbSerial, {0x78, 0x56, 0x34, 0x12}));
    // The first byte is 0 and the answer is still true, so the first byte alone does not decide
    // it.
    panel->ParseIncomingData(PennantReply(dcGetDhcp, {0, 1, 0, 0}));
    const unsigned char mac[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(panel->GetMac(), CMacAddress(mac));
    EXPECT_EQ(panel->GetSubnet().GetV4(), "255.255.0.0");
    EXPECT_EQ(panel->GetSubnet().GetPort(), 0x1234);
    EXPECT_EQ(panel->GetRouter().GetV4(), "10.0.0.1");
    EXPECT_EQ(panel->GetVersionPcb(), CVersion(3, 2, 0));
    EXPECT_EQ(panel->GetVersionProtocol(), CVersion(0, 7, 0));
    EXPECT_EQ(panel->GetPcbSerial(), 0x12345678u);
    EXPECT_TRUE(panel->GetDhcp());
    // A malformed reply after a good one clears the address; the earlier value does not survive
    // it.
    panel->ParseIncomingData(PennantReply(dcGetMac, {1, 2, 3, 4, 5}));
    EXPECT_EQ(panel->GetMac(), CMacAddress());
}

TEST(PennantPi, CommandsQueueWithoutChangingTheState) {
    struct Case {
        TCmdCommand command;
        TCoreCommand queued;
    };
    const Case cases[] = {{TCmdCommand::ccResetUnit, dcResetUnit},
                          {TCmdCommand::ccBlink, dcBlink},
                          {TCmdCommand::ccErase, dcFactoryDefaults}};
    for (const Case& c : cases) {
        auto panel = PennantQuiet();
        panel->Receive(CDeviceTypesWorld::Item(c.command));
        EXPECT_EQ(CoreTestTypes(panel->GetOutgoingData()), std::vector<TCoreCommand>{c.queued});
        EXPECT_EQ(panel->GetOutgoingData().front().length, 0);
        EXPECT_EQ(panel->GetState(), dsIdle);
    }
    for (TCmdCommand command : {TCmdCommand::ccBackup, TCmdCommand::ccRestore}) {
        auto panel = PennantQuiet();
        // A state other than idle is set first, so a command that switched to backup or restore,
        // or fell back to idle, would be noticed. Both commands store the path and queue nothing.
        panel->SetState(dsCalibration);
        panel->Receive(CDeviceTypesWorld::Item(command, CArg(std::string("/nowhere/panel.bak")), CArg(7u)));
        EXPECT_EQ(panel->GetBackupPath(), "/nowhere/panel.bak");
        EXPECT_EQ(panel->GetNumberOfOutgoingCommands(), 0u);
        EXPECT_EQ(panel->GetState(), dsCalibration);
    }
}

TEST(PennantPi, RepliesAreReadWhileTheCommonPollingRests) {
    for (TCoreState state : {dsBackup, dsRestore}) {
        auto panel = PennantQuiet();
        panel->SetState(state);
        panel->AddToIncomingData(PennantReply(dcGetLabel, {'P', 'a', 'n', 'e', 'l', 0}));
        // 400 steps of 0.025 s make ten seconds of panel time. The idle panel at the end of the
        // test gets the same ten seconds and does queue commands, which shows that the span is
        // long enough for polling to appear.
        for (unsigned i = 0; i < 400; ++i) {
            panel->OnClock(0.025f);
        }
        // A backup hands its replies to the device show model.
        if (state == dsBackup) {
            EXPECT_EQ(panel->GetCoreBackup().GetFedCount(), 1u);
        } else {
            // The zero byte that closes the payload ends the text and is not part of the label.
            EXPECT_EQ(panel->GetLabel(), "Panel");
            EXPECT_TRUE(panel->IsCommunicationSuccessful());
        }
        // No polling and no completion check.
        EXPECT_EQ(panel->GetNumberOfOutgoingCommands(), 0u);
        EXPECT_EQ(panel->GetState(), state);
    }
    // Idle: the common cycle polls.
    auto panel = PennantQuiet();
    for (unsigned i = 0; i < 400; ++i) {
        panel->OnClock(0.025f);
    }
    EXPECT_GT(panel->GetNumberOfOutgoingCommands(), 0u);
}

// A panel discovered against a simulated one whose upload side answers
// slowly enough for every state of the upgrade to be seen.
class PennantPiUpgrade : public ::testing::Test {
protected:
    void SetUp() override {
        // Discover also fills in m_sim, which the uploader needs, so it has to come first. The
        // slow answers are switched on last, after the queue has run empty, and so do not hold up
        // the discovery.
        m_panel = dynamic_cast<CPennantPi*>(m_world.Discover("PennantPi", dtPennantTouch, "127.0.0.70", &m_sim));
        ASSERT_NE(m_panel, nullptr);
        m_uploader = std::make_unique<CSimUploader>(*m_sim);
        ASSERT_TRUE(CDeviceTypesWorld::Until(*m_panel, [&] { return m_panel->GetNumberOfOutgoingCommands() == 0; }));
        CSimFaults faults;
        faults.delay = std::chrono::milliseconds(40);
        ASSERT_TRUE(m_sim->SetFaults(faults));
        const char* home = std::getenv("HOME");
        m_path = std::filesystem::path(home != nullptr ? home : ".") / "pennant-upgrade.xml";
        m_image.resize(5000);
        for (std::size_t i = 0; i < m_image.size(); ++i) {
            // The bytes wrap at 256, for example index 20 gives 260 and is stored as 4. Since 13
            // is odd, the sequence repeats only after 256 bytes, so a block that is lost or put in
            // the wrong place is likely to show.
            m_image[i] = static_cast<unsigned char>(i * 13);
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before an upgrade opens it.
        std::ofstream(m_path) << "<firmware device=\"Pennant Touch\">" << CBase64::Encode(m_image) << "</firmware>";
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when an ASSERT ended SetUp early, so the panel may be
        // null here. Otherwise the uploader is set idle and given time to end before the members
        // it works with are destroyed.
        if (m_panel != nullptr) {
            m_panel->GetUploader().SetState(fsIdle);
            CoreTestWaitUntil([&] { return m_panel->GetUploader().GetState() == fsIdle; });
        }
    }

    // Before the world: the simulator's thread calls into it until the world
    // stops that thread.
    std::unique_ptr<CSimUploader> m_uploader;
    CDeviceTypesWorld m_world;
    CSimDevice* m_sim = nullptr;
    CPennantPi* m_panel = nullptr;
    std::filesystem::path m_path;
    std::vector<unsigned char> m_image;
};

TEST_F(PennantPiUpgrade, StateFollowsTheUploaderToTheEnd) {
    m_panel->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccUpgrade, CArg(m_path.string())));
    // The state changes inside Receive itself, before any clock tick. It is therefore put into the
    // list by hand, and the loop below adds a state only when it differs from the last one.
    EXPECT_EQ(m_panel->GetState(), dsUpgradePrepare);
    std::vector<TCoreState> states = {m_panel->GetState()};
    std::vector<std::string> progress;
    ASSERT_TRUE(CoreTestWaitUntil(
        [&] {
            m_panel->OnClock(0.025f);
            if (states.back() != m_panel->GetState()) {
                states.push_back(m_panel->GetState());
            }
            // Progress is sampled during the upload only, and a text equal to the last one is
            // skipped, so the count checked below is a count of changes and not of clock ticks.
            if (m_panel->GetState() == dsUpload && (progress.empty() || progress.back() != m_panel->GetProgress())) {
                progress.push_back(m_panel->GetProgress());
            }
            return m_panel->GetState() == dsIdle;
        },
        std::chrono::milliseconds(20000)));
    EXPECT_EQ(states, (std::vector<TCoreState>{dsUpgradePrepare, dsUpload, dsIdle}));
    EXPECT_GE(progress.size(), 2u) << ::testing::PrintToString(progress);
    // The file holds the image as Base64, while the simulated panel must end up with the decoded
    // bytes, complete and in order.
    EXPECT_EQ(m_uploader->GetImage(), std::vector<uint8_t>(m_image.begin(), m_image.end()));
}

TEST_F(PennantPiUpgrade, AbortIdlesAtOnceWithTheQueueEmptied) {
    m_panel->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccUpgrade, CArg(m_path.string())));
    ASSERT_TRUE(CoreTestWaitUntil([&] {
        m_panel->OnClock(0.025f);
        return m_panel->GetState() == dsUpload;
    }));
    // Gives the queue something to lose: without this command, the check for an empty queue could
    // pass even if the abort left the queue alone.
    m_panel->AddToOutgoingData(CoreTestCommand(dcGetLabel));
    m_panel->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccAbort));
    EXPECT_EQ(m_panel->GetState(), dsIdle);
    EXPECT_EQ(m_panel->GetNumberOfOutgoingCommands(), 0u);
    // The upload thread ends at its next pass, short of the whole image.
    EXPECT_TRUE(CoreTestWaitUntil([&] { return m_panel->GetUploader().GetState() == fsIdle; }));
    EXPECT_LT(m_uploader->GetImage().size(), m_image.size());
}

} // namespace
