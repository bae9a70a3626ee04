#include "engine/TestEngine.h"
#include "engine/device/CoreManagerTestSupport.h"

#include "engine/action/ActionManager.h"
#include "engine/device/CoreStorage.h"
#include "engine/device/Vennix2.h"
#include "engine/input/MidiManager.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Devices at loopback addresses nobody answers on: their links never
// acknowledge, so only the test moves their time stamps.
class CoreManagerCycle : public testing::Test {
protected:
    void SetUp() override { CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 0, 0)); }
    void TearDown() override { CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 0, 0)); }

    CCoreManager& Devices() { return *m_engine.GetCoreManager(); }
    // Queues the devices and runs one cycle.
    void Find(const std::vector<CDevice>& found, float delta = 0.025f) {
        for (const CDevice& device : found) {
            Devices().QueueFoundDevice(device);
        }
        Devices().OnClock(delta);
    }

    CTestEngine m_engine;
};

TEST_F(CoreManagerCycle, FoundDevicesAreCreatedSortedWithOneNotice) {
    CCoreManagerLog log;
    CoreManagerTestListNotices(m_engine);
    // Two lists name the second device found.
    for (int i = 0; i < 2; ++i) {
        m_engine.GetActionManager()->Add(asGpi)->SetIdentifier(CArg(CIpAddress("127.0.0.5")));
    }
    Find({CoreManagerTestFound("127.1.0.30:7000"), CoreManagerTestFound("127.0.0.5:7000", "Trellis"),
          CoreManagerTestFound("127.1.0.4:7000", "Ombra", CVersion(2, 5, 9))});
    EXPECT_EQ(CoreManagerTestAddresses(Devices()),
              (std::vector<std::string>{"127.0.0.5:7000", "127.1.0.4:7000", "127.1.0.30:7000"}));
    EXPECT_EQ(CoreManagerTestListNotices(m_engine), 1u);
    // The one device that carries MIDI is offered as an input and an output.
    const std::vector<std::string> midi{"127.1.0.30"};
    EXPECT_EQ(m_engine.GetMidiManager()->GetInputs(), midi);
    EXPECT_EQ(m_engine.GetMidiManager()->GetOutputs(), midi);
    EXPECT_EQ(Devices().GetItem(0u)->GetIdentifierUsers(), 2u);
    EXPECT_EQ(Devices().GetItem(1u)->GetIdentifierUsers(), 0u);
    EXPECT_EQ(Devices().GetItem(2u)->GetIdentifierUsers(), 0u);
    CActionManager& actions = *m_engine.GetActionManager();
    actions.Remove(actions.GetItem(0u));
    EXPECT_EQ(Devices().GetItem(0u)->GetIdentifierUsers(), 1u);
    actions.GetItem(0u)->SetIdentifier(CArg(CIpAddress("127.0.0.99")));
    actions.Clear();
    EXPECT_EQ(Devices().GetItem(0u)->GetIdentifierUsers(), 0u);
    EXPECT_NE(dynamic_cast<CVennix2*>(Devices().GetItem(2u)), nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Adding Vennix2 at 127.1.0.30 with firmware 1.02",
                                                     "Adding Trellis at 127.0.0.5 with firmware 1.02",
                                                     "Adding Ombra at 127.1.0.4 with firmware 2.05"}));
    // A cycle with nothing found reports nothing.
    Devices().OnClock(0.025f);
    EXPECT_EQ(CoreManagerTestListNotices(m_engine), 0u);
}

TEST_F(CoreManagerCycle, TheSameReplyRefreshesAndAnotherPortMakesASecondDevice) {
    Find({CoreManagerTestFound("127.1.0.20:7000")});
    CCore* first = Devices().GetItem(0u);
    EXPECT_EQ(first->GetTimeStamp(), CTime(12, 0, 0));
    CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 0, 10));
    CoreManagerTestListNotices(m_engine);
    Find({CoreManagerTestFound("127.1.0.20:7000", "Welkin", CVersion(9, 9, 9))});
    ASSERT_EQ(Devices().GetCount(), 1u);
    EXPECT_EQ(Devices().GetItem(0u), first);
    EXPECT_EQ(first->GetTimeStamp(), CTime(12, 0, 10));
    EXPECT_EQ(first->GetCoreType(), dtVennix2);
    EXPECT_EQ(CoreManagerTestListNotices(m_engine), 0u);

    Find({CoreManagerTestFound("127.1.0.20:7001")});
    ASSERT_EQ(Devices().GetCount(), 2u);
    EXPECT_EQ(Devices().IndexOf(CIpAddress("127.1.0.20:7001")), 1);
    EXPECT_EQ(Devices().IndexOf(CIpAddress("127.1.0.20:9999")), -1);
    EXPECT_EQ(Devices().GetItem(CIpAddress("127.1.0.20:9999")), first);
    EXPECT_TRUE(Devices().Exists(CIpAddress("127.1.0.20:7001")));
    EXPECT_FALSE(Devices().Exists(CIpAddress("127.1.0.20:7002")));
}

struct SCoreManagerSilence {
    CTime found;
    CTime now;
    bool dropped;
};

TEST_F(CoreManagerCycle, SilentDevicesAreDroppedAcrossMidnightToo) {
    const SCoreManagerSilence cases[] = {
        {CTime(12, 0, 0), CTime(12, 0, 19), false},
        {CTime(12, 0, 0), CTime(12 * 3600 + 20.5), true},
        {CTime(23, 59, 50), CTime(0, 0, 5), false},
        {CTime(23, 59, 50), CTime(0, 0, 11), true},
    };
    for (const SCoreManagerSilence& entry : cases) {
        SCOPED_TRACE(entry.now.GetString());
        CTestEngine engine;
        CCoreManager& devices = *engine.GetCoreManager();
        CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), entry.found);
        devices.QueueFoundDevice(CoreManagerTestFound("127.1.0.20:7000"));
        devices.OnClock(0.025f);
        ASSERT_EQ(devices.GetCount(), 1u);
        devices.GetItem(0u)->SetVersionFirmware(CVersion(1, 2, 0));
        CoreManagerTestListNotices(engine);
        CCoreManagerLog log;
        CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), entry.now);
        devices.OnClock(1.25f);
        EXPECT_EQ(devices.GetCount(), entry.dropped ? 0u : 1u);
        EXPECT_EQ(CoreManagerTestListNotices(engine), entry.dropped ? 1u : 0u);
        const std::vector<std::string> expected{"Removing Vennix2 at 127.1.0.20 with firmware 1.2"};
        EXPECT_EQ(log.Lines(), entry.dropped ? expected : std::vector<std::string>{});
    }
}

TEST_F(CoreManagerCycle, TheAccumulatorKeepsItsRemainder) {
    Find({CoreManagerTestFound("127.1.0.20:7000")}, 0.25f);
    CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 1, 0));
    // Exactly one second does not run the check.
    Devices().OnClock(0.75f);
    EXPECT_EQ(Devices().GetCount(), 1u);
    // 1.25 runs it and leaves 0.25.
    Devices().OnClock(0.25f);
    EXPECT_EQ(Devices().GetCount(), 0u);
    Find({CoreManagerTestFound("127.1.0.21:7000")}, 0.5f);
    CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 2, 0));
    // 0.25 + 0.5 + 0.25 = 1.0: not yet.
    Devices().OnClock(0.25f);
    EXPECT_EQ(Devices().GetCount(), 1u);
    Devices().OnClock(0.125f);
    EXPECT_EQ(Devices().GetCount(), 0u);
}

TEST_F(CoreManagerCycle, AnUpgradedDeviceIsDroppedToBeFoundAgain) {
    CCoreManagerLog log;
    Find({CoreManagerTestFound("127.1.0.20:7000", "Vennix3")});
    CCore* device = Devices().GetItem(0u);
    device->SetVersionFirmware(CVersion(1, 8, 0));
    Devices().OnClock(1.25f);
    EXPECT_EQ(Devices().GetCount(), 1u);
    device->SetVersionFirmware(CVersion(1, 10, 0));
    Devices().OnClock(1.25f);
    EXPECT_EQ(Devices().GetCount(), 0u);
    EXPECT_EQ(log.Lines().back(), "Removing Vennix3 at 127.1.0.20 with firmware 1.10");
}

TEST_F(CoreManagerCycle, DroppedDevicesLeaveTheirUniversesFirst) {
    Find({CoreManagerTestFound("127.1.0.20:7000")});
    CUniverseManager& universes = *m_engine.GetUniverseManager();
    universes.AddDefaults();
    ASSERT_GE(universes.GetCount(), 1u);
    CConnection connection(CIpAddress("127.1.0.20"));
    universes.GetItem(0u)->SetConnection(connection, true);
    ASSERT_EQ(universes.GetItem(0u)->GetCore(), Devices().GetItem(0u));
    CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 1, 0));
    Devices().OnClock(1.25f);
    EXPECT_EQ(Devices().GetCount(), 0u);
    EXPECT_EQ(universes.GetItem(0u)->GetCore(), nullptr);
    // The device comes back: the universe finds it again.
    Find({CoreManagerTestFound("127.1.0.20:7000")});
    EXPECT_EQ(universes.GetItem(0u)->GetCore(), Devices().GetItem(0u));
    Devices().Clear();
    EXPECT_EQ(universes.GetItem(0u)->GetCore(), nullptr);
}

TEST_F(CoreManagerCycle, RoutesItsOwnCommandsAndThoseOfItsDevices) {
    Find({CoreManagerTestFound("127.0.0.5:7000"), CoreManagerTestFound("127.0.0.6:7000"),
          CoreManagerTestFound("127.0.0.7:7000"), CoreManagerTestFound("127.0.0.8:7000")});
    m_engine.DrainToGui([](const CCmdMacro&) {});

    CCmdItem count(TCmdRecepient::CoreManager, TCmdCommand::GetCount);
    count.SetIndex(0, 2);
    count.SetArgument1(CArg(std::string("dropped")));
    Devices().Receive(count);
    std::vector<CCmdMacro> sent;
    m_engine.DrainToGui([&](const CCmdMacro& macro) { sent.push_back(macro); });
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].GetCount(), 1u);
    EXPECT_EQ(sent[0].GetItem(0).GetCommand(), TCmdCommand::GetCount);
    EXPECT_EQ(sent[0].GetItem(0).GetIndex(), 2);
    EXPECT_EQ(sent[0].GetItem(0).GetArgument1().GetUnsigned(), 4u);

    // An index beyond the list and a command the manager does not know do nothing.
    CCmdItem beyond(TCmdRecepient::Core, TCmdCommand::GetLabel);
    beyond.SetIndex(0, 5);
    Devices().Receive(beyond);
    Devices().Receive(CCmdItem(TCmdRecepient::CoreManager, TCmdCommand::GetLabel));
    EXPECT_EQ(CoreManagerTestListNotices(m_engine), 0u);

    // A device's own command reaches it: its label comes back with its index.
    CCmdItem label(TCmdRecepient::Core, TCmdCommand::GetLabel);
    label.SetIndex(0, 1);
    Devices().Receive(label);
    unsigned answers = 0;
    m_engine.DrainToGui([&](const CCmdMacro& macro) {
        answers += macro.GetItem(0).GetRecepient() == TCmdRecepient::Core && macro.GetItem(0).GetIndex() == 1;
    });
    EXPECT_EQ(answers, 1u);

    EXPECT_EQ(m_engine.GetMidiManager()->GetInputs().size(), 4u);
    Devices().Receive(CCmdItem(TCmdRecepient::CoreManager, TCmdCommand::Clear));
    EXPECT_EQ(Devices().GetCount(), 0u);
    EXPECT_EQ(CoreManagerTestListNotices(m_engine), 1u);
    // Dropped devices leave the MIDI lists with them.
    EXPECT_TRUE(m_engine.GetMidiManager()->GetInputs().empty());
    EXPECT_TRUE(m_engine.GetMidiManager()->GetOutputs().empty());
}

TEST_F(CoreManagerCycle, MidiCapableDevicesAreTheFourControllers) {
    Find({CoreManagerTestFound("127.0.0.10:7000", "Bramble"), CoreManagerTestFound("127.0.0.10:7001", "Welkin"),
          CoreManagerTestFound("127.0.0.11:7000", "Vennix1"), CoreManagerTestFound("127.0.0.12:7000", "Vennix3"),
          CoreManagerTestFound("127.0.0.13:7000", "Vennix2"), CoreManagerTestFound("127.0.0.14:7000", "Trellis"),
          CoreManagerTestFound("127.0.0.15:7000", "Ombra")});
    const auto midi = [&](const char* address) { return Devices().GetCoreWithMidiCapabilities(CIpAddress(address)); };
    ASSERT_NE(midi("127.0.0.10"), nullptr);
    EXPECT_EQ(midi("127.0.0.10")->GetCoreType(), dtWelkin);
    EXPECT_EQ(Devices().GetItem(CIpAddress("127.0.0.10"))->GetCoreType(), dtBramble1);
    EXPECT_EQ(midi("127.0.0.11")->GetCoreType(), dtVennix1);
    EXPECT_EQ(midi("127.0.0.12")->GetCoreType(), dtVennix3);
    EXPECT_EQ(midi("127.0.0.13")->GetCoreType(), dtVennix2);
    EXPECT_EQ(midi("127.0.0.14"), nullptr);
    EXPECT_EQ(midi("127.0.0.15"), nullptr);
}

// A recording device that keeps the masks it was given and fills its
// recording as the test says.
class CCoreManagerRecorder : public CCoreStorage {
public:
    CCoreManagerRecorder(CCoreManager* manager, const char* address, TCoreType type, unsigned recordings)
        : CCoreStorage(manager, nullptr, CIpAddress(address), type) {
        m_nr_of_recordings = recordings;
    }
    void StoreFrame(const std::bitset<512>& m0, const std::bitset<512>& m1, const std::bitset<512>& m2,
                    const std::bitset<512>& m3) override {
        masks = {m0, m1, m2, m3};
        ++frames;
        UploadQueue().insert(UploadQueue().end(), c_bytes_per_frame, 0);
    }
    static constexpr unsigned c_bytes_per_frame = 4096;
    std::vector<std::bitset<512>> masks;
    unsigned frames = 0;
};

TEST_F(CoreManagerCycle, RecordingFramesTakeTheMasksOfTheirOwnUniverses) {
    CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
    CCoreManager& devices = Devices();
    EXPECT_EQ(devices.GetMaximumTrackIndex(), 0u);
    auto first_owned = std::make_unique<CCoreManagerRecorder>(&devices, "127.0.0.20:7000", dtTrellis, 16);
    auto second_owned = std::make_unique<CCoreManagerRecorder>(&devices, "127.0.0.30:7000", dtVennix2, 4);
    // Not mastered here: neither counted nor recorded into.
    auto other_owned = std::make_unique<CCoreManagerRecorder>(&devices, "127.0.0.40:7000", dtVennix2, 1);
    CCoreManagerRecorder* first = first_owned.get();
    CCoreManagerRecorder* second = second_owned.get();
    CCoreManagerRecorder* other = other_owned.get();
    for (CCoreManagerRecorder* device : {first, second}) {
        device->SetMaster(CIpAddress("127.0.0.1"));
    }
    devices.Add(std::move(first_owned));
    devices.Add(std::move(second_owned));
    devices.Add(std::move(other_owned));
    EXPECT_EQ(devices.GetMaximumTrackIndex(), 4u);

    // Universe 0 on the first device's output 2, universe 1 on its output 3,
    // universe 2 on the second device's output 0.
    CUniverseManager& universes = *m_engine.GetUniverseManager();
    while (universes.GetCount() < 3) {
        universes.Add(false);
    }
    const auto link = [&](unsigned universe, const char* address, uint16_t output) {
        CConnection connection{CIpAddress(address)};
        connection.SetUniverse(output);
        universes.GetItem(universe)->SetConnection(connection, true);
    };
    link(0, "127.0.0.20", 2);
    link(1, "127.0.0.20", 3);
    link(2, "127.0.0.30", 0);
    std::vector<std::bitset<512>> masks(3);
    masks[0].set(1);
    masks[1].set(2);
    masks[2].set(3);
    EXPECT_TRUE(devices.StoreFrame(masks));
    EXPECT_EQ(first->masks, (std::vector<std::bitset<512>>{{}, {}, masks[0], masks[1]}));
    // Outputs 2 and 3 of the second device have no universe: empty, whatever
    // the first device had there.
    EXPECT_EQ(second->masks, (std::vector<std::bitset<512>>{masks[2], {}, {}, {}}));
    EXPECT_EQ(other->frames, 0u);
    EXPECT_EQ(devices.StoreBytesRemaining(), CCoreManagerRecorder::c_bytes_per_frame);

    // Frames until the first device's recording is full: false, and the
    // second device gets no frame after it.
    const unsigned size = CBaseCore::GetRecordingSize(first->GetNrOfRecordings(), dtTrellis);
    ASSERT_GT(size, 0u);
    unsigned frames = 1;
    while (devices.StoreFrame(masks)) {
        ASSERT_LT(++frames, size);
    }
    EXPECT_EQ(first->frames, second->frames + 1);
    EXPECT_GT(first->StoreBytesRemaining(), size);
    CApp::i_list_ip_address.clear();
}

// Another thread reads devices by address while the engine thread drops and
// finds them every cycle: a device it holds stays alive until it lets go.
TEST_F(CoreManagerCycle, ReadersKeepTheirDevicesWhileDevicesDropEveryCycle) {
    CCoreManager& devices = Devices();
    std::atomic<bool> stop{false};
    std::atomic<unsigned> reads{0};
    std::thread reader([&] {
        while (!stop) {
            for (unsigned i = 0; i < 4; ++i) {
                const std::shared_ptr<CCore> device = devices.GetShared(CIpAddress("127.0.3." + std::to_string(i)));
                if (device != nullptr) {
                    // Touches the object as the Art-Net sender would.
                    reads += device->GetIp().GetPort() == 7000 && device->GetNumberOfOutgoingCommands() < 1000u;
                }
            }
        }
    });
    for (unsigned cycle = 0; cycle < 200; ++cycle) {
        for (unsigned i = 0; i < 4; ++i) {
            devices.QueueFoundDevice(CoreManagerTestFound("127.0.3." + std::to_string(i) + ":7000"));
        }
        devices.OnClock(0.025f);
        // Every device is silent by the next check.
        CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, cycle % 2 == 0 ? 30 : 0, 0));
        devices.OnClock(1.25f);
    }
    stop = true;
    reader.join();
    EXPECT_GT(reads.load(), 0u);
    // Retired devices go once their links have ended.
    for (unsigned i = 0; i < 100 && devices.GetRetiredCount() > 0; ++i) {
        std::this_thread::sleep_for(20ms);
        devices.OnClock(0.025f);
    }
    EXPECT_EQ(devices.GetRetiredCount(), 0u);
}

} // namespace
