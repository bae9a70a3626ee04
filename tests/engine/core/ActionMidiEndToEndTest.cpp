// The MIDI task through the real engine thread: OSC messages from oscsend
// run actions whose MIDI tasks write to the fake port of slot 0 and send to
// a simulated Vennix2, found by discovery on loopback, through slot 1.

#include "DeviceSimulator.h"
#include "SimDiscovery.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineEndToEnd.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/CoreTestSupport.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/OscManager.h"
#include "support/FakeMidiBackend.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace action_midi_end_to_end_test {

CMidiAddress Address(TMidiMessageType type, unsigned char index) {
    CMidiAddress address;
    address.SetMessageType(type);
    address.SetIndex(index);
    return address;
}

CAction* AddAction(CActionlist* list, const std::string& text) {
    CAction* action = list->Add();
    CActionTrigger trigger(attString, afChange);
    trigger.SetValue(CArg(text));
    action->SetTrigger(trigger);
    return action;
}

void AddMidiTask(CAction* action, TActionTaskFunction function, const CMidiAddress& address, unsigned slot) {
    CActionTask* task = action->Add(attMidi);
    task->SetFunction(function);
    task->SetParameter1(CArg(address));
    task->SetIdentifier(CArg(slot));
}

// An OSC list: "/cc" sends its value as control change 7 through slots 0
// and 1, "/pad" lights the Launchpad pad of note 0 through slot 0; written
// by the engine's own code.
std::string ShowText() {
    CActionManager manager;
    CActionlist* osc = manager.Add(asOsc, -1, true);
    CAction* cc = AddAction(osc, "/cc");
    AddMidiTask(cc, atfuControl, Address(mtControlChange, 7), 0);
    AddMidiTask(cc, atfuControl, Address(mtControlChange, 7), 1);
    AddMidiTask(AddAction(osc, "/pad"), atfuControlLaunchpad, Address(mtNoteOn, 0), 0);
    return ShowWithActions(manager);
}

class ActionMidiEndToEnd : public CEngineEndToEnd {
protected:
    void SetUp() override {
        CEngineEndToEnd::SetUp();
        CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
        CFakeMidiBackend::Reset({{.name = "Fake Out", .output = true}});
        m_osc_port = FreeUdpPort();
        PointDiscoveryAt(m_responder.GetPort());
    }
    void TearDown() override {
        m_engine.reset();
        CFakeMidiBackend::Reset();
        CEngineEndToEnd::TearDown();
    }

    // Slot 0 writes to "Fake Out", slot 1 sends to the device at `device`.
    void WriteSettings(const std::string& device) {
        WriteOptions(FreeUdpPort(), m_osc_port,
                     "<midi><device index=\"0\" input=\"\" output=\"Fake Out\" map=\"\" /><device index=\"1\" "
                     "input=\"\" output=\"" +
                         device + "\" map=\"\" /></midi>");
        WriteShow(ShowText());
    }
    std::string Osc(const std::string& message) const {
        return "oscsend 127.0.0.1 " + std::to_string(m_osc_port) + " " + message;
    }
    static std::vector<int32_t> Written() {
        std::vector<int32_t> words;
        for (const CFakeMidiBackend::SWritten& written : CFakeMidiBackend::Written()) {
            words.push_back(written.message);
        }
        return words;
    }
    // The messages of the outgoing monitor's reports, as status, index, value.
    std::vector<std::vector<unsigned>> MonitoredOut() const {
        std::vector<std::vector<unsigned>> messages;
        for (const CCmdItem& item : m_gui.items) {
            if (item.GetRecepient() == TCmdRecepient::MidiManager && item.GetCommand() == TCmdCommand::ccMonitorOut) {
                const CMidiMessage message = item.GetArgument1();
                const CMidiAddress& address = message.GetAddress();
                messages.push_back({(static_cast<unsigned>(address.GetMessageType()) << 4) |
                                        static_cast<unsigned>(address.GetChannel()),
                                    address.GetIndex(), message.GetValueReal()});
            }
        }
        return messages;
    }

    CDeviceSimulator m_simulator;
    CSimDiscovery m_responder{m_simulator};
    uint16_t m_osc_port = 0;
};

TEST_F(ActionMidiEndToEnd, OscMessagesSendMidiToThePortAndToTheDevice) {
    if (std::system("command -v oscsend >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "oscsend is not installed";
    }
    CSimDevice* vennix = m_simulator.AddDevice(dtVennix2);
    ASSERT_NE(vennix, nullptr);
    WriteSettings(vennix->GetAddress().GetV4());

    // Discovery and the OSC input are the only network threads let run.
    CBaseUdpServer::i_servers_allowed = true;
    StartEngine();
    ASSERT_TRUE(WaitFor([this] {
        return std::any_of(m_gui.items.begin(), m_gui.items.end(),
                           [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; });
    }));
    m_engine->GetOscManager()->SetEnabled(true);
    for (unsigned i = 0; i < 2000 && m_engine->GetOscManager()->GetState() != udpRunning; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    CBaseUdpServer::i_servers_allowed = false;
    ASSERT_EQ(m_engine->GetOscManager()->GetState(), udpRunning);

    // Slot 1 sends once discovery has found the device: the message is sent
    // again until the device has it.
    ASSERT_TRUE(WaitFor([&] {
        if (CoreTestReceivedOf(*vennix, dcSetMidiData).empty()) {
            EXPECT_EQ(std::system(Osc("/cc f 1.0").c_str()), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return !CoreTestReceivedOf(*vennix, dcSetMidiData).empty();
    }));
    const std::vector<CSimReceived> received = CoreTestReceivedOf(*vennix, dcSetMidiData);
    const std::vector<uint8_t>& bytes = received.front().datagram.payload;
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xB0, 0x07, 0x7F}));
    ASSERT_TRUE(WaitFor([] { return !Written().empty(); }));
    const size_t changes = Written().size();
    EXPECT_EQ(Written(), std::vector<int32_t>(changes, 0x7F07B0));

    EXPECT_EQ(std::system(Osc("/pad T").c_str()), 0);
    ASSERT_TRUE(WaitFor([changes] { return Written().size() > changes; }));
    EXPECT_EQ(Written().back(), 0x0F0090);
    ASSERT_TRUE(WaitFor([this] {
        const std::vector<std::vector<unsigned>> out = MonitoredOut();
        return !out.empty() && out.back() == std::vector<unsigned>{0x90, 0, 15};
    }));
    // Every "/cc" before the pad, each through slot 0 and then slot 1 once
    // the device was bound.
    std::vector<std::vector<unsigned>> out = MonitoredOut();
    out.pop_back();
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out, std::vector<std::vector<unsigned>>(out.size(), {0xB0, 7, 127}));
}

} // namespace action_midi_end_to_end_test
