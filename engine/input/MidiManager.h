#pragma once

#include "app/EnginePart.h"
#include "app/VersionFile.h"
#include "base/ActionTypes.h"
#include "engine/input/BaseMidiManager.h"
#include "engine/input/MidiBackend.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CCore;
class CMidiCores;
class CMidiDevice;
class CMidiMap;
class CMidiMapLists;
class CMidiMessage;
struct SInputContext;

// Everything MIDI of the engine: the lists of the inputs and outputs (the
// MIDI library's ports, then the network devices that carry MIDI) and the
// two device slots that open them. The engine root creates, wires, clocks
// and routes recipients 67 to 71 to it. Engine thread only.
class CMidiManager : public CEnginePart, public CBaseMidiManager {
public:
    // Takes its backend from CMidiBackend::Create; the library is not used
    // before SetManagers. Refills "Factory" of the map folder from the
    // shipped maps when the folder is older than the program, then builds
    // the map library.
    explicit CMidiManager(const SInputContext& context);
    // Deletes the slots and the maps, then shuts the library down.
    ~CMidiManager() override;
    CMidiManager(const CMidiManager&) = delete;
    CMidiManager& operator=(const CMidiManager&) = delete;

    // 67 to the manager's own commands, 68 to the slot at the index, 69 and
    // 70 to the input and output lists, 71 to the map at the index; an index
    // outside its list is ignored.
    void Receive(const CCmdItem& item) override;
    // Links the map lists and the devices that carry MIDI, then rebuilds
    // ports and slots.
    void SetManagers();
    // Deletes the slots and drops both links.
    void ClearManagers();
    // Polls every slot, then counts the receiving indicator down.
    void OnClock(float delta);
    // While the indicator is on or a slot has input or maps to clock.
    bool NeedsClock() const;
    // Input arrived: the indicator stays on for c_receive_time from now.
    void SetReceiving();
    // Stamps a copy with the time of day, hands it to the slot `port` and
    // logs it; a port past the slots is ignored.
    void SendMidi(unsigned port, const CMidiMessage& message);
    // Newest first, at most c_max_monitor; each push and count change is
    // reported to the mirror.
    void AddToMonitorIn(const CMidiMessage& message);
    void AddToMonitorOut(const CMidiMessage& message);
    void ClearMonitor();
    // Deletes the slots, restarts the library so that it lists its ports
    // anew, enumerates and adds two slots from the settings.
    void Refresh();
    // Enumerates inputs and outputs, notifying each list that changed, and
    // binds every slot's devices anew. The device manager calls it whenever
    // its list changes.
    void RefreshCores();
    // The next slot, notified; nullptr once c_max_devices exist.
    CMidiDevice* Add();

    // The library's id of the first input (output) port whose name equals
    // `name` letter case aside; -1 for none. The library is asked each time.
    int IndexOfInput(const std::string& name);
    int IndexOfOutput(const std::string& name);

    CMidiBackend& GetBackend() { return *m_backend; }
    // The devices that carry MIDI; null while unwired.
    CMidiCores* GetCoreManager() const { return m_core_manager; }
    // Where the slots keep their maps' actionlists; null while unwired.
    CMidiMapLists* GetMapLists() const { return m_map_lists; }
    unsigned GetCountDevice() const { return static_cast<unsigned>(m_slots.size()); }
    // nullptr past the end.
    CMidiDevice* GetItem(unsigned slot) const;
    const std::vector<std::string>& GetInputs() const { return m_inputs; }
    const std::vector<std::string>& GetOutputs() const { return m_outputs; }
    // The maps the library holds, "None" first.
    unsigned GetCountMap() const { return static_cast<unsigned>(m_maps.size()); }
    // Null past the end.
    CMidiMap* GetItemMap(unsigned n) const;
    // The first map whose display label is `name` byte for byte; null for none.
    CMidiMap* GetItemMap(const std::string& name) const;
    // The map's place in the library; -1 when not listed.
    int IndexOf(const CMidiMap* map) const;
    // "Midimaps" under the application-data folder; empty without one.
    const std::filesystem::path& GetMapFolder() const { return m_map_folder; }

    // Empties "Factory" and copies the shipped maps into it; "User" is made
    // when missing. The version is recorded only after a complete copy.
    void CopyMapsToUserDirectory();
    // The library anew: "None", the maps of "User", then of "Factory",
    // sorted; 122 when any file was listed.
    void LoadMidiMaps();
    // Every "midimap" of the file's "show" / "midimaps" as one more entry; a
    // file that does not load is logged and adds nothing.
    void LoadFile(const std::filesystem::path& file, bool user);
    // Writes the map "Generic" as "generic.xml" in the working folder, in
    // one piece; nothing without map lists. False when nothing was written.
    bool GenerateGenericMapping();

    // A port name of the library, Latin-1, as UTF-8; nullptr gives "".
    static std::string PortMidiTextToUTF8(const char* text);

    // To the first slot whose input is the device's address; dropped when
    // none is.
    void FeedIncommingRawMidi(CCore* device, const unsigned char* bytes, unsigned int count);

    static constexpr float c_receive_time = 0.3f;

private:
    void Process(const CCmdItem& item);
    void ProcessInput(const CCmdItem& item);
    void ProcessOutput(const CCmdItem& item);
    void ProcessSlot(const CCmdItem& item);
    void ProcessMap(const CCmdItem& item);
    void DeleteMaps();
    void AddToMonitor(std::deque<CMidiMessage>& monitor, const CMidiMessage& message, TCmdCommand pushed,
                      TCmdCommand counted);
    void AnswerName(const std::vector<std::string>& names, const CCmdItem& item);
    // Ports of one direction, then the devices that serve it, into m_scratch;
    // replaces `names` and notifies `code` when they differ.
    void Enumerate(bool input, std::vector<std::string>& names, unsigned code);
    int IndexOf(const std::string& name, bool input);
    void DeleteSlots();
    void Notify(unsigned code);

    const SInputContext* m_context;
    CMidiMapLists* m_map_lists = nullptr;
    CMidiCores* m_core_manager = nullptr;
    std::unique_ptr<CMidiBackend> m_backend;
    std::vector<std::string> m_inputs;
    std::vector<std::string> m_outputs;
    std::vector<std::string> m_scratch;
    std::vector<std::unique_ptr<CMidiDevice>> m_slots;
    std::vector<std::unique_ptr<CMidiMap>> m_maps;
    std::filesystem::path m_map_folder;
    std::filesystem::path m_map_source;
    CVersionFile m_version_file;
    float m_receive_countdown = 0.0f;
};
