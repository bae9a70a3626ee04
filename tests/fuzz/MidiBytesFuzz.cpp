// MIDI from outside: arbitrary bytes reach the byte parser as a block a
// network device received, as events the MIDI library delivers and as the
// names of its ports. The manager of an engine without its thread takes
// them; one MIDI list of its action manager takes every event.
//
// Input: the first byte picks the road. 0: the rest is one device block from
// the device slot 0 is bound to, handed on as the device link does. 1: the
// rest are events of 4 bytes each, the status first, polled from the port
// slot 1 opened. 2: lines separated by '\n', each a port name of the fake,
// the last the name slot 1 asks for; slot 1 then opens its port again.

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"

#include "base/Device.h"

#include "tests/fuzz/FuzzEngine.h"
#include "tests/support/FakeMidiBackend.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const c_port = "Fake In";
const char* const c_device = "127.0.13.1";

CFuzzEngine* g_midi_engine = nullptr;
CCore* g_device = nullptr;

std::vector<CFakeMidiBackend::SPort> Ports() {
    return {{.name = c_port, .input = true}};
}

void FeedBlock(CMidiManager& midi, const uint8_t* data, size_t size) {
    midi.FeedIncommingRawMidi(g_device, data, static_cast<unsigned>(size));
}

void PollEvents(CMidiManager& midi, const uint8_t* data, size_t size) {
    std::vector<int32_t> events;
    for (size_t n = 0; n + 4 <= size; n += 4) {
        events.push_back(static_cast<int32_t>(data[n] | (data[n + 1] << 8) | (data[n + 2] << 16) |
                                              (static_cast<uint32_t>(data[n + 3]) << 24)));
    }
    CFakeMidiBackend::Script(0, events);
    midi.OnClock(0.025f);
}

void Names(CMidiManager& midi, const uint8_t* data, size_t size) {
    std::vector<std::string> lines(1);
    for (size_t n = 0; n < size; ++n) {
        if (data[n] == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += static_cast<char>(data[n]);
        }
    }
    std::vector<CFakeMidiBackend::SPort> ports;
    for (const std::string& line : lines) {
        ports.push_back({.name = line, .input = true, .output = true});
    }
    CMidiDevice& slot = *midi.GetItem(1);
    slot.SetInput("");
    CFakeMidiBackend::SetPorts(ports);
    midi.RefreshCores();
    slot.SetInput(lines.back());
    slot.SetOutput(lines.back());
    slot.SetInput("");
    slot.SetOutput("");
    CFakeMidiBackend::SetPorts(Ports());
    midi.RefreshCores();
    slot.SetInput(c_port);
}

CMidiAddress Address(TMidiMessageType type, int channel, unsigned char index) {
    CMidiAddress address;
    address.SetMessageType(type);
    address.SetChannel(channel);
    address.SetIndex(index);
    return address;
}

// One list whose actions take the seeds' messages, move the grand master and
// answer with MIDI through slot 1, which opens no output.
void AddMidiList(CActionManager& actions) {
    CActionlist* list = actions.Add(asMidi, -1, true);
    const CMidiAddress addresses[] = {Address(mtNoteOn, 0, 60), Address(mtControlChange, 0, 7),
                                      Address(mtProgramChange, 2, 0), Address(mtPitchWheel, 0, 0)};
    for (const CMidiAddress& address : addresses) {
        CActionTrigger trigger(address);
        trigger.SetFlank(afChange);
        CAction* action = list->Add(tstUnknown, -1, true);
        action->SetTrigger(trigger);
        CActionTask* task = action->Add(attDashboardMaster);
        task->SetFeature(atfeLevelPrimair);
        task->SetFunction(atfuControl);
        CActionTask* answer = action->Add(attMidi);
        answer->SetFunction(atfuControl);
        answer->SetParameter1(CArg(address));
        answer->SetIdentifier(CArg(1u));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzWithoutLeakChecksPerInput(argc, argv);
    FuzzPrepareProcess("midi_bytes");
    // The device's link talks to loopback only, at a port nobody listens on.
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    net.broadcast_address = CIpAddress::c_local_host;
    net.broadcast_port = 9;
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_port = 9;
    net.discovery_local_broadcasts = false;
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CFakeMidiBackend::Reset(Ports());
    g_midi_engine = new CFuzzEngine;
    CCoreManager& devices = *g_midi_engine->GetCoreManager();
    devices.QueueFoundDevice(CDevice{CIpAddress(std::string(c_device) + ":7000"), CVersion(1, 2, 3), "Vennix2"});
    while (devices.GetCount() == 0) {
        devices.OnClock(0.025f);
    }
    g_device = devices.GetCoreWithMidiCapabilities(CIpAddress(c_device));
    CMidiManager& midi = *g_midi_engine->GetMidiManager();
    midi.GetItem(0)->SetInput(c_device);
    midi.GetItem(1)->SetInput(c_port);
    if (g_device == nullptr || midi.GetItem(0)->GetInputDevice() != g_device ||
        midi.GetItem(1)->GetInputStream() == nullptr) {
        std::abort();
    }
    AddMidiList(*g_midi_engine->GetActionManager());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    static constexpr void (*c_roads[])(CMidiManager&, const uint8_t*, size_t) = {FeedBlock, PollEvents, Names};
    CMidiManager& midi = *g_midi_engine->GetMidiManager();
    c_roads[data[0] % std::size(c_roads)](midi, data + 1, size - 1);
    // Nothing of this input stays to be read by the next: the monitors are
    // emptied, the mirror's queue is drained and the fake forgets what was
    // asked of it. No logger is installed, so no log line is kept.
    midi.ClearMonitor();
    g_midi_engine->DrainToGui([](const CCmdMacro&) {});
    CFakeMidiBackend::Forget();
    return 0;
}
