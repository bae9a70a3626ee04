#include "engine/input/MidiManager.h"

#include "base/ActionTypes.h"
#include "engine/core/Engine.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManager.h"
#include "engine/input/MidiDevice.h"

#include <algorithm>
#include <cctype>

namespace {

// The manager's counts the mirror asks for.
struct SCountRow {
    TCmdCommand command;
    unsigned (*read)(const CMidiManager& manager);
};
constexpr SCountRow c_count_rows[] = {
    {TCmdCommand::GetCount, [](const CMidiManager& m) { return m.GetCountDevice(); }},
    {TCmdCommand::GetCountInput, [](const CMidiManager& m) { return static_cast<unsigned>(m.GetInputs().size()); }},
    {TCmdCommand::GetCountOutput, [](const CMidiManager& m) { return static_cast<unsigned>(m.GetOutputs().size()); }},
    {TCmdCommand::GetCountMap, [](const CMidiManager& m) { return m.GetCountMap(); }},
};

// Where each recipient kind of the manager's family goes.
struct SRouteRow {
    TCmdRecepient recipient;
    void (CMidiManager::*process)(const CCmdItem& item);
};

bool SameLettersAside(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

CMidiManager::CMidiManager(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::MidiManager), m_engine(engine), m_backend(CMidiBackend::Create()) {}

CMidiManager::~CMidiManager() {
    DeleteSlots();
    m_backend->Terminate();
}

void CMidiManager::Receive(const CCmdItem& item) {
    static constexpr SRouteRow c_routes[] = {
        {TCmdRecepient::MidiManager, &CMidiManager::Process},
        {TCmdRecepient::MidiDevice, &CMidiManager::ProcessSlot},
        {TCmdRecepient::MidiInput, &CMidiManager::ProcessInput},
        {TCmdRecepient::MidiOutput, &CMidiManager::ProcessOutput},
    };
    for (const SRouteRow& route : c_routes) {
        if (route.recipient == item.GetRecepient()) {
            (this->*route.process)(item);
            return;
        }
    }
}

void CMidiManager::SetManagers() {
    if (m_engine != nullptr) {
        m_action_manager = m_engine->GetActionManager();
        m_core_manager = m_engine->GetCoreManager();
    }
    Refresh();
}

void CMidiManager::ClearManagers() {
    DeleteSlots();
    m_action_manager = nullptr;
    m_core_manager = nullptr;
}

void CMidiManager::OnClock(float /*delta*/) {}

void CMidiManager::Refresh() {
    DeleteSlots();
    m_backend->Terminate();
    m_backend->Initialise();
    RefreshCores();
    Add();
    Add();
}

void CMidiManager::RefreshCores() {
    Enumerate(true, m_inputs, ncMidiInputs);
    Enumerate(false, m_outputs, ncMidiOutputs);
    for (const std::unique_ptr<CMidiDevice>& slot : m_slots) {
        slot->Refresh();
    }
}

CMidiDevice* CMidiManager::Add() {
    if (m_slots.size() >= c_max_devices) {
        return nullptr;
    }
    const auto slot = static_cast<unsigned>(m_slots.size());
    m_slots.push_back(std::make_unique<CMidiDevice>(this, m_engine, slot));
    Notify(ncList);
    return m_slots.back().get();
}

int CMidiManager::IndexOfInput(const std::string& name) {
    return IndexOf(name, true);
}

int CMidiManager::IndexOfOutput(const std::string& name) {
    return IndexOf(name, false);
}

CMidiDevice* CMidiManager::GetItem(unsigned slot) const {
    return slot < m_slots.size() ? m_slots[slot].get() : nullptr;
}

std::string CMidiManager::PortMidiTextToUTF8(const char* text) {
    std::string converted;
    if (text == nullptr) {
        return converted;
    }
    for (const char* at = text; *at != '\0'; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte < 0x80) {
            converted += static_cast<char>(byte);
        } else {
            converted += static_cast<char>(0xC0 | (byte >> 6));
            converted += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return converted;
}

void CMidiManager::FeedIncommingRawMidi(CCore* /*device*/, const unsigned char* bytes, unsigned int count) {
    // Only the latest calls: a long run must not grow without bound.
    if (m_fed_raw.size() >= c_fed_raw_kept) {
        m_fed_raw.erase(m_fed_raw.begin());
    }
    m_fed_raw.emplace_back(bytes, bytes + count);
}

void CMidiManager::Process(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::Refresh) {
        Refresh();
        return;
    }
    for (const SCountRow& row : c_count_rows) {
        if (row.command == item.GetCommand()) {
            CCmdItem reply(item);
            reply.SetArgument1(CArg(row.read(*this)));
            SendItem(reply);
            return;
        }
    }
}

void CMidiManager::ProcessInput(const CCmdItem& item) {
    AnswerName(m_inputs, item);
}

void CMidiManager::ProcessOutput(const CCmdItem& item) {
    AnswerName(m_outputs, item);
}

void CMidiManager::ProcessSlot(const CCmdItem& item) {
    const int index = item.GetIndex();
    if (index >= 0 && static_cast<unsigned>(index) < m_slots.size()) {
        m_slots[static_cast<unsigned>(index)]->Receive(item);
    }
}

void CMidiManager::AnswerName(const std::vector<std::string>& names, const CCmdItem& item) {
    const int index = item.GetIndex();
    if (index < 0 || static_cast<unsigned>(index) >= names.size()) {
        return;
    }
    CCmdItem reply(item);
    reply.SetArgument1(CArg(names[static_cast<unsigned>(index)]));
    SendItem(reply);
}

void CMidiManager::Enumerate(bool input, std::vector<std::string>& names, unsigned code) {
    m_scratch.clear();
    const int count = m_backend->CountDevices();
    for (int id = 0; id < count; ++id) {
        CMidiBackend::SPortInfo info;
        if (m_backend->GetDeviceInfo(id, info) && (input ? info.input : info.output)) {
            m_scratch.push_back(PortMidiTextToUTF8(info.name));
        }
    }
    const unsigned devices = m_core_manager != nullptr ? m_core_manager->GetCount() : 0;
    for (unsigned n = 0; n < devices; ++n) {
        const CCore* device = m_core_manager->GetItem(n);
        if (device != nullptr && (input ? device->SupportsSource(asMidi) : device->SupportsTask(attMidi))) {
            m_scratch.push_back(device->GetIp().GetV4());
        }
    }
    if (m_scratch != names) {
        names.swap(m_scratch);
        Notify(code);
    }
}

int CMidiManager::IndexOf(const std::string& name, bool input) {
    const int count = m_backend->CountDevices();
    for (int id = 0; id < count; ++id) {
        CMidiBackend::SPortInfo info;
        if (m_backend->GetDeviceInfo(id, info) && (input ? info.input : info.output) &&
            SameLettersAside(PortMidiTextToUTF8(info.name), name)) {
            return id;
        }
    }
    return -1;
}

void CMidiManager::DeleteSlots() {
    m_slots.clear();
}

void CMidiManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::MidiManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
