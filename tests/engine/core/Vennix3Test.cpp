// The Vennix3 device object against the device simulator: identity replies,
// live DMX, the old firmware's packet transfers, the upload thread's mirror
// and the recording upload in the track encoding.
#include "engine/device/Vennix3.h"
#include "SimNetSettingsScope.h"
#include "SimRecorder.h"
#include "SimUploader.h"
#include "SimVennix3.h"
#include "SimVennix3Track.h"
#include "base/Base64.h"
#include "base/NotifyCode.h"
#include "engine/TestEngine.h"
#include "engine/device/CoreManagerTestSupport.h"
#include "engine/device/CoreTestSupport.h"
#include "engine/device/DeviceContext.h"
#include "engine/network/NetTestSupport.h"

#include <unistd.h>

#include <fstream>
#include <tinyxml.h>

namespace {

using TV3TestBytes = std::vector<uint8_t>;

// The folder name carries the process id, so two test runs at the same time don't share files,
// while the tests inside one run do. Nothing empties the folder, which is why tests that later
// check for a file's existence remove that path first.
std::filesystem::path Vennix3TestFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vennix3_" + std::to_string(::getpid()));
    // No error is raised when the folder is already there, so each test can call this afresh.
    std::filesystem::create_directories(folder);
    return folder;
}

// Replaces the file's whole content. Binary mode keeps line ends as given, which the byte-for-byte
// comparison of a loaded backup relies on.
void Vennix3TestWrite(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the caller hands the path to the device.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A Vennix3 backup text of exactly `size` bytes.
std::string Vennix3TestBackupText(std::size_t size) {
    // The opening tags take 30 characters and the tail 15, so `size` has to be at least 45; below
    // that the unsigned subtraction wraps to a huge count. For 2500 the filler is 2500 - 30 - 15 =
    // 2455 characters, the figure the backup test expects back as the length of the notes.
    std::string text = "<core device=\"Vennix3\"><notes>";
    const std::string tail = "</notes></core>";
    text.append(size - text.size() - tail.size(), 'x');
    return text + tail;
}

// An engine, one simulated Vennix3 and its device object in the engine's
// device list; the test is the engine thread.
class Vennix3Sim : public ::testing::Test {
protected:
    // The recorder, the Vennix3 side and the settings scope are built on the simulated device, so
    // m_sim and m_sim_device must come before them in the member declarations, because that order
    // and not this list decides the order of initialisation.
    Vennix3Sim()
        : m_sim(std::make_unique<CDeviceSimulator>()), m_sim_device(m_sim->AddDevice(dtVennix3)),
          m_recorder(*m_sim_device), m_v3(*m_sim_device), m_scope(*m_sim_device) {
        // The address list is a static of CApp that outlives the test, so it is kept here and put
        // back in the destructor; otherwise later tests would see just the loopback address.
        m_saved_addresses = CApp::i_list_ip_address;
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
    }
    // The simulator's thread goes first: the device's link may still be
    // talking, and the handlers below belong to this fixture.
    ~Vennix3Sim() override {
        m_sim.reset();
        CApp::i_list_ip_address = m_saved_addresses;
    }
    // The firmware upload side of the device, for the tests that need it.
    CSimUploader& Uploader() {
        // Created on first use, so tests that never call this run against a simulator without the
        // upload side.
        if (!m_uploader) {
            m_uploader = std::make_unique<CSimUploader>(*m_sim_device);
        }
        return *m_uploader;
    }

    // The device object, once the simulator reported this firmware.
    void Make(uint8_t major, uint8_t minor, uint8_t build = 0) {
        // The version has to be set before the device object exists, since its construction
        // already sends the identity requests and the reply decides which firmware's behaviour the
        // test gets.
        m_v3.SetFirmware(major, minor, build);
        auto owned = std::make_unique<CVennix3>(m_engine.GetCoreManager(), nullptr, m_sim_device->GetAddress());
        // The raw pointer is taken before ownership moves to the engine's device list. m_device
        // stays valid until that list drops the object.
        m_device = owned.get();
        m_engine.GetCoreManager()->Add(std::move(owned));
        m_device->SetManagers(
            {.root = &m_engine, .midi = m_engine.GetMidiManager(), .timecode = m_engine.GetTimecodeManager()});
        // The version arrives as a reply, so the test must wait for it. Waiting for the queue to
        // empty afterwards keeps leftover identity requests out of the test, and the final Drain
        // throws away the reports they caused, so Notices later sees what the test itself set off.
        ASSERT_TRUE(Until([&] { return m_device->GetVersionFirmware() == CVersion(major, minor, build); }));
        ASSERT_TRUE(Drained());
        Drain();
    }
    // Reads the device's replies before each check, because no engine thread does it here.
    // Conditions on the device object that depend on a reply need this method; conditions on the
    // simulator or on the upload thread can use CoreTestWaitUntil, which leaves the replies
    // unread.
    bool Until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = c_core_test_wait) {
        return CoreTestWaitUntil(
            [&] {
                m_device->ReadIncomingData();
                return condition();
            },
            timeout);
    }
    // An empty queue means no command is still waiting for its reply. It doesn't mean that a reply
    // had the wanted effect, so tests check values separately.
    bool Drained() {
        return Until([&] { return m_device->GetNumberOfOutgoingCommands() == 0; });
    }
    // Takes the reports out of the engine as it lists them: a second call returns just what was
    // added since the first.
    std::vector<CCmdItem> Drain() {
        std::vector<CCmdItem> items;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }
    // Goes through Drain, so reports other than the device notices are lost to later calls.
    std::vector<unsigned> Notices() {
        std::vector<unsigned> codes;
        for (const CCmdItem& item : Drain()) {
            if (item.GetCommand() == TCmdCommand::Notify && item.GetRecepient() == TCmdRecepient::Core) {
                codes.push_back(item.GetArgument1().GetUnsigned());
            }
        }
        return codes;
    }
    // Hands the command to the device in the caller's own thread, the way a GUI command would
    // reach it. Tests read the state right after this call without waiting.
    void Order(TCmdCommand command, const CArg& argument = CArg()) {
        CCmdItem item(TCmdRecepient::Core, command);
        item.SetArgument1(argument);
        m_device->Receive(item);
    }
    // The simulator must grant mastership before the request goes out, and the reply must have
    // been read before the test goes on. The live DMX tests call this ahead of enabling outputs.
    void BecomeMaster() {
        m_sim_device->EnableMaster();
        m_device->AddToOutgoingData(CoreTestCommand(dcSetMaster));
        ASSERT_TRUE(Until([&] { return m_device->MyMaster(); }));
    }
    // Distinct command types the device received, repeats of one request merged.
    std::vector<uint16_t> ReceivedTypes() const {
        // Repeats are merged only when they are neighbours, which keeps the order of arrival: 9,
        // 9, 10, 9 gives 9, 10, 9. Invalid entries and text datagrams are left out, and neither of
        // them separates two equal types.
        std::vector<uint16_t> types;
        for (const CSimReceived& entry : m_sim_device->GetReceived()) {
            if (entry.valid && !entry.datagram.text && (types.empty() || types.back() != entry.datagram.type)) {
                types.push_back(entry.datagram.type);
            }
        }
        return types;
    }

    // Members are destroyed in reverse order, so the engine, which owns the device object, goes
    // last. By then the destructor has already stopped the simulator.
    CTestEngine m_engine;
    std::unique_ptr<CDeviceSimulator> m_sim;
    CSimDevice* m_sim_device;
    CSimRecorder m_recorder;
    CSimVennix3 m_v3;
    std::unique_ptr<CSimUploader> m_uploader;
    CSimNetSettingsScope m_scope;
    CVennix3* m_device = nullptr;
    std::vector<CIpAddress> m_saved_addresses;
};

// --- Identity --------------------------------------------------------------------

TEST_F(Vennix3Sim, ConstructionAsksForTheIdentityAndReadsTheTextReplies) {
    // The replies must be in place before Make, because the device asks for its identity as soon
    // as it is constructed. Mixed case and dashes in the MAC text check that it is normalised to
    // upper case with colons.
    m_v3.SetIdentityText("00-1a-2B-3c-4D-5e", "255.255.0.0", "127.0.0.254");
    m_v3.SetPcb(3, 2, 1);
    m_sim_device->SetProperty(dcGetDhcp, 0, CSimPayload::Unsigned(1));
    m_sim_device->SetProperty(dcGetLabel, 0, CSimPayload::Text("Stage left"));
    Make(1, 26, 4);
    EXPECT_EQ(m_device->GetPcbSerial(), 1u);
    std::vector<uint16_t> types = ReceivedTypes();
    // Whatever arrived before the first protocol version request is cut off, so the sequence below
    // starts at a fixed point. Without such a request the list would end up empty and the size
    // check would stop the test.
    types.erase(types.begin(), std::find(types.begin(), types.end(), uint16_t{dcGetVersionProtocol}));
    ASSERT_GE(types.size(), 8u);
    EXPECT_EQ(std::vector<uint16_t>(types.begin(), types.begin() + 8),
              (std::vector<uint16_t>{204, 0, 9, 10, 17, 3, 5, 234}));
    for (uint16_t type : {0, 9, 10, 17, 3, 5, 234}) {
        for (const CSimReceived& entry : CoreTestReceivedOf(*m_sim_device, type)) {
            EXPECT_EQ(entry.datagram.index1 + entry.datagram.index2 + entry.datagram.index3, 0) << type;
            EXPECT_TRUE(entry.datagram.payload.empty()) << type;
        }
    }
    // Only the DHCP flag is waited for. The checks after it read values without waiting, so those
    // replies must have been taken in by then.
    ASSERT_TRUE(Until([&] { return m_device->GetDhcp(); }));
    EXPECT_EQ(m_device->GetMac().GetString(), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(m_device->GetSubnet().GetV4(), "255.255.0.0");
    EXPECT_EQ(m_device->GetRouter().GetV4(), "127.0.0.254");
    EXPECT_EQ(m_device->GetVersionPcb(), CVersion(3, 2, 1));
    // The simulator hasn't been given an operating system version yet. The 1.0.0 follows from
    // firmware 1.26.4, as the version test further down shows case by case.
    EXPECT_EQ(m_device->GetVersionOperatingSystem(), CVersion(1, 0, 0));
    EXPECT_EQ(m_device->GetLabel(), "Stage left");
    EXPECT_TRUE(m_device->IsCommunicationSuccessful());
    // 417 reports the operating system itself.
    m_v3.SetOperatingSystem(2, 1, 7);
    m_device->AddToOutgoingData(CoreTestCommand(dcGetVersionOperatingSystem));
    EXPECT_TRUE(Until([&] { return m_device->GetVersionOperatingSystem() == CVersion(2, 1, 7); }));
}

// The text is limited by characters read, not by groups found. In the second case the last group
// reads as 0x5EF and keeps 0xEF; a single digit, as in the fourth, is enough for a group and gives
// 05. Fewer than six groups within the limit, or an empty group, gives an all-zero address.
TEST_F(Vennix3Sim, MacTextsAreReadBoundedToEighteenCharacters) {
    Make(1, 30);
    const struct {
        const char* text;
        const char* mac;
    } cases[] = {
        {"00-1a-2B-3c-4D-5e", "00:1A:2B:3C:4D:5E"},                      // 17 characters
        {"00-1a-2B-3c-4D-5eF", "00:1A:2B:3C:4D:EF"},                     // 18: a third digit keeps the low byte
        {"00-1a-2B-3c-4D-5e-77-88-99-aa-bb-cc-dd", "00:1A:2B:3C:4D:5E"}, // 40 characters, the rest unread
        {"00-1a-2B-3c-4D-5", "00:1A:2B:3C:4D:05"},
        {"00-1a-2B-3c-4D", "00:00:00:00:00:00"},        // five groups
        {"00-1a-2B-3c-4D-----5e", "00:00:00:00:00:00"}, // the sixth beyond 18 characters
        {"00--1a-2B-3c-4D-5e", "00:00:00:00:00:00"},    // two separators
        {"-00-1a-2B-3c-4D-5e", "00:00:00:00:00:00"},
        {"0123456789ABCDEF:1", "00:00:00:00:00:00"}, // 16 digits, no overflow
        {"0123456789ABCDEF12345678:1:2:3:4:5", "00:00:00:00:00:00"},
        {"", "00:00:00:00:00:00"},
    };
    for (const auto& c : cases) {
        // Each case starts from a cleared address and then gets a different text first, so a
        // rejected text is seen to end in zeros and not in a value left from the case before.
        m_device->SetMac(CMacAddress());
        m_device->SetMacAddress("aa:bb:cc:dd:ee:ff");
        m_device->SetMacAddress(c.text);
        EXPECT_EQ(m_device->GetMac().GetString(), c.mac) << c.text;
    }
}

// A firmware version may come as two or three bytes, a missing third counting as zero: {0, 9}
// reads as 0.9.0. One or four bytes give 0.0.0. Versions up to 1.26.4 imply operating system
// 1.0.0, while 1.26.5 and 0.0.0 do not.
TEST_F(Vennix3Sim, VersionsAndTheOperatingSystemTheyImply) {
    Make(1, 30);
    const struct {
        TV3TestBytes payload;
        CVersion version;
        bool os;
    } cases[] = {
        {{1, 26, 4}, {1, 26, 4}, true}, {{1, 26, 5}, {1, 26, 5}, false}, {{1, 27, 0}, {1, 27, 0}, false},
        {{0, 0, 0}, {0, 0, 0}, false},  {{0, 9}, {0, 9, 0}, true},       {{1, 2, 3, 4}, {0, 0, 0}, false},
        {{7}, {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        // A value that no case implies, so finding 1.0.0 afterwards proves that this very reply
        // set it.
        m_device->SetVersionOperatingSystem(CVersion(9, 9, 9));
        CCoreCommand reply = CoreTestCommand(dcGetVersionFirmware, 0, c.payload);
        // The reply is fed straight into the parser, which allows payload lengths the simulator
        // would not send by itself.
        m_device->ParseIncomingData(reply);
        EXPECT_EQ(m_device->GetVersionFirmware(), c.version);
        EXPECT_EQ(m_device->GetVersionOperatingSystem() == CVersion(1, 0, 0), c.os)
            << c.version.GetMajor() << "." << c.version.GetMinor() << "." << c.version.GetBuild();
    }
}

TEST_F(Vennix3Sim, SetRepliesStoreTheirValues) {
    Make(1, 30);
    m_device->AddToOutgoingData(CoreTestCommand(dcSetLabel, 0, {'N', 'e', 'w', 0}));
    ASSERT_TRUE(Until([&] { return m_device->GetLabel() == "New"; }));
    // The label's notice was queued when its reply was read. It must be picked up here, because a
    // later drain would mix it with the reports of the following commands.
    const std::vector<unsigned> notices = Notices();
    EXPECT_NE(std::find(notices.begin(), notices.end(), unsigned{ncLabel}), notices.end());
    CCoreCommand notes = CoreTestCommand(dcSetNotes);
    // Notes of 600 bytes travel as extended-length data, and the comparison with the full string
    // shows that nothing is cut off on the way there or back.
    notes.SetExtendLengthData(std::vector<unsigned char>(600, 'n'));
    m_device->AddToOutgoingData(notes);
    ASSERT_TRUE(Until([&] { return m_device->GetNotes() == std::string(600, 'n'); }));
    m_device->AddToOutgoingData(CoreTestCommand(dcSyslogSetEnabled, 0, {1, 0, 0, 0}));
    ASSERT_TRUE(Until([&] { return m_device->GetSyslogEnabled(); }));
    // Four address bytes are followed by the port with its low byte first: 0x14, 0x02 gives
    // 0x0214, which is 532.
    m_device->AddToOutgoingData(CoreTestCommand(dcSyslogSetAddress, 0, {127, 0, 0, 9, 0x14, 0x02}));
    ASSERT_TRUE(Until([&] { return m_device->GetSyslogAddress().GetV4() == "127.0.0.9"; }));
    EXPECT_EQ(m_device->GetSyslogAddress().GetPort(), 0x0214);
    m_device->AddToOutgoingData(CoreTestCommand(dcSyslogSetAddress, 0, {127, 0, 0, 9, 0x14}));
    ASSERT_TRUE(Until([&] { return m_device->GetSyslogAddress().GetV4() == "0.0.0.0"; }));
    EXPECT_EQ(m_device->GetSyslogAddress().GetPort(), 0);
    EXPECT_TRUE(m_device->ValidateCommandWithVersion(CoreTestCommand(dcRecorderSetMode)));
    // Four input universes are numbered 0 to 3, so index 3 is the last one with a buffer, and
    // neighbouring universes must not share theirs.
    EXPECT_EQ(m_device->GetNumberOfInputUniverses(), 4u);
    EXPECT_NE(m_device->GetInputUniverseBuffer(3), nullptr);
    EXPECT_NE(m_device->GetInputUniverseBuffer(1), m_device->GetInputUniverseBuffer(2));
}

// --- Live DMX ----------------------------------------------------------------------

TEST_F(Vennix3Sim, LiveDmxSendsTheEnabledPairsInAlternatingOrder) {
    // Enabling outputs 1 and 3 is enough to send universes 0 to 3, because outputs go out in
    // pairs: 0 with 1 and 2 with 3. One enabled output switches on its whole pair.
    Make(1, 22);
    BecomeMaster();
    m_device->SetEnableMaster(1, true);
    m_device->SetEnableMaster(3, true);
    unsigned char levels[512];
    for (unsigned u = 0; u < 4; ++u) {
        // Each universe gets its own level, 10 to 13, so a datagram shows which universes it
        // carries.
        std::fill(std::begin(levels), std::end(levels), static_cast<unsigned char>(10 + u));
        m_device->SetUniverseOut(u, levels);
    }
    // The first cycle sends both pairs at once, since the levels are new. The cycles after it
    // bring no change, so they test the repeat alone.
    m_device->OnClock(0.025f);
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_v3.GetDmxDatagrams().size() >= 2; }));
    // About once a second without changes: not within 38 cycles of 25 ms,
    // but within 43.
    for (unsigned k = 0; k < 38; ++k) {
        m_device->OnClock(0.025f);
    }
    // A datagram that should not come can't be waited for, so the test leaves time for a wrong one
    // to arrive before it counts.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(m_v3.GetDmxDatagrams().size(), 2u);
    for (unsigned k = 0; k < 5; ++k) {
        m_device->OnClock(0.025f);
    }
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_v3.GetDmxDatagrams().size() >= 4; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::vector<TV3TestBytes> sent = m_v3.GetDmxDatagrams();
    ASSERT_EQ(sent.size(), 4u);
    std::vector<unsigned> firsts;
    for (const TV3TestBytes& datagram : sent) {
        // Nine header bytes and two universes of 512 make 1033. Byte 2 holds the first universe of
        // the pair, whose levels start at 9; the second starts at 9 + 512 = 521 and carries a
        // level one higher.
        ASSERT_EQ(datagram.size(), 1033u);
        firsts.push_back(datagram[2]);
        EXPECT_EQ(datagram[9], 10 + datagram[2]);
        EXPECT_EQ(datagram[521], 11 + datagram[2]);
    }
    // The order of the pairs turns round from one sending to the next: 0, 2 the first time and 2,
    // 0 the second.
    EXPECT_EQ(firsts, (std::vector<unsigned>{0, 2, 2, 0}));
    EXPECT_EQ(TV3TestBytes(sent[1].begin(), sent[1].begin() + 9),
              (TV3TestBytes{0x00, 0xB6, 0x02, 0, 0, 0, 0, 0, 0x02}));
}

TEST_F(Vennix3Sim, LiveDmxByFirmwareAndEnables) {
    const struct {
        uint8_t minor;
        std::vector<unsigned> enables;
        std::vector<unsigned> firsts;
    } cases[] = {{21, {0, 2}, {}}, {22, {0}, {0}}, {22, {2}, {2}}, {22, {}, {}}};
    // Firmware 1.21 sends nothing even with outputs enabled, and 1.22 sends just the pairs that
    // have one. Each remaining pair appears once, because three unchanged cycles are far too short
    // for the repeat.
    for (const auto& c : cases) {
        m_sim_device->ClearReceived();
        // The device list owns the object, so the pointer is cleared before the list deletes it.
        // Make then builds a new device for the next version.
        m_device = nullptr;
        m_engine.GetCoreManager()->Clear();
        Make(1, c.minor);
        BecomeMaster();
        for (unsigned output : c.enables) {
            m_device->SetEnableMaster(output, true);
        }
        unsigned char levels[512] = {};
        m_device->SetUniverseOut(2, levels);
        for (unsigned k = 0; k < 3; ++k) {
            m_device->OnClock(0.025f);
        }
        // For the cases that expect nothing this is true at once, as zero datagrams are enough.
        // There the pause below is what gives an unwanted datagram time to show up.
        EXPECT_TRUE(CoreTestWaitUntil([&] { return m_v3.GetDmxDatagrams().size() >= c.firsts.size(); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::vector<unsigned> firsts;
        for (const TV3TestBytes& datagram : m_v3.GetDmxDatagrams()) {
            firsts.push_back(datagram[2]);
        }
        EXPECT_EQ(firsts, c.firsts) << "1." << unsigned{c.minor};
    }
}

// --- Old firmware: backup ---------------------------------------------------------------

TEST_F(Vennix3Sim, OldBackupRequestsEachPacketAndWritesTheFile) {
    Make(1, 8);
    const std::string text = Vennix3TestBackupText(2500);
    m_v3.SetBackup(TV3TestBytes(text.begin(), text.end()), {1000, 1000, 500});
    // Packet 1 arrives once more just before packet 2, and is ignored.
    m_v3.SetBackupLateRepeat(2);
    const std::filesystem::path path = Vennix3TestFolder() / "backup.xml";
    // A file left by an earlier run would satisfy the wait below before the transfer has ended.
    std::filesystem::remove(path);
    // The three packets of 1000, 1000 and 500 bytes add up to the 2500 announced, and reaching
    // that size is what ends the transfer and writes the file. The counters must be back at zero
    // afterwards, so that the next backup starts clean.
    Order(TCmdCommand::ccBackup, CArg(path.string()));
    ASSERT_TRUE(Until([&] { return std::filesystem::exists(path) && m_device->GetState() == dsIdle; }));
    // The late reply acknowledges nothing, so the link repeats its request.
    std::vector<uint16_t> requests = m_v3.GetBackupRequests();
    requests.erase(std::unique(requests.begin(), requests.end()), requests.end());
    EXPECT_EQ(requests, (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(m_device->GetBackupHeld(), 0u);
    EXPECT_EQ(m_device->GetBackupSize(), 0u);
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(path.string().c_str()));
    const TiXmlElement* core = document.FirstChildElement("core");
    ASSERT_NE(core, nullptr);
    EXPECT_STREQ(core->Attribute("device"), "Vennix3");
    EXPECT_STREQ(core->Attribute("version_firmware"), "1.8.0");
    EXPECT_EQ(std::string(core->FirstChildElement("notes")->GetText()).size(), 2500u - 45u);
}

TEST_F(Vennix3Sim, OldBackupAbortedStartsAgainFromPacketZero) {
    Make(1, 8);
    const std::string text = Vennix3TestBackupText(2500);
    // Packet 0 is answered and packet 1 is not, which holds the transfer at 1000 of 2500 bytes for
    // as long as the test needs.
    m_v3.SetBackup(TV3TestBytes(text.begin(), text.end()), {1000});
    m_v3.SetBackupSilentFrom(1);
    const std::filesystem::path path = Vennix3TestFolder() / "aborted.xml";
    std::filesystem::remove(path);
    Order(TCmdCommand::ccBackup, CArg(path.string()));
    ASSERT_TRUE(Until([&] { return m_device->GetBackupHeld() == 1000; }));
    EXPECT_EQ(m_device->GetState(), dsBackup);
    // Nothing else runs while the transfer does.
    m_device->OnClock(0.025f);
    // Aborting must also drop the unanswered request for packet 1; left in the queue, it would
    // still be repeated to the device during the second backup.
    Order(TCmdCommand::ccAbort);
    EXPECT_EQ(m_device->GetState(), dsIdle);
    EXPECT_EQ(m_device->GetNumberOfOutgoingCommands(), 0u);
    m_v3.SetBackupSilentFrom(0xFFFF);
    Order(TCmdCommand::ccBackup, CArg(path.string()));
    ASSERT_TRUE(Until([&] { return std::filesystem::exists(path) && m_device->GetState() == dsIdle; }));
    // The second run asks for packet 0 again and does not carry on at 1. The long row of filler
    // below spans more than one packet, so it also shows that the parts were joined without a gap
    // or a leftover from the aborted run.
    EXPECT_EQ(m_v3.GetBackupRequests(), (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_NE(ReadTextFile(path).find(std::string(2000, 'x')), std::string::npos);
}

TEST_F(Vennix3Sim, OldBackupThatOverrunsItsSizeWritesNothing) {
    Make(1, 8);
    const std::string text = Vennix3TestBackupText(2000);
    // The device announces 1500 bytes but sends packets of 1000. The second would bring the total
    // to 2000, so it is refused: 1000 bytes stay held, no third packet is requested, and the state
    // remains dsBackup until an abort.
    m_v3.SetBackup(TV3TestBytes(text.begin(), text.end()), {1000}, 1500);
    const std::filesystem::path path = Vennix3TestFolder() / "overrun.xml";
    std::filesystem::remove(path);
    Order(TCmdCommand::ccBackup, CArg(path.string()));
    ASSERT_TRUE(
        Until([&] { return m_v3.GetBackupRequests().size() == 2 && m_device->GetNumberOfOutgoingCommands() == 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    m_device->ReadIncomingData();
    EXPECT_EQ(m_device->GetState(), dsBackup);
    EXPECT_EQ(m_device->GetBackupHeld(), 1000u);
    EXPECT_EQ(m_v3.GetBackupRequests().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(path));
    Order(TCmdCommand::ccAbort);
    EXPECT_EQ(m_device->GetState(), dsIdle);
}

TEST_F(Vennix3Sim, OldBackupAnnouncingNothingEndsAtOnce) {
    Make(1, 8);
    // The first payload announces a size of zero. The second has three bytes where four are
    // needed; with a fourth zero byte it would have meant 0x09C4 = 2500. Both count as no backup,
    // and no packet is requested.
    for (const TV3TestBytes& payload : {TV3TestBytes{0, 0, 0, 0}, TV3TestBytes{0xC4, 0x09, 0}}) {
        m_v3.SetBackupPrepareRaw(payload);
        Order(TCmdCommand::ccBackup, CArg((Vennix3TestFolder() / "none.xml").string()));
        ASSERT_TRUE(Drained());
        ASSERT_TRUE(Until([&] { return m_device->GetBackupSize() == 0; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_device->ReadIncomingData();
        EXPECT_EQ(m_device->GetState(), dsIdle);
        EXPECT_EQ(m_device->GetNumberOfOutgoingCommands(), 0u);
        EXPECT_TRUE(m_v3.GetBackupRequests().empty());
    }
}

TEST_F(Vennix3Sim, BackupUploadRepliesThatDoNotFitAreIgnored) {
    Make(1, 8);
    // State and replies are set by hand so that single packets can be tested without the
    // simulator's own answers.
    m_device->SetState(dsBackup);
    m_device->ParseIncomingData(CoreTestCommand(dcBackupPrepare, 0, {0xC4, 0x09, 0, 0})); // 2500
    ASSERT_EQ(m_device->GetBackupSize(), 2500u);
    // Removes what the prepare reply queued, so no genuine packet interferes with the made-up
    // ones.
    m_device->ClearOutgoingData();
    CCoreCommand wrongIndex = CoreTestCommand(dcBackupUpload, 1, {1, 2, 3});
    CCoreCommand empty = CoreTestCommand(dcBackupUpload, 0);
    CCoreCommand huge = CoreTestCommand(dcBackupUpload, 0);
    // These three fields claim an extended packet of 65535 bytes, while the record itself has room
    // for c_data_size. The packet is still accepted, with the held count limited to that room.
    huge.index2 = 65535;
    huge.index3 = CCoreCommand::c_extended_index3;
    huge.length = CCoreCommand::c_extended_length;
    for (const CCoreCommand& reply : {wrongIndex, empty}) {
        m_device->ParseIncomingData(reply);
        EXPECT_EQ(m_device->GetBackupHeld(), 0u);
        EXPECT_EQ(m_device->GetBackupPacketIndex(), 0u);
    }
    // A count past the record reads no further than the record holds.
    m_device->ParseIncomingData(huge);
    EXPECT_EQ(m_device->GetBackupHeld(), CCoreCommand::c_data_size);
    EXPECT_EQ(m_device->GetBackupPacketIndex(), 1u);
    // Outside state 1 nothing is taken.
    m_device->SetState(dsIdle);
    // Index 1 is the packet expected next, so it is the idle state alone that turns this reply
    // away.
    m_device->ParseIncomingData(CoreTestCommand(dcBackupUpload, 1, {1}));
    EXPECT_EQ(m_device->GetBackupPacketIndex(), 1u);
}

// --- Old firmware: restore and firmware transfer -------------------------------------------

TEST_F(Vennix3Sim, OldRestoreSendsThePacketsTheDeviceAsksFor) {
    Make(1, 8);
    const std::filesystem::path path = Vennix3TestFolder() / "restore.xml";
    // One byte more than two full packets: 2049 = 1024 + 1024 + 1, which checks that a last packet
    // of a single byte is still sent.
    const std::string text = Vennix3TestBackupText(2049);
    Vennix3TestWrite(path, text);
    Order(TCmdCommand::ccRestore, CArg(path.string()));
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_v3.GetRestoreAnnounced() == 2049; }));
    ASSERT_TRUE(Until([&] { return m_device->GetPacketCount() == 0 && m_device->GetState() == dsIdle; }));
    EXPECT_EQ(m_v3.GetRestorePacketSizes(), (std::vector<std::size_t>{1024, 1024, 1}));
    const TV3TestBytes restored = m_v3.GetRestored();
    EXPECT_EQ(std::string(restored.begin(), restored.end()), text);
    EXPECT_EQ(m_device->GetProgress(), "");
    EXPECT_EQ(m_device->GetTransferProgress(), 0.0f);
}

TEST_F(Vennix3Sim, RestoreUploadRepliesByPacket) {
    Make(1, 8);
    const std::filesystem::path path = Vennix3TestFolder() / "packets.xml";
    Vennix3TestWrite(path, Vennix3TestBackupText(2049));
    const struct {
        uint16_t index;
        bool sent;
        TCoreState state;
        std::size_t packets;
    } cases[] = {{0, true, dsRestore, 3},
                 {1, true, dsRestore, 3},
                 {4, false, dsRestore, 3},
                 {65535, false, dsRestore, 3},
                 {3, false, dsIdle, 0}};
    // 2049 bytes make three packets, numbered 0 to 2. A reply names the packet the device wants: 0
    // and 1 are sent, 3 equals the count and ends the transfer, and higher numbers are ignored.
    // The ending case has to stay last, because it drops the packets.
    ASSERT_EQ(m_device->PrepareData(path.string(), true), 2049u);
    for (const auto& c : cases) {
        m_sim_device->ClearReceived();
        m_device->AddToOutgoingData(CoreTestCommand(dcGetLabel));
        // The loop doesn't read from the link, so these replies are the ones that move the
        // transfer on, not the simulator's answers to the packets sent.
        m_device->ParseIncomingData(CoreTestCommand(dcRestoreUpload, c.index));
        EXPECT_EQ(m_device->GetState(), c.state) << c.index;
        EXPECT_EQ(m_device->GetPacketCount(), c.packets) << c.index;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(CoreTestReceivedOf(*m_sim_device, dcRestoreUpload).empty(), !c.sent) << c.index;
        if (c.sent) {
            // Progress is the requested packet over the number of packets: 0 for the first reply
            // and 1 / 3 for the second.
            EXPECT_FLOAT_EQ(m_device->GetTransferProgress(), c.index / 3.0f);
        }
    }
    // No transfer: a stray reply changes nothing.
    m_device->ParseIncomingData(CoreTestCommand(dcRestoreUpload, 0));
    EXPECT_EQ(m_device->GetState(), dsIdle);
}

TEST_F(Vennix3Sim, FilesThatGiveNoDataSendNothing) {
    Make(1, 8);
    const std::filesystem::path folder = Vennix3TestFolder();
    Vennix3TestWrite(folder / "vennix2.xml", "<core device=\"Vennix2\"><tracks/></core>");
    Vennix3TestWrite(folder / "broken.xml", "<core device=\"Vennix3\"><notes>");
    Vennix3TestWrite(folder / "nodevice.xml", "<core/>");
    Vennix3TestWrite(folder / "deep.xml", std::string(3000, '<') + "a>");
    Vennix3TestWrite(folder / "empty_fw.xml", "<firmware></firmware>");
    Vennix3TestWrite(folder / "other_fw.xml", "<image>AAEC</image>");
    // missing.xml is never written by a test and must stay that way. The others fail for different
    // reasons: another device, an unclosed element, no device attribute, and 3000 nested openings.
    for (const char* name : {"missing.xml", "vennix2.xml", "broken.xml", "nodevice.xml", "deep.xml"}) {
        Order(TCmdCommand::ccRestore, CArg((folder / name).string()));
        EXPECT_EQ(m_device->GetPacketCount(), 0u) << name;
    }
    // For an upgrade the file also needs a firmware root element with content, so an empty one and
    // a different root both give no packets.
    for (const char* name : {"missing.xml", "empty_fw.xml", "other_fw.xml", "deep.xml"}) {
        CCmdItem item(TCmdRecepient::Core, TCmdCommand::ccUpgrade);
        item.SetArgument1(CArg(folder / name));
        m_device->PrepareTransfer(item, dcFirmwarePrepare);
        EXPECT_EQ(m_device->GetPacketCount(), 0u) << name;
    }
    // Gives a wrongly sent prepare command time to reach the simulator before its absence is
    // checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(CoreTestReceivedOf(*m_sim_device, dcRestorePrepare).empty());
    EXPECT_TRUE(CoreTestReceivedOf(*m_sim_device, dcFirmwarePrepare).empty());
    EXPECT_EQ(m_device->GetState(), dsIdle);
    // LoadFile keeps the caller's bytes when the file cannot be opened.
    std::vector<unsigned char> bytes{1, 2, 3};
    EXPECT_EQ(m_device->GetCoreBackup().LoadFile((folder / "missing.xml").string(), bytes), 0u);
    EXPECT_EQ(bytes.size(), 3u);
}

TEST_F(Vennix3Sim, ReceivedBackupTextIsCheckedAndWrittenWithTheOwnersIdentity) {
    // Version and MAC address are chosen to differ from the text in the first case, whose own
    // values must be replaced by the device's while unknown attributes and child elements are
    // kept.
    Make(1, 8, 3);
    m_device->SetMacAddress("0a-0b-0c-0d-0e-0f");
    const std::filesystem::path folder = Vennix3TestFolder();
    const struct {
        std::string text;
        bool written;
    } cases[] = {
        {"<core device=\"Trellis\" mac_address=\"x\" extra=\"kept\"><settings a=\"1\"/></core>", true},
        {"<show/>", false},
        {"<core", false},
        {std::string(2000, ' ') + std::string(1500, '<') + "core>", false},
        {"", false},
    };
    unsigned n = 0;
    for (const auto& c : cases) {
        // Each case has its own file name, so a file written by one can't make a later one look
        // written.
        const std::filesystem::path path = folder / ("received" + std::to_string(n++) + ".xml");
        std::filesystem::remove(path);
        std::string text = c.text;
        EXPECT_EQ(m_device->GetCoreBackup().ParseAndSaveStringData(text, path), c.written) << c.text.substr(0, 40);
        EXPECT_EQ(std::filesystem::exists(path), c.written);
        if (!c.written) {
            continue;
        }
        TiXmlDocument document;
        ASSERT_TRUE(document.LoadFile(path.string().c_str()));
        const TiXmlElement* core = document.FirstChildElement("core");
        ASSERT_NE(core, nullptr);
        EXPECT_STREQ(core->Attribute("device"), "Vennix3");
        EXPECT_STREQ(core->Attribute("mac_address"), "0A:0B:0C:0D:0E:0F");
        EXPECT_STREQ(core->Attribute("version_firmware"), "1.8.3");
        EXPECT_STREQ(core->Attribute("pcb_serial"), "1");
        EXPECT_STREQ(core->Attribute("extra"), "kept");
        EXPECT_NE(core->FirstChildElement("settings"), nullptr);
    }
    // A Vennix3 backup comes back byte for byte; a Vennix2 one gives nothing yet.
    const std::string own = "<?xml version=\"1.0\"?>\r\n<core device=\"Vennix3\">\r\n</core>\r\n";
    Vennix3TestWrite(folder / "own.xml", own);
    std::vector<unsigned char> bytes;
    EXPECT_EQ(m_device->GetCoreBackup().LoadFile((folder / "own.xml").string(), bytes), own.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), own);
    Vennix3TestWrite(folder / "vennix2.xml", "<core device=\"Vennix2\"><tracks/></core>");
    // Unlike a file that can't be opened, this one empties the caller's buffer, which still held
    // the previous backup.
    EXPECT_EQ(m_device->GetCoreBackup().LoadFile((folder / "vennix2.xml").string(), bytes), 0u);
    EXPECT_TRUE(bytes.empty());
}

TEST_F(Vennix3Sim, OldFirmwareTransferDeliversTheImage) {
    Make(1, 8);
    CSimUploader& uploader = Uploader();
    uploader.SetAck(CSimUploader::saNext);
    std::vector<unsigned char> image(2500);
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    const std::filesystem::path path = Vennix3TestFolder() / "fw.xml";
    Vennix3TestWrite(path, "<firmware>" + CBase64::Encode(image) + "</firmware>");
    CCmdItem item(TCmdRecepient::Core, TCmdCommand::ccUpgrade);
    item.SetArgument1(CArg(path));
    m_device->PrepareTransfer(item, dcFirmwarePrepare);
    // Packets are counted over the decoded image: 2500 bytes give 1024 + 1024 + 452. The Base64
    // text has at least 3336 characters and would have needed four, so the count shows that
    // decoding comes first.
    ASSERT_EQ(m_device->GetPacketCount(), 3u);
    ASSERT_TRUE(Until([&] { return m_device->GetPacketCount() == 0 && m_device->GetState() == dsIdle; }));
    EXPECT_EQ(uploader.GetAnnouncedSize(), 2500);
    EXPECT_EQ(uploader.GetImage(), TV3TestBytes(image.begin(), image.end()));
}

TEST_F(Vennix3Sim, NewFirmwareBackupAndRestoreGoToTheBase) {
    // 1.9 is the first version here that no longer uses the packet transfers tested with 1.8. The
    // states still change, but neither of the old prepare commands may reach the device.
    Make(1, 9);
    const std::filesystem::path path = Vennix3TestFolder() / "new.xml";
    Vennix3TestWrite(path, Vennix3TestBackupText(100));
    Order(TCmdCommand::ccBackup, CArg(path.string()));
    EXPECT_EQ(m_device->GetState(), dsBackup);
    Order(TCmdCommand::ccAbort);
    Order(TCmdCommand::ccRestore, CArg(path.string()));
    EXPECT_EQ(m_device->GetState(), dsRestore);
    EXPECT_EQ(m_device->GetPacketCount(), 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(CoreTestReceivedOf(*m_sim_device, dcBackupPrepare).empty());
    EXPECT_TRUE(CoreTestReceivedOf(*m_sim_device, dcRestorePrepare).empty());
}

// --- Upgrade thread ------------------------------------------------------------------------

TEST_F(Vennix3Sim, UpgradeMirrorsTheUploadThread) {
    Make(1, 20);
    m_device->SetVersionPcb(CVersion(3, 0, 0));
    CSimUploader& uploader = Uploader();
    // A short delay for each reply stretches the upload, so the polling below can catch the device
    // in dsUpload.
    m_sim_device->SetFaults(CoreTestFaults([](CSimFaults& f) { f.delay = std::chrono::milliseconds(3); }));
    std::vector<unsigned char> image(40 * 1024);
    for (std::size_t i = 0; i < image.size(); ++i) {
        // Mixing in the high byte makes the 256-byte blocks differ: offset 0 gives 0, 256 gives 1
        // and 1024 gives 4. A chunk stored in the wrong place would therefore show in the
        // comparison.
        image[i] = static_cast<unsigned char>(i ^ (i >> 8));
    }
    const std::filesystem::path path = Vennix3TestFolder() / "upgrade.xml";
    Vennix3TestWrite(path, "<firmware format=\"1.0.0\" device=\"Vennix3\">" + CBase64::Encode(image) + "</firmware>");
    Order(TCmdCommand::ccUpgrade, CArg(path));
    EXPECT_EQ(m_device->GetState(), dsUpgradePrepare);
    bool uploading = false;
    float progress = 0.0f;
    ASSERT_TRUE(CoreTestWaitUntil(
        [&] {
            // The upload runs in its own thread, and the device's state and progress follow it
            // when OnClock runs. Without this call the state would stay at dsUpgradePrepare.
            m_device->OnClock(0.025f);
            if (m_device->GetState() == dsUpload) {
                uploading = true;
                progress =
                    std::max(progress, std::stof(m_device->GetProgress().empty() ? "0" : m_device->GetProgress()));
            }
            // Idle counts as the end only after an upload was seen, so an idle state before it
            // can't pass for success.
            return uploading && m_device->GetState() == dsIdle;
        },
        std::chrono::milliseconds(20000)));
    EXPECT_GT(progress, 0.0f);
    EXPECT_EQ(uploader.GetImage(), TV3TestBytes(image.begin(), image.end()));
    // Whatever Upgrade answers, 405 gives state 4: here the thread refuses the file.
    Order(TCmdCommand::ccUpgrade, CArg(Vennix3TestFolder() / "missing.xml"));
    EXPECT_EQ(m_device->GetState(), dsUpgradePrepare);
    ASSERT_TRUE(CoreTestWaitUntil([&] {
        m_device->OnClock(0.025f);
        return m_device->GetState() == dsIdle;
    }));
}

TEST_F(Vennix3Sim, AbortStopsTheUploadThreadAndEmptiesTheQueue) {
    Make(1, 20);
    m_device->SetVersionPcb(CVersion(3, 0, 0));
    CSimUploader& uploader = Uploader();
    // The longer delay and the 200 KiB image keep the upload going until the abort arrives; the
    // chunk count at the end confirms that it was cut short.
    m_sim_device->SetFaults(CoreTestFaults([](CSimFaults& f) { f.delay = std::chrono::milliseconds(20); }));
    const std::filesystem::path path = Vennix3TestFolder() / "long.xml";
    Vennix3TestWrite(path, "<firmware format=\"1.0.0\">" + CBase64::Encode(std::vector<unsigned char>(200 * 1024, 7)) +
                               "</firmware>");
    Order(TCmdCommand::ccUpgrade, CArg(path));
    // Asks the upload thread directly, because the device's own state would need OnClock to
    // follow.
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_device->GetUpgradeThread().GetState() == fsTransmitting; }));
    // Puts an unrelated command in the queue, so that the check for an empty queue after the abort
    // has something to prove.
    m_device->AddToOutgoingData(CoreTestCommand(dcGetLabel));
    Order(TCmdCommand::ccAbort);
    EXPECT_EQ(m_device->GetState(), dsIdle);
    EXPECT_EQ(m_device->GetNumberOfOutgoingCommands(), 0u);
    EXPECT_EQ(m_device->GetUpgradeThread().GetState(), fsIdle);
    // One more cycle shows that the mirroring doesn't bring an upload state back after the abort.
    m_device->OnClock(0.025f);
    EXPECT_EQ(m_device->GetState(), dsIdle);
    EXPECT_LT(uploader.GetChunkCount(), 200u);
}

// A device dropped during an upload to a device that went silent: the
// upload ends with the link, and the object counts as ended only once the
// upload thread has, so that deleting it waits for no 250 ms reply wait.
TEST_F(Vennix3Sim, DroppingTheDeviceEndsItsUploadWithTheLink) {
    Make(1, 20);
    m_device->SetVersionPcb(CVersion(3, 0, 0));
    Uploader();
    m_sim_device->SetFaults(CoreTestFaults([](CSimFaults& f) { f.silent = true; }));
    const std::filesystem::path path = Vennix3TestFolder() / "dropped.xml";
    Vennix3TestWrite(path, "<firmware format=\"1.0.0\">" + CBase64::Encode(std::vector<unsigned char>(8 * 1024, 9)) +
                               "</firmware>");
    Order(TCmdCommand::ccUpgrade, CArg(path));
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_device->GetUpgradeThread().GetState() == fsTransmitting; }));
    // The thread's state must be idle as soon as this returns, whereas the end of the link and of
    // the thread itself may take a moment and are waited for.
    m_device->RequestStopLink();
    EXPECT_EQ(m_device->GetUpgradeThread().GetState(), fsIdle);
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_device->IsLinkEnded(); }));
    EXPECT_TRUE(CoreTestWaitUntil([] { return CountThreadsNamed("UpgradeThread") == 0; }));
}

// --- Recording -------------------------------------------------------------------------------

TEST_F(Vennix3Sim, RecordingReachesTheDeviceAsATrackOfTheFrames) {
    Make(1, 30);
    uint8_t levels[4][512] = {};
    std::bitset<512> all;
    all.set();
    std::bitset<512> none;
    // Recording index 3 is used again when sending and when asking the simulator for the result.
    m_device->StoreStart(3);
    std::vector<std::vector<uint8_t>> frames;
    for (unsigned f = 0; f < 150; ++f) {
        for (unsigned u = 0; u < 3; ++u) {
            // Each frame changes at most 14 channels in each of three universes, starting one
            // channel further on and returning after five frames. Small differences between frames
            // exercise the encoding more than full repeats or completely new frames would.
            for (unsigned c = f % 5; c < 512; c += 37) {
                levels[u][c] = static_cast<uint8_t>(f * 3 + c + u);
            }
            m_device->SetUniverseOut(u, levels[u]);
        }
        // The call passes just the channel masks; the levels are those last given to
        // SetUniverseOut, so that must come first. The empty fourth mask leaves the fourth
        // universe out.
        m_device->StoreFrame(all, all, all, none);
        std::vector<uint8_t> frame(&levels[0][0], &levels[0][0] + 2048);
        // Three recorded universes fill bytes 0 to 1535 of the 2048. The unrecorded fourth is
        // expected to decode as zeros.
        std::fill(frame.begin() + 1536, frame.end(), 0);
        frames.push_back(frame);
        EXPECT_EQ(m_device->StoreBytesRemaining(), 0u);
    }
    m_device->StoreFinish();
    EXPECT_EQ(m_device->GetStoredFrames(), 150u);
    // Nothing is ready to send while frames are still being stored. Finishing makes the track
    // available, here more than 1024 bytes, and leaves the encoder empty.
    ASSERT_GT(m_device->StoreBytesRemaining(), 1024u);
    EXPECT_TRUE(m_device->GetEncoder().GetTrack().empty());
    ASSERT_TRUE(Drained());
    // The queue was emptied first, so the list of received commands begins with those of the
    // recording, as the check of the first three types requires.
    m_sim_device->ClearReceived();
    m_device->StorePrepareSend(3, "Chase", true, 25);
    ASSERT_TRUE(Until(
        [&] {
            // Sending goes on a piece at a time, so it is called again and again. No bytes
            // remaining is not enough to stop: the last commands must have left the queue as well.
            m_device->StoreSend(false);
            return m_device->StoreBytesRemaining() == 0 && m_device->GetNumberOfOutgoingCommands() == 0;
        },
        std::chrono::milliseconds(20000)));
    CSimRecording recording;
    ASSERT_TRUE(m_recorder.GetRecording(3, recording));
    EXPECT_EQ(recording.version, (TV3TestBytes{2, 0}));
    EXPECT_EQ(recording.prepare_index3, 1);
    EXPECT_EQ(recording.label, "Chase");
    EXPECT_EQ(recording.rate, 25u);
    // The flag given to StorePrepareSend arrives in index3 of the prepare command, so no separate
    // loop command is expected.
    EXPECT_TRUE(CoreTestReceivedOf(*m_sim_device, dcRecordingSetLoop).empty());
    ASSERT_TRUE(recording.finished);
    EXPECT_EQ(recording.frames, 150u);
    TV3TestBytes track;
    ASSERT_TRUE(recording.Join(track));
    std::vector<std::vector<uint8_t>> decoded;
    bool ended = false;
    // Decoding the joined track and comparing it frame by frame tests the content without fixing
    // how the encoder chose to pack it.
    ASSERT_TRUE(CSimTrackDecoder::Decode(track, decoded, nullptr, &ended));
    EXPECT_TRUE(ended);
    ASSERT_EQ(decoded.size(), frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        ASSERT_TRUE(decoded[f] == frames[f]) << f;
    }
    const std::vector<uint16_t> types = ReceivedTypes();
    EXPECT_EQ(std::vector<uint16_t>(types.begin(), types.begin() + 3), (std::vector<uint16_t>{160, 148, 153}));
}

TEST_F(Vennix3Sim, RecordingBeyondTheDeviceCountSendsNothing) {
    Make(1, 30);
    std::bitset<512> all;
    all.set();
    // Recordings are numbered from zero, so the count itself is the first index past the end.
    // Storing a frame and finishing must then have no effect and leave nothing to send.
    m_device->StoreStart(CBaseCore::c_default_nr_of_recordings);
    m_device->StoreFrame(all, all, all, all);
    m_device->StoreFinish();
    EXPECT_EQ(m_device->StoreBytesRemaining(), 0u);
}

} // namespace
