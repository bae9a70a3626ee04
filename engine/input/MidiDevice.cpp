#include "engine/input/MidiDevice.h"

#include "base/IpAddress.h"
#include "engine/core/Engine.h"
#include "engine/core/Options.h"
#include "engine/device/CoreManager.h"
#include "engine/input/MidiManager.h"

namespace {

// The library's buffers: input holds a cycle's burst, output sends at once
// and ignores time stamps.
constexpr int c_input_buffer = 32;
constexpr int c_output_buffer = 1;
constexpr int c_output_latency = 0;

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

const CMidiDevice::SSide CMidiDevice::c_input = {&CMidiDevice::m_input_stream, &CMidiDevice::m_input_device,
                                                 ncMidiInputs, true};
const CMidiDevice::SSide CMidiDevice::c_output = {&CMidiDevice::m_output_stream, &CMidiDevice::m_output_device,
                                                  ncMidiOutputs, false};

CMidiDevice::CMidiDevice(CMidiManager* manager, CEngine* engine, unsigned slot)
    : CEnginePart(manager, TCmdRecepient::MidiDevice), m_engine(engine), m_manager(manager),
      m_options(engine != nullptr ? engine->GetOptions() : nullptr), m_slot(slot) {
    if (m_options == nullptr) {
        return;
    }
    const CBaseMidiDevice stored = m_options->GetMidiDevice(slot);
    SetInput(stored.GetInput());
    SetOutput(stored.GetOutput());
    SetMap(stored.GetMap());
    m_storing = true;
}

CMidiDevice::~CMidiDevice() {
    Close(c_input);
    Close(c_output);
}

void CMidiDevice::Receive(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    for (const SSetRow& row : c_set_rows) {
        if (row.command == item.GetCommand()) {
            (this->*row.set)(item.GetArgument1().GetString());
            return;
        }
    }
}

void CMidiDevice::SetInput(const std::string& name) {
    if (name == GetInput()) {
        return;
    }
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
}

void CMidiDevice::Refresh() {
    m_input_device = Bind(GetInput());
    m_output_device = Bind(GetOutput());
}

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

void CMidiDevice::Close(const SSide& side) {
    this->*side.device = nullptr;
    CMidiBackend::TStream& stream = this->*side.stream;
    if (stream != nullptr) {
        m_manager->GetBackend().Close(stream);
        stream = nullptr;
    }
}

CCore* CMidiDevice::Bind(const std::string& name) const {
    CCoreManager* devices = m_manager->GetCoreManager();
    if (devices == nullptr || name.empty()) {
        return nullptr;
    }
    CIpAddress address;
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
    item.SetIndex(static_cast<int>(m_slot));
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
