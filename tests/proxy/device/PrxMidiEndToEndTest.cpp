// The MIDI and audio-input mirrors against the real engine managers without
// the engine thread, over the fake MIDI and audio libraries and once over
// the real ones: the mirrors end with the engine's lists, names and
// labels, follow the monitors, and their setters reach the engine.

#include "app/AppTestSupport.h"
#include "base/Clock.h"
#include "engine/TestEngine.h"
#include "engine/common/Options.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "engine/input/MidiMap.h"
#include "proxy/MirrorPump.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxAudioInManager.h"
#include "proxy/device/PrxMidiManager.h"
#include "support/FakeAudioBackend.h"
#include "support/FakeMidiBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace prx_midi_end_to_end_test {

namespace fs = std::filesystem;
using C = TCmdCommand;

// Runs the real engine managers and their mirrors side by side, without the engine thread, and
// checks that both ends hold the same. Start writes two map files, builds the engine and the proxy
// root, links them, and lets the pump carry items between them until they settle. A test then
// changes something on either end, runs the pump again and compares. Without that run the mirror
// still shows the old state, since its setters take effect through the engine's answer.
void WriteMap(const fs::path& file, const std::string& label) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // before the maps are loaded.
    std::ofstream(file) << "<?xml version=\"1.0\" ?>\n<show><midimaps><midimap label=\"" << label
                        << "\"></midimap></midimaps></show>\n";
}

// Builds the message expected in the monitors. The value goes in as the plain MIDI number: a
// scripted velocity of 100 has to equal NoteOn(60, 100).
CMidiMessage NoteOn(unsigned char index, unsigned char value) {
    CMidiAddress address;
    address.SetMessageType(mtNoteOn);
    address.SetChannel(0);
    address.SetIndex(index);
    CMidiMessage message;
    message.SetAddress(address);
    message.SetValueReal(value);
    return message;
}

// The engine, root and pump are held by pointer because Start builds them, not SetUp. That gives a
// test the chance to choose other library factories first.
class PrxMidiEndToEnd : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        SetClock(CDate(2024, 6, 1), CTime(12, 0, 0));
        // The order gives the port numbers: "Fake In" is port 0, which the script in the first
        // test uses.
        CFakeMidiBackend::Reset({{.name = "Fake In", .input = true},
                                 {.name = "Fake In 2", .input = true},
                                 {.name = "Fake Out", .output = true},
                                 {.name = "Fake Out 2", .output = true}});
        // "Duplex" stands third and so is device 2, the one the first test opens.
        CFakeAudioBackend::Reset({{.name = "Mic"}, {.name = "Line"}, {.name = "Duplex", .inputs = 4, .outputs = 4}});
    }
    void TearDown() override {
        // A skipped test never calls Start, so there may be no engine here.
        if (m_engine != nullptr) {
            // The engine must let go of the root before the root is destroyed, or it would keep a
            // dangling pointer.
            m_engine->SetProxy(nullptr);
        }
        // The pump works on both others and the root points to the engine, so they go in this
        // order.
        m_pump.reset();
        m_root.reset();
        m_engine.reset();
        // One test switches to the real libraries; putting the fakes back keeps that from reaching
        // the tests after it.
        CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
        CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
        CFakeMidiBackend::Reset();
        CFakeAudioBackend::Reset();
        CAppEnvironment::TearDown();
    }

    // The engine root with the maps "[USER]Mixer" and "Generic" beside
    // "None", its mirrors, and both settled.
    void Start() {
        m_engine = std::make_unique<CTestEngine>();
        const fs::path maps = m_engine->GetMidiManager()->GetMapFolder();
        // This leaves Start only, not the test that called it, which is why callers check
        // HasFatalFailure before going on.
        ASSERT_FALSE(maps.empty());
        // The folder shapes the label: a map under User is listed as "[USER]Mixer", one under
        // Factory as plain "Generic".
        WriteMap(maps / "User" / "mixer.xml", "Mixer");
        WriteMap(maps / "Factory" / "generic.xml", "Generic");
        m_engine->GetMidiManager()->LoadMidiMaps();
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        // Linked before StartUp, so that what the engine reports while starting already has a root
        // to go to.
        m_engine->SetProxy(m_root.get());
        m_engine->StartUp();
        m_pump = std::make_unique<CMirrorPump>(*m_engine, *m_root);
        m_pump->Run();
    }

    // These four accessors follow the pointers Start fills and may be used only after it has
    // succeeded.
    CMidiManager& Midi() { return *m_engine->GetMidiManager(); }
    CAudioInManager& Audio() { return *m_engine->GetAudioInManager(); }
    CPrxMidiManager& MidiMirror() { return *m_root->GetMidiManager(); }
    CPrxAudioInManager& AudioMirror() { return *m_root->GetAudioInManager(); }

    // The mirrors hold the engine's lists, names and labels.
    void ExpectMirrorsAgree() {
        // The names are gathered into a vector first, so that number and order are compared along
        // with the text.
        std::vector<std::string> inputs;
        for (unsigned n = 0; n < MidiMirror().GetCountInput(); ++n) {
            inputs.push_back(MidiMirror().GetItemInput(n)->GetLabel());
        }
        EXPECT_EQ(inputs, Midi().GetInputs());
        std::vector<std::string> outputs;
        for (unsigned n = 0; n < MidiMirror().GetCountOutput(); ++n) {
            outputs.push_back(MidiMirror().GetItemOutput(n)->GetLabel());
        }
        EXPECT_EQ(outputs, Midi().GetOutputs());
        // Stops on a mismatch, because the loop below uses the engine's count to index the
        // mirror's list.
        ASSERT_EQ(MidiMirror().GetCountMap(), Midi().GetCountMap());
        for (unsigned n = 0; n < Midi().GetCountMap(); ++n) {
            EXPECT_EQ(MidiMirror().GetItemMap(n)->GetLabel(), Midi().GetItemMap(n)->GetLabel());
        }
        ASSERT_EQ(MidiMirror().GetCountDevice(), Midi().GetCountDevice());
        for (unsigned n = 0; n < Midi().GetCountDevice(); ++n) {
            // Both sides are compared as their shared base class, which leaves out whatever the
            // engine or mirror class adds of its own.
            EXPECT_EQ(static_cast<const CBaseMidiDevice&>(*MidiMirror().GetItemDevice(n)),
                      static_cast<const CBaseMidiDevice&>(*Midi().GetItem(n)));
        }
        EXPECT_EQ(MidiMirror().GetReceiving(), Midi().GetReceiving());
        // Only the lengths of the monitors are compared here; the first test checks messages
        // itself.
        ASSERT_EQ(MidiMirror().GetCountMonitorIn(), Midi().GetCountMonitorIn());
        ASSERT_EQ(MidiMirror().GetCountMonitorOut(), Midi().GetCountMonitorOut());
        std::vector<std::string> names;
        for (unsigned n = 0; n < AudioMirror().GetCount(); ++n) {
            names.push_back(AudioMirror().GetItem(n));
        }
        EXPECT_EQ(names, Audio().GetEntries());
        EXPECT_EQ(AudioMirror().GetEnabled(), Audio().GetEnabled());
        EXPECT_EQ(AudioMirror().GetDevice(), Audio().GetDevice());
    }

    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    std::unique_ptr<CMirrorPump> m_pump;
};

TEST_F(PrxMidiEndToEnd, TheMirrorsFollowTheEngineOverTheFakeLibraries) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Midi().GetInputs(), (std::vector<std::string>{"Fake In", "Fake In 2"}));
    EXPECT_EQ(MidiMirror().GetCountDevice(), CBaseMidiManager::c_max_devices);
    // "None" at 0, "[USER]Mixer" at 1 and "Generic" at 2. The lookup by name below finds "Generic"
    // from "generic", so it sets case aside.
    ASSERT_EQ(MidiMirror().GetCountMap(), 3u);
    EXPECT_EQ(MidiMirror().GetItemMap(1u)->GetLabel(), "[USER]Mixer");
    EXPECT_EQ(MidiMirror().GetItemMap("generic"), MidiMirror().GetItemMap(2u));
    EXPECT_EQ(AudioMirror().GetCount(), 3u);
    ExpectMirrorsAgree();

    // Slot 0 gets its ports through its mirror.
    CPrxMidiDevice& slot = *MidiMirror().GetItemDevice(0u);
    slot.SetInput("Fake In");
    slot.SetOutput("Fake Out");
    m_pump->Run();
    EXPECT_EQ(slot.GetInput(), "Fake In");
    EXPECT_EQ(slot.GetOutput(), "Fake Out");
    EXPECT_EQ(CFakeMidiBackend::OpenPorts(true), std::vector<int>{0});

    // A note from the port and a message sent through the manager.
    CFakeMidiBackend::Script(0, {0x90 | (60 << 8) | (100 << 16)});
    // No engine thread is running, so the test gives the manager its clock tick by hand to have
    // the scripted note read.
    Midi().OnClock(CMirrorPump::c_frame);
    Midi().SendMidi(0, NoteOn(61, 5));
    m_pump->Run();
    ASSERT_GE(MidiMirror().GetCountMonitorIn(), 1u);
    EXPECT_EQ(MidiMirror().GetItemMonitorIn(0), NoteOn(60, 100));
    ASSERT_GE(MidiMirror().GetCountMonitorOut(), 1u);
    EXPECT_EQ(MidiMirror().GetItemMonitorOut(0), NoteOn(61, 5));
    EXPECT_TRUE(MidiMirror().GetReceiving());
    ExpectMirrorsAgree();

    // The map: to the engine, into the settings, and back as the reply.
    std::vector<CCmdItem> sent;
    // The hook keeps a reference to the local vector, so the pump must not run once the test body
    // has ended.
    m_pump->on_to_engine = [&sent](const CCmdMacro& macro) {
        const std::vector<CCmdItem> items = ItemsOf(macro);
        sent.insert(sent.end(), items.begin(), items.end());
    };
    CRecordingObserver observer;
    // Attached after the ports were set, so the only code expected later is the one for the map.
    slot.Attach(&observer);
    slot.SetMap("Generic");
    m_pump->Run();
    // The pump may carry other items in the same run, so the command is searched for, not expected
    // at a fixed place.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const CCmdItem& item) {
        return item.GetCommand() == C::SetMap && item.GetArgument1().GetString() == "Generic";
    }));
    EXPECT_EQ(Midi().GetItem(0)->GetMap(), "Generic");
    EXPECT_EQ(m_engine->GetOptions()->GetMidiDevice(0).GetMap(), "Generic");
    EXPECT_EQ(slot.GetMap(), "Generic");
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncMidiMaps});
    // The observer is local while the slot lives until TearDown, so it has to be detached here.
    slot.Detach(&observer);

    // The audio input: device 2 opens once the switch is on.
    AudioMirror().SetDevice(2);
    AudioMirror().SetEnabled(true);
    m_pump->Run();
    EXPECT_EQ(AudioMirror().GetDevice(), 2);
    EXPECT_TRUE(AudioMirror().GetEnabled());
    EXPECT_TRUE(Audio().IsOpen());
    // The mirror's values alone would not show that the library was reached; the fake's call
    // record must contain the opening of device 2.
    const std::vector<std::string> calls = CFakeAudioBackend::Snapshot().calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "open 2"), calls.end());
    ExpectMirrorsAgree();

    // Cleared monitors come back empty.
    MidiMirror().ClearMonitor();
    m_pump->Run();
    EXPECT_EQ(MidiMirror().GetCountMonitorIn(), 0u);
    EXPECT_EQ(MidiMirror().GetCountMonitorOut(), 0u);
    EXPECT_FALSE(m_root->CanUndo() && m_root->CanRedo());
}

// Every row both ends share is asked for by its code, answered once by the
// engine with its kind, and held by the mirror as the engine holds it.
TEST_F(PrxMidiEndToEnd, EveryRowIsAnsweredAndAgrees) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    // The engine gets values other than the starting ones, such as device 1 in place of -1, so
    // that a mirror still holding its defaults cannot pass as agreeing.
    Midi().SetReceiving();
    Audio().SetDevice(1);
    Midi().GetItem(1)->SetOutput("Fake Out 2");
    m_pump->Run();
    const CCmdItem manager(TCmdRecepient::MidiManager, C::Notify);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseMidiManager::MirrorTable(), manager,
                          static_cast<const CBaseMidiManager&>(Midi()),
                          static_cast<const CBaseMidiManager&>(MidiMirror()));
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CBaseMidiManager::MirrorTable(), manager);
    CCmdItem slot(TCmdRecepient::MidiDevice, C::Notify);
    // Index 1 addresses the second slot, the same one taken from both ends below and the one whose
    // output was set above.
    slot.SetIndex(1);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseMidiDevice::MirrorTable(), slot,
                          static_cast<const CBaseMidiDevice&>(*Midi().GetItem(1)),
                          static_cast<const CBaseMidiDevice&>(*MidiMirror().GetItemDevice(1u)));
    EXPECT_EQ(MidiMirror().GetItemDevice(1u)->GetOutput(), "Fake Out 2");
    const CCmdItem audio(TCmdRecepient::AudioInManager, C::Notify);
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseAudioInManager::MirrorTable(), audio,
                          static_cast<const CBaseAudioInManager&>(Audio()),
                          static_cast<const CBaseAudioInManager&>(AudioMirror()));
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CBaseAudioInManager::MirrorTable(), audio);
    EXPECT_EQ(AudioMirror().GetDevice(), 1);
    EXPECT_TRUE(MidiMirror().GetReceiving());
}

// The computer's own libraries; CI has no sound hardware.
TEST_F(PrxMidiEndToEnd, TheRealLibrariesWithoutSoundHardwareGiveEmptyListsAndTwoSlots) {
    // On Linux this folder appears when there are sound devices. The real lists would then depend
    // on the computer, so the test is skipped.
    if (fs::exists("/dev/snd")) {
        GTEST_SKIP() << "this computer has sound hardware";
    }
    // Must come before Start, which builds the engine whose managers open these libraries.
    CMidiBackend::SetFactory(nullptr);
    CAudioBackend::SetFactory(nullptr);
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(MidiMirror().GetCountInput(), 0u);
    EXPECT_EQ(MidiMirror().GetCountOutput(), 0u);
    // The slots exist whether or not there are ports to put in them.
    EXPECT_EQ(MidiMirror().GetCountDevice(), CBaseMidiManager::c_max_devices);
    EXPECT_EQ(AudioMirror().GetCount(), 0u);
    EXPECT_FALSE(AudioMirror().GetEnabled());
    // -1 stands for no device chosen.
    EXPECT_EQ(AudioMirror().GetDevice(), -1);
    ExpectMirrorsAgree();
}

} // namespace prx_midi_end_to_end_test
