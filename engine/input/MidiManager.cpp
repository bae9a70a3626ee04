/*
 * Owns the MIDI slots, the library of MIDI maps, the lists of port names and the two monitors, and
 * routes commands and clock steps to them. Maps are loaded on construction; slots come with
 * SetManagers, which links the map lists and network devices and then refreshes. A refresh drops
 * the slots, restarts the backend, lists the ports and adds two slots, which open their stored
 * ports again. Slots reach back into the manager for backend, maps and map lists, so the
 * destructor and ClearManagers remove the slots first.
 */
#include "engine/input/MidiManager.h"

#include "app/App.h"
#include "base/ActionTypes.h"
#include "base/Clock.h"
#include "base/IpAddress.h"
#include "base/MidiMessage.h"
#include "base/Tvar.h"
#include "engine/common/EngineRoot.h"
#include "engine/input/InputContext.h"
#include "engine/input/MidiCores.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiMap.h"
#include "engine/input/MidiMapLists.h"
#include "engine/personality/PersXml.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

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
    {TCmdCommand::ccGetCountMonitorIn, [](const CMidiManager& m) { return m.GetCountMonitorIn(); }},
    {TCmdCommand::ccGetCountMonitorOut, [](const CMidiManager& m) { return m.GetCountMonitorOut(); }},
};

// The monitors the mirror reads, item by item.
struct SMonitorRow {
    TCmdCommand command;
    CMidiMessage (CBaseMidiManager::*read)(unsigned n) const;
};
constexpr SMonitorRow c_monitor_rows[] = {
    {TCmdCommand::ccGetMonitorIn, &CBaseMidiManager::GetItemMonitorIn},
    {TCmdCommand::ccGetMonitorOut, &CBaseMidiManager::GetItemMonitorOut},
};

constexpr TLogLevel c_log_midi_sent = 3;

// Where each recipient kind of the manager's family goes.
struct SRouteRow {
    TCmdRecepient recipient;
    void (CMidiManager::*process)(const CCmdItem& item);
};

namespace fs = std::filesystem;

const char* const c_midi_source = "MidiManager";

fs::path MapFolder() {
    const fs::path data = CApp::GetPathApplicationData();
    // An empty base must stay empty: joined with the name it would become a relative path in the
    // working directory, and the constructor tests for empty to mean no folder.
    return data.empty() ? fs::path() : data / "Midimaps";
}

fs::path MapSource() {
    const fs::path shared = CApp::GetPathResourcesShared();
    return shared.empty() ? fs::path() : shared / "midimaps";
}

bool SameLettersAside(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal here reads as many characters of b as a has. The
    // casts are needed since toupper is undefined for negative values. "Port A" equals "PORT a".
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

CMidiManager::CMidiManager(const SInputContext& context)
    : CEnginePart(context.root, TCmdRecepient::MidiManager), m_context(&context), m_backend(CMidiBackend::Create()),
      m_map_folder(MapFolder()), m_map_source(MapSource()), m_version_file(m_map_folder) {
    // Without a data folder there is nowhere to copy to.
    if (!m_map_folder.empty() && m_version_file.OutOfDate()) {
        CopyMapsToUserDirectory();
    }
    // Loaded before any slot exists, as a slot looks up its map by name while it is built.
    LoadMidiMaps();
}

CMidiManager::~CMidiManager() {
    // Slots go first: they close their streams through the backend, which must still be running
    // then.
    DeleteSlots();
    DeleteMaps();
    m_backend->Terminate();
}

void CMidiManager::DeleteMaps() {
    // Each map is deleted while still listed, so that its last report names
    // its place.
    while (!m_maps.empty()) {
        m_maps.back().get_deleter()(m_maps.back().get());
        // The object is already deleted; release empties the pointer so that pop_back does not
        // delete it again. A plain reset would clear the pointer before the destructor runs, and
        // IndexOf would then no longer find the map.
        static_cast<void>(m_maps.back().release());
        m_maps.pop_back();
    }
}

// Factory is removed and filled anew, so maps no longer shipped disappear; User is created when
// missing and its contents are left alone.
void CMidiManager::CopyMapsToUserDirectory() {
    if (m_map_folder.empty()) {
        return;
    }
    const fs::path factory = m_map_folder / "Factory";
    EnsureDataFolder(m_map_folder, c_midi_source);
    std::error_code error;
    fs::remove_all(factory, error);
    if (error) {
        CApp::Log(c_midi_source, "Failed to delete directory: " + factory.string(), 1);
    }
    const bool made = EnsureDataFolder(factory, c_midi_source);
    EnsureDataFolder(m_map_folder / "User", c_midi_source);
    CopyShippedFiles(m_map_source, factory, made, m_version_file, c_midi_source);
}

void CMidiManager::LoadMidiMaps() {
    CApp::Log(c_midi_source, "Loading maps from \"" + m_map_folder.string() + "\"", 1);
    DeleteMaps();
    // Index 0 holds "None", and the sort below starts after it to keep it there.
    auto none = std::make_unique<CMidiMap>(this, m_map_folder / "None", false);
    none->SetLabel("None");
    m_maps.push_back(std::move(none));
    bool listed = false;
    if (!m_map_folder.empty()) {
        // User files are read before Factory ones, and the stable sort keeps that order among maps
        // that compare equal.
        for (const auto& [sub, user] : {std::pair{"User", true}, std::pair{"Factory", false}}) {
            for (const fs::path& file : tvar::GetSortedFilenames(m_map_folder / sub, "*.xml")) {
                listed = true;
                LoadFile(file, user);
            }
        }
    }
    std::stable_sort(m_maps.begin() + 1, m_maps.end(),
                     [](const std::unique_ptr<CMidiMap>& a, const std::unique_ptr<CMidiMap>& b) { return *a < *b; });
    if (listed) {
        Notify(ncMidiMaps);
    }
    char text[48];
    // Less one for "None": a list of four entries reports 3 maps.
    std::snprintf(text, sizeof text, "%u maps loaded", static_cast<unsigned>(m_maps.size() - 1));
    CApp::Log(c_midi_source, text, 1);
}

// One file can add several maps, one per midimap element, all with the same path. A file that
// fails to load is logged and skipped; one without a show element adds nothing and is not logged.
void CMidiManager::LoadFile(const fs::path& file, bool user) {
    TiXmlDocument document;
    if (std::string reason; !CMidiMap::LoadLabels(file, document, reason)) {
        CApp::Log(c_midi_source, "Error loading file \"" + file.string() + "\", error = \"" + reason + "\"", 1);
        return;
    }
    TiXmlElement* show = document.FirstChildElement("show");
    if (show == nullptr) {
        return;
    }
    for (TiXmlElement* maps = show->FirstChildElement("midimaps"); maps != nullptr;
         maps = maps->NextSiblingElement("midimaps")) {
        for (TiXmlElement* element = maps->FirstChildElement("midimap"); element != nullptr;
             element = element->NextSiblingElement("midimap")) {
            auto map = std::make_unique<CMidiMap>(this, file, user);
            map->Load(element);
            m_maps.push_back(std::move(map));
        }
    }
}

CMidiMap* CMidiManager::GetItemMap(unsigned n) const {
    return n < m_maps.size() ? m_maps[n].get() : nullptr;
}

// Exact match on the label, letter case included; with equal labels the earlier entry wins. The
// manager keeps ownership, so the pointer lasts until the maps are deleted.
CMidiMap* CMidiManager::GetItemMap(const std::string& name) const {
    for (const std::unique_ptr<CMidiMap>& map : m_maps) {
        if (map->GetLabel() == name) {
            return map.get();
        }
    }
    return nullptr;
}

// The search compares addresses, so it also finds a map whose destructor is running while
// DeleteMaps still lists it. A map that is not listed gives -1.
int CMidiManager::IndexOf(const CMidiMap* map) const {
    for (size_t n = 0; n < m_maps.size(); ++n) {
        if (m_maps[n].get() == map) {
            return static_cast<int>(n);
        }
    }
    return -1;
}

bool CMidiManager::GenerateGenericMapping() {
    if (m_map_lists == nullptr) {
        return false;
    }
    TiXmlDocument document;
    // LinkEndChild hands ownership to the parent, so the raw new needs no delete: the document
    // frees the whole tree.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* show = new TiXmlElement("show");
    document.LinkEndChild(show);
    show->SetAttribute("application", CApp::ApplicationToString());
    const CVersion version = CApp::GetVersion();
    char text[48];
    std::snprintf(text, sizeof text, "%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
    show->SetAttribute("version", text);
    show->SetAttribute("revision", 1);
    auto* maps = new TiXmlElement("midimaps");
    show->LinkEndChild(maps);
    auto* map = new TiXmlElement("midimap");
    maps->LinkEndChild(map);
    map->SetAttribute("label", "Generic");
    m_map_lists->SaveGeneric(map);
    return WriteXmlFile(document, "generic.xml");
}

void CMidiManager::Receive(const CCmdItem& item) {
    static constexpr SRouteRow c_routes[] = {
        {TCmdRecepient::MidiManager, &CMidiManager::Process},
        {TCmdRecepient::MidiDevice, &CMidiManager::ProcessSlot},
        {TCmdRecepient::MidiInput, &CMidiManager::ProcessInput},
        {TCmdRecepient::MidiOutput, &CMidiManager::ProcessOutput},
        {TCmdRecepient::MidiMap, &CMidiManager::ProcessMap},
    };
    for (const SRouteRow& route : c_routes) {
        if (route.recipient == item.GetRecepient()) {
            (this->*route.process)(item);
            return;
        }
    }
}

void CMidiManager::SetManagers() {
    if (m_context->root != nullptr) {
        // The links are set before Refresh, because the slots it creates use them at once: the map
        // lists for their map, the network devices to bind an address.
        m_map_lists = m_context->midi_maps;
        m_core_manager = m_context->midi_cores;
    }
    Refresh();
}

void CMidiManager::ClearManagers() {
    // A slot's destructor clears its lists through m_map_lists, so the slots go while the link is
    // still set.
    DeleteSlots();
    m_map_lists = nullptr;
    m_core_manager = nullptr;
}

void CMidiManager::OnClock(float delta) {
    for (const std::unique_ptr<CMidiDevice>& slot : m_slots) {
        slot->OnClock(delta);
    }
    if (m_receive_countdown <= 0.0f) {
        return;
    }
    // A message polled in this step has just set the countdown to its full length, and delta is
    // already taken off it here. When the time has run out the flag drops with one notice.
    m_receive_countdown -= delta;
    if (m_receive_countdown <= 0.0f) {
        m_receiving = false;
        Notify(ncMidiReceiving);
    }
}

bool CMidiManager::NeedsClock() const {
    return m_receive_countdown > 0.0f ||
           std::any_of(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot->NeedsClock(); });
}

// Restarts the countdown at each call, but notifies at the change from idle to receiving, so a
// stream of MIDI does not flood the receivers.
void CMidiManager::SetReceiving() {
    m_receive_countdown = c_receive_time;
    if (!m_receiving) {
        m_receiving = true;
        Notify(ncMidiReceiving);
    }
}

void CMidiManager::SendMidi(unsigned port, const CMidiMessage& message) {
    if (port >= m_slots.size()) {
        return;
    }
    CMidiMessage stamped = message;
    if (CApp::i_clock != nullptr) {
        stamped.SetTime(CApp::i_clock->GetTime());
    }
    m_slots[port]->SendMidi(stamped);
    char value[8];
    std::snprintf(value, sizeof value, "0x%02X", static_cast<unsigned>(stamped.GetValueReal()));
    CApp::Log("MidiManager", stamped.GetAddress().GetLabel() + " : " + value, c_log_midi_sent);
}

void CMidiManager::AddToMonitorIn(const CMidiMessage& message) {
    AddToMonitor(m_monitor_in, message, TCmdCommand::ccMonitorIn, TCmdCommand::ccGetCountMonitorIn);
}

void CMidiManager::AddToMonitorOut(const CMidiMessage& message) {
    AddToMonitor(m_monitor_out, message, TCmdCommand::ccMonitorOut, TCmdCommand::ccGetCountMonitorOut);
}

void CMidiManager::ClearMonitor() {
    m_monitor_in.clear();
    m_monitor_out.clear();
    UpdateProxy(TCmdCommand::ccGetCountMonitorIn, CArg(0u));
    UpdateProxy(TCmdCommand::ccGetCountMonitorOut, CArg(0u));
}

// The newest message goes to the front and, past the limit, the oldest falls off the back. With a
// full monitor one comes and one goes, the size is as before and no count is sent; with room left
// the size grows by one and the new count goes out.
void CMidiManager::AddToMonitor(std::deque<CMidiMessage>& monitor, const CMidiMessage& message, TCmdCommand pushed,
                                TCmdCommand counted) {
    const std::size_t count = monitor.size();
    monitor.push_front(message);
    UpdateProxy(pushed, CArg(message));
    if (monitor.size() > c_max_monitor) {
        monitor.pop_back();
    }
    if (monitor.size() != count) {
        UpdateProxy(counted, CArg(static_cast<unsigned>(monitor.size())));
    }
}

// The streams must be closed before the library stops, and PortMidi builds its device list when it
// starts, so the restart is what finds ports plugged in since. The new slots read their stored
// names from the options again.
void CMidiManager::Refresh() {
    DeleteSlots();
    m_backend->Terminate();
    m_backend->Initialise();
    RefreshCores();
    Add();
    Add();
}

// Leaves the backend and the open streams alone, which suits a change in the network devices.
// Called from Refresh, it finds no slots yet.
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
    // The size before the push is the new slot's number, which also picks its stored settings.
    const auto slot = static_cast<unsigned>(m_slots.size());
    m_slots.push_back(std::make_unique<CMidiDevice>(this, *m_context, slot));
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

// Treats each byte as a Latin-1 character. From 0x80 up it becomes two bytes: 0xE9 gives 0xC0 | 3
// = 0xC3 and 0x80 | 0x29 = 0xA9. Null gives an empty string.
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

void CMidiManager::FeedIncommingRawMidi(CCore* device, const unsigned char* bytes, unsigned int count) {
    if (device == nullptr || bytes == nullptr || count == 0) {
        return;
    }
    if (m_core_manager == nullptr) {
        return;
    }
    // The bytes go to the first slot whose input name equals the device's address, and to no
    // other; without such a slot they are dropped.
    const std::string address = m_core_manager->GetMidiAddress(*device);
    for (const std::unique_ptr<CMidiDevice>& slot : m_slots) {
        if (slot->GetInput() == address) {
            slot->FeedIncommingMidi(bytes, count);
            return;
        }
    }
}

void CMidiManager::Process(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::Refresh) {
        Refresh();
        return;
    }
    if (item.GetCommand() == TCmdCommand::ccClearMonitor) {
        ClearMonitor();
        return;
    }
    if (item.GetCommand() == TCmdCommand::GetReceiving) {
        // The reply starts as a copy of the request, so the asker gets its own command and index
        // back; argument 1 takes the answer.
        CCmdItem reply(item);
        reply.SetArgument1(CArg(GetReceiving()));
        SendItem(reply);
        return;
    }
    for (const SMonitorRow& row : c_monitor_rows) {
        if (row.command == item.GetCommand()) {
            // A negative index reads past the end: an empty message.
            const int index = item.GetIndex();
            CCmdItem reply(item);
            reply.SetArgument1(CArg((this->*row.read)(index < 0 ? c_max_monitor : static_cast<unsigned>(index))));
            SendItem(reply);
            return;
        }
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

void CMidiManager::ProcessMap(const CCmdItem& item) {
    const int index = item.GetIndex();
    if (index >= 0 && static_cast<unsigned>(index) < m_maps.size()) {
        m_maps[static_cast<unsigned>(index)]->Receive(item);
    }
}

// An index outside the list gets no reply at all.
void CMidiManager::AnswerName(const std::vector<std::string>& names, const CCmdItem& item) {
    const int index = item.GetIndex();
    if (index < 0 || static_cast<unsigned>(index) >= names.size()) {
        return;
    }
    CCmdItem reply(item);
    reply.SetArgument1(CArg(names[static_cast<unsigned>(index)]));
    SendItem(reply);
}

// Local ports come first, then the network addresses. Positions are not library ids: if id 0 is an
// output and id 1 an input, the input list begins with id 1.
void CMidiManager::Enumerate(bool input, std::vector<std::string>& names, unsigned code) {
    m_scratch.clear();
    const int count = m_backend->CountDevices();
    for (int id = 0; id < count; ++id) {
        CMidiBackend::SPortInfo info;
        if (m_backend->GetDeviceInfo(id, info) && (input ? info.input : info.output)) {
            m_scratch.push_back(PortMidiTextToUTF8(info.name));
        }
    }
    if (m_core_manager != nullptr) {
        m_core_manager->AppendMidiAddresses(input, m_scratch);
    }
    // The notice goes out when the list differs; the swap leaves the old list in m_scratch, which
    // the next call clears.
    if (m_scratch != names) {
        names.swap(m_scratch);
        Notify(code);
    }
}

// Searches the library by id, as positions in m_inputs and m_outputs skip ports of the other
// direction. Names are converted as in Enumerate, so a listed name can match; of two ports with
// the same name the lower id wins. Network addresses are not searched here, and -1 sends Choose on
// to Bind.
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
