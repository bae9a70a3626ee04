/*
 * Turns the MIDI that reaches one slot into action triggers, time code and beat pulses, and sends
 * the slot's outgoing messages. Input arrives by two paths, events polled from a local port and
 * byte blocks fed from a network device; channel messages from both meet in one parser, whose
 * completed messages go to the event sink and then the incoming monitor. A new port name runs
 * through Choose, which closes the old connection, saves, notifies and then opens or binds.
 * Backend, map lists and network devices are borrowed from the manager, which must outlive the
 * slot.
 */
#include "engine/input/MidiDevice.h"

#include "app/App.h"
#include "app/Logger.h"
#include "base/Clock.h"
#include "base/IpAddress.h"
#include "engine/common/EventSink.h"
#include "engine/common/Options.h"
#include "engine/fixture/BeatSynthesiser.h"
#include "engine/input/InputContext.h"
#include "engine/input/MidiCores.h"
#include "engine/input/MidiManager.h"
#include "engine/input/MidiMap.h"
#include "engine/input/MidiMapLists.h"

namespace {

// The library's buffers: input holds a cycle's burst, output sends at once
// and ignores time stamps.
constexpr int c_input_buffer = 32;
constexpr int c_output_buffer = 1;
constexpr int c_output_latency = 0;

constexpr TLogLevel c_log_midi_error = 1;
constexpr TLogLevel c_log_midi_trigger = 3;

constexpr unsigned char c_first_system = 0xF0;
constexpr unsigned char c_quarter_frame = 0xF1;
constexpr unsigned char c_clock = 0xF8;
constexpr unsigned char c_first_real_time = 0xF8;

bool IsStatus(unsigned char byte) {
    return (byte & 0x80) != 0;
}

// Program change and channel pressure carry their one data byte as value.
bool HasOneDataByte(unsigned type) {
    return type == mtProgramChange || type == mtChannelPressure;
}

// Takes byte n of a packed message, lowest first: of 0x00643C90, byte 0 is 0x90, byte 1 is 0x3C
// and byte 2 is 0x64.
unsigned char EventByte(int32_t message, unsigned n) {
    return static_cast<unsigned char>((static_cast<uint32_t>(message) >> (8 * n)) & 0xFF);
}

// The setters the mirror's set commands reach, so that a new name opens.
struct SSetRow {
    TCmdCommand command;
    void (CBaseMidiDevice::*set)(const std::string&);
};
constexpr SSetRow c_set_rows[] = {
    {TCmdCommand::SetInput, &CBaseMidiDevice::SetInput},
    {TCmdCommand::SetOutput, &CBaseMidiDevice::SetOutput},
    {TCmdCommand::SetMap, &CBaseMidiDevice::SetMap},
};

} // namespace

// Pointers to members let Choose and Close serve either side with one body; the flag selects the
// input or output calls.
const CMidiDevice::SSide CMidiDevice::c_input = {&CMidiDevice::m_input_stream, &CMidiDevice::m_input_device,
                                                 ncMidiInputs, true};
const CMidiDevice::SSide CMidiDevice::c_output = {&CMidiDevice::m_output_stream, &CMidiDevice::m_output_device,
                                                  ncMidiOutputs, false};

CMidiDevice::CMidiDevice(CMidiManager* manager, const SInputContext& context, unsigned slot)
    : CEnginePart(manager, TCmdRecepient::MidiDevice), m_manager(manager), m_action_manager(context.events),
      m_beat(context.beat), m_options(context.options), m_quarter_frame(context.timecode), m_slot(slot) {
    if (m_options == nullptr) {
        return;
    }
    const CBaseMidiDevice stored = m_options->GetMidiDevice(slot);
    // These are the full setters, so ports open here, and the manager's maps must already be
    // loaded for SetMap to find one.
    SetInput(stored.GetInput());
    SetOutput(stored.GetOutput());
    SetMap(stored.GetMap());
    m_storing = true;
}

// Needs the manager's map lists and backend still in place: the lists are cleared through the one,
// the streams closed through the other.
CMidiDevice::~CMidiDevice() {
    ClearMidimap();
    Close(c_input);
    Close(c_output);
}

void CMidiDevice::Receive(const CCmdItem& item) {
    CCmdItem reply;
    // Requests the mirror table can answer end here; the rest are matched against the set
    // commands, and a command in neither is ignored.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    for (const SSetRow& row : c_set_rows) {
        if (row.command != item.GetCommand()) {
            continue;
        }
        // Another kind of value may carry a text of its own (a label), which
        // is no port name.
        if (item.GetArgument1().GetType() != arString) {
            CApp::Log("MidiDevice",
                      "Slot " + std::to_string(m_slot + 1) + ": a name must be text, not " +
                          CArg::TypeToString(item.GetArgument1().GetType()) + "; refused",
                      c_log_midi_error);
            return;
        }
        (this->*row.set)(item.GetArgument1().GetString());
        return;
    }
}

void CMidiDevice::SetInput(const std::string& name) {
    if (name == GetInput()) {
        return;
    }
    // The base takes the name first, because Choose saves this object through Store.
    CBaseMidiDevice::SetInput(name);
    Choose(c_input, name);
}

void CMidiDevice::SetOutput(const std::string& name) {
    if (name == GetOutput()) {
        return;
    }
    CBaseMidiDevice::SetOutput(name);
    Choose(c_output, name);
}

void CMidiDevice::SetMap(const std::string& name) {
    if (name == GetMap()) {
        return;
    }
    CBaseMidiDevice::SetMap(name);
    Store();
    Notify(ncMidiMaps);
    if (const CMidiMap* map = m_manager->GetItemMap(name)) {
        map->CreateActions(this);
    }
}

CActionlist* CMidiDevice::AddMidimap(TActionSource source) {
    CMidiMapLists* lists = m_manager->GetMapLists();
    return lists != nullptr ? lists->Add(m_slot, source) : nullptr;
}

CActionlist* CMidiDevice::AddMidimap(TiXmlNode* element) {
    CMidiMapLists* lists = m_manager->GetMapLists();
    return lists != nullptr ? lists->Add(m_slot, element) : nullptr;
}

void CMidiDevice::ClearMidimap() {
    if (CMidiMapLists* lists = m_manager->GetMapLists()) {
        lists->Clear(m_slot);
    }
}

unsigned CMidiDevice::GetCountMidimap() const {
    const CMidiMapLists* lists = m_manager->GetMapLists();
    return lists != nullptr ? lists->GetCount(m_slot) : 0u;
}

CActionlist* CMidiDevice::GetItemMidimap(unsigned n) const {
    const CMidiMapLists* lists = m_manager->GetMapLists();
    return lists != nullptr ? lists->GetItem(m_slot, n) : nullptr;
}

void CMidiDevice::Refresh() {
    m_input_device = Bind(GetInput());
    m_output_device = Bind(GetOutput());
}

void CMidiDevice::OnClock(float delta) {
    // Polled first, so that messages of this step reach the lists before their clock advances.
    Poll();
    if (CMidiMapLists* lists = m_manager->GetMapLists()) {
        lists->OnClock(m_slot, delta);
    }
}

void CMidiDevice::Poll() {
    if (m_input_stream == nullptr) {
        return;
    }
    CMidiBackend& backend = m_manager->GetBackend();
    // 1 means data is waiting; 0 is an empty stream and a negative value an error, and both end
    // the poll.
    if (backend.Poll(m_input_stream) != 1) {
        return;
    }
    // Reads go on until one returns nothing: after 32 events and then 5, a third read returning 0
    // ends the loop. A negative error code ends it too.
    for (;;) {
        const int count = backend.Read(m_input_stream, m_events, c_read_events);
        if (count == CMidiBackend::c_buffer_overflow) {
            CApp::Log("MidiDevice", backend.GetErrorText(count), c_log_midi_error);
        }
        if (count <= 0) {
            return;
        }
        m_manager->SetReceiving();
        for (int n = 0; n < count; ++n) {
            Handle(m_events[n]);
        }
    }
}

void CMidiDevice::FeedIncommingMidi(const unsigned char* bytes, unsigned int count) {
    if (count == 0) {
        return;
    }
    m_manager->SetReceiving();
    const unsigned char first = bytes[0];
    // The first byte alone decides for the block. Below 0x80 it is a data byte that continues
    // under the status of an earlier block, so it belongs to the parser too: after 90 3C 64, a
    // block 3E 64 is a second Note On.
    if (first < c_first_system) {
        for (unsigned n = 0; n < count; ++n) {
            Parse(bytes[n]);
        }
    } else if (first == c_quarter_frame) {
        for (unsigned n = 0; n < count; ++n) {
            m_quarter_frame.Feed(bytes[n]);
        }
    } else if (first == c_clock) {
        Pulse();
    }
}

void CMidiDevice::SendMidi(const CMidiMessage& message) {
    const CMidiAddress& address = message.GetAddress();
    // Type in the high four bits, channel in the low four: type 9 on channel 2 gives 0x92.
    const auto status = static_cast<unsigned char>(((address.GetMessageType() << 4) | address.GetChannel()) & 0xFF);
    const unsigned char index = address.GetIndex();
    const unsigned char value = message.GetValueReal();
    if (m_output_stream != nullptr) {
        m_manager->AddToMonitorOut(message);
        // Packed as PortMidi expects, status lowest: 0x90, 0x3C and 0x64 become 0x00643C90, the
        // reverse of EventByte.
        const auto word = static_cast<int32_t>(status | (index << 8) | (value << 16));
        m_manager->GetBackend().WriteShort(m_output_stream, 0, word);
    } else if (m_output_device != nullptr) {
        m_manager->AddToMonitorOut(message);
        const unsigned char data[] = {status, index, value};
        if (CMidiCores* devices = m_manager->GetCoreManager()) {
            devices->SendMidi(*m_output_device, data, sizeof data);
        }
    }
}

void CMidiDevice::Handle(const CMidiBackend::SEvent& event) {
    const unsigned char status = EventByte(event.message, 0);
    // The middle pieces of a system exclusive message begin with a data
    // byte; parsed, they would complete messages under running status.
    if (!IsStatus(status)) {
        return;
    }
    if (status < c_first_system) {
        Parse(status);
        Parse(EventByte(event.message, 1));
        // The unused third byte must not reach the parser: after C0 05 the message is complete and
        // the parser waits for the next value, so a trailing 00 would complete a second program
        // change.
        if (!HasOneDataByte(status >> 4)) {
            Parse(EventByte(event.message, 2));
        }
    } else if (status == c_quarter_frame) {
        m_quarter_frame.Feed(status);
        m_quarter_frame.Feed(EventByte(event.message, 1));
    } else if (status == c_clock) {
        Pulse();
    }
}

// Real-time bytes may fall anywhere, even inside a channel message, and
// leave it as it was; other system bytes end running status.
void CMidiDevice::Parse(unsigned char byte) {
    if (byte >= c_first_real_time) {
        return;
    }
    if (byte >= c_first_system) {
        // Data bytes that follow, such as the body of a system exclusive message, are dropped
        // until the next channel status.
        m_state = psIdle;
        return;
    }
    if (IsStatus(byte)) {
        m_running.SetMessageType(static_cast<TMidiMessageType>(byte >> 4));
        m_running.SetChannel(byte & 0x0F);
        Rearm();
        return;
    }
    // From 90 3C 64, 3C becomes the index and 64 completes the message. Rearm then expects an
    // index again while m_running keeps type and channel, which is what makes running status work.
    // In psIdle a data byte matches neither branch and is dropped.
    if (m_state == psIndex) {
        m_running.SetIndex(byte);
        m_state = psValue;
    } else if (m_state == psValue) {
        Complete(byte);
        Rearm();
    }
}

void CMidiDevice::Rearm() {
    if (HasOneDataByte(m_running.GetMessageType())) {
        // These types skip psIndex, so an index left over from an earlier message is cleared here.
        m_running.SetIndex(0);
        m_state = psValue;
    } else {
        m_state = psIndex;
    }
}

void CMidiDevice::Complete(unsigned char value) {
    if (CApp::i_clock != nullptr) {
        m_message.SetTime(CApp::i_clock->GetTime());
    }
    m_message.SetAddress(m_running);
    m_message.SetValueReal(value);
    // Note Off travels as Note On at 0, so a key's two edges share one trigger.
    if (m_running.GetMessageType() == mtNoteOff) {
        // A copy is changed, not m_running: later data under the same running status must still be
        // seen as Note Off. 80 3C 40 goes on as Note On 3C with value 0.
        CMidiAddress address = m_running;
        address.SetMessageType(mtNoteOn);
        m_message.SetAddress(address);
        m_message.SetValueReal(0);
    }
    TriggerAction(m_message);
    m_manager->AddToMonitorIn(m_message);
}

void CMidiDevice::TriggerAction(const CMidiMessage& message) {
    // Composed only when kept: a block of many messages allocates nothing per message.
    if (CApp::i_logger && CApp::i_logger->GetLevel() >= c_log_midi_trigger) {
        CApp::Log("MidiDevice", "TriggerAction(" + message.GetAddress().GetLabelShort() + ")", c_log_midi_trigger);
    }
    if (m_action_manager == nullptr) {
        return;
    }
    // The float for the actions, the raw 7-bit value beside it for tasks
    // that pass MIDI on.
    CArg value(static_cast<unsigned>(message.GetValueReal()));
    value = static_cast<float>(message.GetValueUser()) / 255.0f;
    m_trigger = message.GetAddress();
    m_trigger.SetIdentifier(CArg(m_slot));
    m_trigger.SetFlank(afChange);
    m_action_manager->OnEvent(asMidi, m_trigger, value, 0);
    // With value 0x64 the second event is Down, with 0 it is Up, so a Note Off rewritten by
    // Complete gives the Up edge of the same address.
    m_trigger.SetFlank(message.GetValueReal() != 0 ? afDown : afUp);
    m_action_manager->OnEvent(asMidi, m_trigger, value, 0);
}

void CMidiDevice::Pulse() {
    if (m_beat != nullptr) {
        m_beat->OnMidiClock();
    }
}

// The old connection goes before the new name is looked up, and saving and notifying happen
// whether or not a port opens. A local port wins over a network device: Bind is asked when no port
// has that name.
void CMidiDevice::Choose(const SSide& side, const std::string& name) {
    Close(side);
    Store();
    Notify(side.code);
    CMidiBackend& backend = m_manager->GetBackend();
    const int id = side.input ? m_manager->IndexOfInput(name) : m_manager->IndexOfOutput(name);
    if (id < 0) {
        this->*side.device = Bind(name);
        return;
    }
    CMidiBackend::TStream stream = nullptr;
    const int result = side.input ? backend.OpenInput(stream, id, c_input_buffer)
                                  : backend.OpenOutput(stream, id, c_output_buffer, c_output_latency);
    // A port that will not open leaves this side silent, as an unplugged one.
    this->*side.stream = result == 0 ? stream : nullptr;
}

// Works through a reference to the member, so the stream is null afterwards and a second call does
// nothing. The device pointer is just dropped, as the slot does not own it.
void CMidiDevice::Close(const SSide& side) {
    this->*side.device = nullptr;
    CMidiBackend::TStream& stream = this->*side.stream;
    if (stream != nullptr) {
        m_manager->GetBackend().Close(stream);
        stream = nullptr;
    }
}

CCore* CMidiDevice::Bind(const std::string& name) const {
    const CMidiCores* devices = m_manager->GetCoreManager();
    if (devices == nullptr || name.empty()) {
        return nullptr;
    }
    CIpAddress address;
    // A name that does not parse as an address, such as that of an unplugged local port, binds
    // nothing.
    if (!address.Parse(name)) {
        return nullptr;
    }
    return devices->GetCoreWithMidiCapabilities(address);
}

void CMidiDevice::Store() {
    if (m_storing && m_options != nullptr) {
        m_options->SetMidiDevice(m_slot, *this);
    }
}

void CMidiDevice::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::MidiDevice, TCmdCommand::Notify);
    // The slot number in the index tells the receiver which slot the code is about.
    item.SetIndex(static_cast<int>(m_slot));
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
