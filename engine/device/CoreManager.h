#pragma once

#include "base/Device.h"
#include "base/IpAddress.h"
#include "base/Time.h"
#include "engine/device/CoreTypes.h"
#include "engine/input/MidiCores.h"
#include "engine/universe/UniverseDevices.h"

#include <atomic>
#include <bitset>
#include <filesystem>
#include <memory>
#include <mutex>
#include <queue>
#include <set>
#include <string>
#include <vector>

class CCmdItem;
class CCmdMacro;
class CCore;
class CDiscoveryListener;
class CEventSink;
class CMidiManager;
class CUniverseManager;
struct SDeviceContext;
struct SDL_Thread;
struct _UDPsocket;

// The engine's manager of the maker's network devices: one device object
// per device found on the network, kept sorted by address, ticked once per
// engine cycle and dropped after 20 seconds of silence. A thread of its own
// ("CoreManagerThread") sends the identify request every 3 seconds and
// queues the replies; the engine thread turns them into device objects.
//
// Ownership: the list holds shared pointers. The engine thread alone changes
// the list; a thread other than the engine thread keeps a device alive by
// taking it with GetShared. A dropped device is taken out of the list at
// once, told to end its link, and deleted on a later cycle once its link
// thread has ended and no other thread holds it, so that neither the link
// threads' waits nor a reader ever hold up or meet a deleted object.
//
// The MIDI slots reach the devices that carry MIDI through CMidiCores.
class CCoreManager : public CUniverseDevices, public CMidiCores {
public:
    // Seconds of silence after which a device is dropped.
    static constexpr float i_timeout = 20.0f;
    // Largest identify reply read whole.
    static constexpr unsigned c_reply_size = 2048;
    // Milliseconds between two identify sweeps; between them the thread
    // sleeps until a reply, the next sweep or a stop.
    static constexpr int64_t c_sweep_period_ms = 3000;
    static constexpr const char* c_identify = "orvel_identify";
    static constexpr const char* c_suspects_file = "suspects.txt";

    // Reads the suspects, builds the broadcast list, then starts discovery
    // (unless the process keeps its network servers shut, as tests do).
    explicit CCoreManager(const SDeviceContext& context);
    // Ends discovery, then deletes every device, the last one first; nothing
    // is reported.
    ~CCoreManager();
    CCoreManager(const CCoreManager&) = delete;
    CCoreManager& operator=(const CCoreManager&) = delete;

    // The universe and MIDI managers, the event sink and the discovery
    // listener from the context.
    void SetManagers();
    void ClearManagers();
    // Recipient CoreManager goes to Process; recipient Core to the device at
    // index 0 of the item, when there is one. An item whose index levels 2
    // to 5 name another address than that device's is refused and logged:
    // the list is sorted by address and drops silent devices, so a position
    // alone may have come to mean another device.
    void Receive(const CCmdItem& item);
    // 1 GetCount is answered with the number of devices; 12 Clear clears.
    void Process(const CCmdItem& item);
    // Ticks every device; once a second drops silent and upgraded devices;
    // then creates the devices discovery found. A changed list is reported.
    void OnClock(float delta);

    // --- Queries (any thread, under the device-list lock) --------------------

    unsigned GetCount() const;
    // A device returned is valid on the engine thread until it next drops or
    // clears devices; other threads use GetShared.
    CCore* GetItem(unsigned index) const;
    // The first device whose IPv4 address equals the given one; the port is
    // not compared.
    CCore* GetItem(const CIpAddress& address) const;
    // The same for the universes; engine thread.
    CUniverseDevice* FindUniverseDevice(const CIpAddress& address) const override;
    // GetItem by address for threads other than the engine thread: the
    // device stays alive while the pointer is held.
    std::shared_ptr<CCore> GetShared(const CIpAddress& address) const;
    // GetItem by address among the types that host MIDI ports (Vennix1,
    // Vennix2, Welkin, Vennix3).
    CCore* GetCoreWithMidiCapabilities(const CIpAddress& address) const override;
    // Under the device-list lock.
    void AppendMidiAddresses(bool input, std::vector<std::string>& names) const override;
    // As a dcSetMidiData command.
    void SendMidi(CCore& device, const unsigned char* bytes, unsigned count) override;
    std::string GetMidiAddress(const CCore& device) const override;
    // Same IPv4 address and same port.
    bool Exists(const CIpAddress& address) const;

    // Engine thread only, no lock.
    int IndexOf(const CCore* device) const;
    // Same IPv4 address and same port.
    int IndexOf(const CIpAddress& address) const;

    // Takes over a device object and keeps the list sorted by address,
    // devices of equal address in the order they came. Reports nothing.
    void Add(std::unique_ptr<CCore> device);
    // Universes let go of every device, then the devices leave the list, the
    // last one first; reports the changed list (code 3) and refreshes the
    // MIDI manager's devices.
    void Clear();

    // --- Reports ---------------------------------------------------------------

    // Notify, NotifyUpwards, Send, ExitApplication, ReleaseReference and
    // everything else that reaches other engine parts are defined in
    // CoreManagerEngine.cpp.
    void Notify(unsigned code);
    // The devices' reports and answers on their way to the GUI; nothing
    // without an engine root.
    void NotifyUpwards(const CCmdItem& item);
    void Send(const CCmdMacro& macro);
    // A transfer that was to end the program has ended.
    void ExitApplication();
    // Every universe lets go of the device.
    void ReleaseReference(CCore* device);

    // --- Recording pass-through (engine thread, no lock) ----------------------

    static bool StoreSupportedType(TCoreType type);
    // The fewest recordings among the devices this computer masters; 0 when none.
    unsigned GetMaximumTrackIndex() const;
    void StoreStart(unsigned index);
    // One frame for every recording device; false as soon as one device's
    // recording is full. `masks` holds one mask per show universe.
    bool StoreFrame(const std::vector<std::bitset<512>>& masks);
    void StoreFinish();
    void StorePrepareSend(int index, const std::string& label, bool flag, unsigned count);
    void StoreSend();
    unsigned StoreBytesRemaining() const;
    void DumpCue(unsigned index);

    // --- Discovery ---------------------------------------------------------------

    static int ThreadHandler(void* manager);
    // The discovery loop of "CoreManagerThread".
    void Execute();
    // One sweep: the broadcast addresses, the suspects, the core targets.
    void Refresh(_UDPsocket*& socket);
    void RefreshToUnusualSuspects(_UDPsocket*& socket);
    void RefreshToCoreTargets(_UDPsocket*& socket);
    // Whether a sweep is due: more than 3 seconds of the process clock since
    // the last one, midnight included.
    static bool IsSweepDue(const CTime& last, const CTime& now);
    // Milliseconds to wait from `now` until the sweep after the one at
    // `last` is due: 1 to c_sweep_period_ms + 1.
    static unsigned SweepWaitMs(const CTime& last, const CTime& now);

    // Reads one reply; true when it names a device of a known type with a
    // usable address and port. The device is not queued.
    static bool ParseReply(const std::string& reply, CDevice& device);
    // Discovery thread: queues the device of one reply that came from
    // `sender`. A reply is taken only when its address is the sender's own,
    // so that no host can point the program's commands elsewhere. True when
    // it was queued.
    bool Interpret(const std::string& reply, const CIpAddress& sender);

    // Reads "suspects.txt" of the application-data folder into the suspects.
    void LoadUnusualSuspects();
    // The valid lines of a suspects file, in file order; none when the file
    // is missing or unreadable. Lines end at a line feed only.
    static std::vector<CIpAddress> ReadSuspects(const std::filesystem::path& file);
    // The identify destinations of the device network settings, then the
    // directed broadcast of every local address when the settings ask for
    // them, each once; logged.
    void GenerateBroadcastIpAddresses();
    const std::vector<CIpAddress>& GetBroadcastIpAddresses() const { return m_broadcasts; }
    const std::vector<CIpAddress>& GetSuspects() const { return m_suspects; }

    void AddCoreTarget(const CIpAddress& address);
    void RemoveCoreTarget(const CIpAddress& address);

    // Engine thread, under the device-list lock: refreshes the time stamp of
    // every known device in the queue and creates the new ones, logging
    // each. True when a device object was created.
    bool AddOnlyNewlyFoundDevices(std::queue<CDevice>& found);
    // Discovery's queue, for tests and benchmarks that stand in for it.
    void QueueFoundDevice(const CDevice& device);

    // The device object for a reply's device-type text, or null for a text
    // no device type has (the match is exact).
    static std::unique_ptr<CCore> CreateDevice(const std::string& type, CCoreManager* manager, CEventSink* events,
                                               const CIpAddress& address);
    static bool IsKnownType(const std::string& type);

    // Devices taken out of the list but not yet deleted.
    unsigned GetRetiredCount() const { return static_cast<unsigned>(m_retired.size()); }

private:
    using TDeviceList = std::vector<std::shared_ptr<CCore>>;

    // Starts the discovery thread when the process allows network servers.
    void StartDiscovery();
    void StopDiscovery();
    void SendIdentify(_UDPsocket*& socket, const CIpAddress& destination);
    // Under the device-list lock: drops silent and upgraded devices.
    bool DropSilentDevices();
    // Takes the device at `index` out of the list; universes let go of it and
    // its link is told to end.
    void Retire(size_t index);
    // Deletes the retired devices nobody uses any more.
    void Reap(bool wait);
    void SortDevices();
    // Code 3, the universes' references and the MIDI manager's devices.
    void ReportChangedList();
    // The discovery listener's NotifyNewIdentifer for each, in creation order.
    void NotifyNewDevices(const std::vector<CCore*>& devices);
    // Where the devices made now raise their events.
    CEventSink* GetActionManagerHandle() const;
    bool StoreFrameOf(CCore* device, const std::vector<std::bitset<512>>& masks);
    std::vector<CCore*> GetRecordingDevices() const;

    const SDeviceContext* m_context;
    CUniverseManager* m_universes = nullptr;
    CEventSink* m_actions = nullptr;
    CDiscoveryListener* m_discovery = nullptr;
    CMidiManager* m_midi = nullptr;

    // Guards the device list and the found-device queue. Recursive: the
    // action manager, told of new devices under it, may query the list.
    mutable std::recursive_mutex m_lock;
    TDeviceList m_devices;
    std::queue<CDevice> m_found;
    // Set with the queue filled: the engine cycle looks at the queue, under
    // the lock, only when something was found.
    std::atomic<bool> m_found_waiting{false};
    // Engine thread only.
    TDeviceList m_retired;
    float m_clock_accumulator = 0.0f;

    mutable std::mutex m_target_lock;
    std::set<CIpAddress> m_core_targets;
    // Built before the thread starts, read-only afterwards.
    std::vector<CIpAddress> m_suspects;
    std::vector<CIpAddress> m_broadcasts;
    uint16_t m_discovery_port = 0;
    SDL_Thread* m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    // The discovery socket's own port once it is open, else 0: a stop sends
    // it one datagram on loopback to end the thread's wait.
    std::atomic<uint16_t> m_wake_port{0};
};
