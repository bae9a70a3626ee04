// The device list of the device manager: its engine cycle, the silence
// check, creation of found devices, queries and command routing.
#include "engine/device/CoreManager.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/DateAndTime.h"
#include "engine/device/Bramble.h"
#include "engine/device/BrambleTester.h"
#include "engine/device/Core.h"
#include "engine/device/CoreStorage.h"
#include "engine/device/Dorrit.h"
#include "engine/device/Ombra.h"
#include "engine/device/OmbraTester.h"
#include "engine/device/PennantPi.h"
#include "engine/device/Posset.h"
#include "engine/device/Quillon.h"
#include "engine/device/Trellis.h"
#include "engine/device/TrellisTester.h"
#include "engine/device/Vennix1.h"
#include "engine/device/Vennix2.h"
#include "engine/device/Vennix3.h"
#include "engine/device/VennixTester.h"
#include "engine/device/Welkin.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The index levels a mirror's command fills with the device's address,
// first octet first; a position alone can meet another device once the
// list has changed under the command.
constexpr unsigned c_core_manager_address_octets = 4;
constexpr int c_core_manager_octet_max = 255;

// The address an item names in those levels; false when they are not all
// set, as in the mirrors' get-requests.
bool CoreManagerAddressed(const CCmdItem& item, CIpAddress& address) {
    const int levels[c_core_manager_address_octets] = {item.GetIndexSubSub(), item.GetIndexSubSubSub(),
                                                       item.GetIndexSubSubSubSub(), item.GetIndexSubSubSubSubSub()};
    uint32_t ip = 0;
    for (const int octet : levels) {
        if (octet < 0 || octet > c_core_manager_octet_max) {
            return false;
        }
        ip = (ip << 8) | static_cast<uint32_t>(octet);
    }
    address.SetIp(ip);
    return true;
}

using TCoreManagerMaker = std::unique_ptr<CCore> (*)(CCoreManager*, CEventSink*, const CIpAddress&, TCoreType);

template <class T>
std::unique_ptr<CCore> CoreManagerMake(CCoreManager* m, CEventSink* a, const CIpAddress& ip, TCoreType) {
    return std::make_unique<T>(m, a, ip);
}

template <class T>
std::unique_ptr<CCore> CoreManagerMakeTyped(CCoreManager* m, CEventSink* a, const CIpAddress& ip, TCoreType type) {
    return std::make_unique<T>(m, a, ip, type);
}

// One row per accepted device-type text of the identify reply.
struct SCoreManagerKind {
    std::string_view text;
    TCoreType type;
    TCoreManagerMaker make;
};

// clang-format off
constexpr SCoreManagerKind c_core_manager_kinds[] = {
    {"Vennix", dtVennix1, &CoreManagerMake<CVennix1>},
    {"Vennix1", dtVennix1, &CoreManagerMake<CVennix1>},
    {"Corble", dtVennix1, &CoreManagerMake<CVennix1>},
    {"Corble 1", dtVennix1, &CoreManagerMake<CVennix1>},
    {"Bramble", dtBramble1, &CoreManagerMakeTyped<CBramble>},
    {"Bramble1", dtBramble1, &CoreManagerMakeTyped<CBramble>},
    {"Nestra", dtBramble1, &CoreManagerMakeTyped<CBramble>},
    {"Nestra 1", dtBramble1, &CoreManagerMakeTyped<CBramble>},
    {"Quillon", dtQuillon, &CoreManagerMakeTyped<CQuillon>},
    {"Quillon1", dtQuillon, &CoreManagerMakeTyped<CQuillon>},
    {"Brindle", dtQuillon, &CoreManagerMakeTyped<CQuillon>},
    {"Tamberline", dtQuillon, &CoreManagerMakeTyped<CQuillon>},
    {"Harlo6", dtQuillon, &CoreManagerMakeTyped<CQuillon>},
    {"Dorrit", dtDorrit, &CoreManagerMake<CDorrit>},
    {"Posset", dtSkarn1, &CoreManagerMakeTyped<CPosset>},
    {"Skarn-1", dtSkarn1, &CoreManagerMakeTyped<CPosset>},
    {"Glaive1", dtSkarn1, &CoreManagerMakeTyped<CPosset>},
    {"Glaive-1", dtSkarn1, &CoreManagerMakeTyped<CPosset>},
    {"Skarn-2", dtSkarn2, &CoreManagerMakeTyped<CPosset>},
    {"Glaive2", dtSkarn2, &CoreManagerMakeTyped<CPosset>},
    {"Glaive-2", dtSkarn2, &CoreManagerMakeTyped<CPosset>},
    {"Trellis", dtTrellis, &CoreManagerMake<CTrellis>},
    {"Vennix2", dtVennix2, &CoreManagerMake<CVennix2>},
    {"CORBLE 2", dtVennix2, &CoreManagerMake<CVennix2>},
    {"Welkin", dtWelkin, &CoreManagerMake<CWelkin>},
    {"Bramble2", dtBramble2, &CoreManagerMakeTyped<CBramble>},
    {"Bramble2Tester", dtBramble2Tester, &CoreManagerMake<CBrambleTester>},
    {"TrellisTester", dtTrellisTester, &CoreManagerMake<CTrellisTester>},
    {"Vennix2Tester", dtVennix2Tester, &CoreManagerMake<CVennixTester>},
    {"PennantPi", dtPennantTouch, &CoreManagerMake<CPennantPi>},
    {"Vennix3", dtVennix3, &CoreManagerMake<CVennix3>},
    {"Quillon2", dtQuillon2, &CoreManagerMakeTyped<CQuillon>},
    {"Ombra", dtOmbra, &CoreManagerMake<COmbra>},
    {"OmbraTester", dtOmbraTester, &CoreManagerMake<COmbraTester>},
};
// clang-format on

const SCoreManagerKind* CoreManagerFindKind(const std::string& text) {
    for (const SCoreManagerKind& kind : c_core_manager_kinds) {
        if (kind.text == text) {
            return &kind;
        }
    }
    return nullptr;
}

constexpr int64_t c_core_manager_day_ms = 24LL * 3600 * 1000;

// Milliseconds from `earlier` to `later` on the process clock's time of day;
// a time stamp from before midnight is compared correctly after it.
int64_t CoreManagerElapsedMs(const CTime& earlier, const CTime& later) {
    int64_t elapsed = later.GetMilisecondsLapsed(earlier);
    if (elapsed < 0) {
        elapsed += c_core_manager_day_ms;
    }
    return elapsed;
}

// The recording operations of type 0 belong to CVennix1, the others' to
// CCoreStorage; an object of another class (a bare device object) has none.
CVennix1* CoreManagerVennix1(CCore* device) {
    return device->GetCoreType() == dtVennix1 ? dynamic_cast<CVennix1*>(device) : nullptr;
}

CCoreStorage* CoreManagerStorage(CCore* device) {
    return device->GetCoreType() != dtVennix1 ? dynamic_cast<CCoreStorage*>(device) : nullptr;
}

bool CoreManagerSameAddressAndPort(const CCore& device, const CIpAddress& address) {
    return device.GetIp() == address;
}

} // namespace

CCoreManager::CCoreManager(const SDeviceContext& context) : m_context(&context) {
    LoadUnusualSuspects();
    GenerateBroadcastIpAddresses();
    StartDiscovery();
}

CCoreManager::~CCoreManager() {
    StopDiscovery();
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Every link is told first, so that their last waits run side by side.
    for (const std::shared_ptr<CCore>& device : m_devices) {
        device->RequestStopLink();
    }
    while (!m_devices.empty()) {
        m_devices.pop_back();
    }
    Reap(true);
}

void CCoreManager::ClearManagers() {
    m_universes = nullptr;
    m_actions = nullptr;
    m_discovery = nullptr;
    m_midi = nullptr;
}

void CCoreManager::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::CoreManager) {
        Process(item);
        return;
    }
    if (item.GetRecepient() != TCmdRecepient::Core || item.GetIndex() < 0) {
        return;
    }
    // The lock is released before the call: the device may report upwards.
    CCore* device = GetItem(static_cast<unsigned>(item.GetIndex()));
    if (device == nullptr) {
        return;
    }
    CIpAddress addressed;
    if (CoreManagerAddressed(item, addressed) && !CIpAddress::EqualsIgnoringPort(addressed, device->GetIp())) {
        CApp::Log("CoreManager",
                  "Refused " + CmdCommandToString(item.GetCommand()) + " (" +
                      std::to_string(static_cast<int>(item.GetCommand())) + ") for device " +
                      std::to_string(item.GetIndex()) + ": sent to " + addressed.GetV4() + ", the device there is " +
                      device->GetIp().GetV4(),
                  1);
        return;
    }
    device->Receive(item);
}

void CCoreManager::Process(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount: {
        CCmdItem reply = item;
        reply.ClearArguments();
        reply.SetArgument1(CArg(GetCount()));
        CCmdMacro macro;
        macro.Add(reply);
        Send(macro);
        break;
    }
    case TCmdCommand::Clear:
        Clear();
        break;
    default:
        break;
    }
}

void CCoreManager::OnClock(float delta) {
    for (const std::shared_ptr<CCore>& device : m_devices) {
        device->OnClock(delta);
    }
    bool dropped = false;
    m_clock_accumulator += delta;
    if (m_clock_accumulator > 1.0f) {
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            dropped = DropSilentDevices();
        }
        m_clock_accumulator -= 1.0f;
    }
    bool added = false;
    if (m_found_waiting.exchange(false)) {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        added = AddOnlyNewlyFoundDevices(m_found);
        if (added) {
            SortDevices();
        }
    }
    if (added || dropped) {
        ReportChangedList();
    }
    if (!m_retired.empty()) {
        Reap(false);
    }
}

bool CCoreManager::DropSilentDevices() {
    CDateAndTime now;
    const bool clock = CApp::ReadClock(now);
    bool dropped = false;
    for (size_t i = m_devices.size(); i-- > 0;) {
        CCore& device = *m_devices[i];
        const bool silent = clock && CoreManagerElapsedMs(device.GetTimeStamp(), now.GetTime()) >
                                         static_cast<int64_t>(i_timeout * 1000.0f);
        if (!silent && !device.IsFirmwareUpgraded()) {
            continue;
        }
        const CVersion firmware = device.GetVersionFirmware();
        char version[32];
        std::snprintf(version, sizeof version, "%u.%u", firmware.GetMajor(), firmware.GetMinor());
        CApp::Log("CoreManager",
                  "Removing " + CCore::TypeToString(device.GetCoreType()) + " at " + device.GetIp().GetV4() +
                      " with firmware " + version,
                  2);
        Retire(i);
        dropped = true;
    }
    return dropped;
}

void CCoreManager::Retire(size_t index) {
    std::shared_ptr<CCore> device = std::move(m_devices[index]);
    m_devices.erase(m_devices.begin() + static_cast<std::ptrdiff_t>(index));
    // A universe must never keep a device that is about to go.
    ReleaseReference(device.get());
    device->RequestStopLink();
    m_retired.push_back(std::move(device));
}

void CCoreManager::Reap(bool wait) {
    for (size_t i = m_retired.size(); i-- > 0;) {
        const std::shared_ptr<CCore>& device = m_retired[i];
        // Another thread still reading it keeps it; a link thread still in its
        // last wait is not waited for here.
        if (wait || (device.use_count() == 1 && device->IsLinkEnded())) {
            m_retired.erase(m_retired.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void CCoreManager::SortDevices() {
    std::stable_sort(m_devices.begin(), m_devices.end(),
                     [](const std::shared_ptr<CCore>& a, const std::shared_ptr<CCore>& b) { return *a < *b; });
}

unsigned CCoreManager::GetCount() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return static_cast<unsigned>(m_devices.size());
}

CCore* CCoreManager::GetItem(unsigned index) const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return index < m_devices.size() ? m_devices[index].get() : nullptr;
}

CCore* CCoreManager::GetItem(const CIpAddress& address) const {
    return GetShared(address).get();
}

CUniverseDevice* CCoreManager::FindUniverseDevice(const CIpAddress& address) const {
    return GetItem(address);
}

std::shared_ptr<CCore> CCoreManager::GetShared(const CIpAddress& address) const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (const std::shared_ptr<CCore>& device : m_devices) {
        if (CIpAddress::EqualsIgnoringPort(device->GetIp(), address)) {
            return device;
        }
    }
    return nullptr;
}

CCore* CCoreManager::GetCoreWithMidiCapabilities(const CIpAddress& address) const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (const std::shared_ptr<CCore>& device : m_devices) {
        const TCoreType type = device->GetCoreType();
        const bool midi = type == dtVennix1 || type == dtVennix2 || type == dtVennix3 || type == dtWelkin;
        if (midi && CIpAddress::EqualsIgnoringPort(device->GetIp(), address)) {
            return device.get();
        }
    }
    return nullptr;
}

bool CCoreManager::Exists(const CIpAddress& address) const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return std::any_of(m_devices.begin(), m_devices.end(), [&](const std::shared_ptr<CCore>& device) {
        return CoreManagerSameAddressAndPort(*device, address);
    });
}

int CCoreManager::IndexOf(const CCore* device) const {
    for (size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].get() == device) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CCoreManager::IndexOf(const CIpAddress& address) const {
    for (size_t i = 0; i < m_devices.size(); ++i) {
        if (CoreManagerSameAddressAndPort(*m_devices[i], address)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CCoreManager::Add(std::unique_ptr<CCore> device) {
    if (device == nullptr) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto place = std::upper_bound(m_devices.begin(), m_devices.end(), device.get(),
                                        [](const CCore* a, const std::shared_ptr<CCore>& b) { return *a < *b; });
    m_devices.insert(place, std::shared_ptr<CCore>(std::move(device)));
}

void CCoreManager::Clear() {
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        while (!m_devices.empty()) {
            Retire(m_devices.size() - 1);
        }
    }
    ReportChangedList();
}

void CCoreManager::QueueFoundDevice(const CDevice& device) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_found.push(device);
    m_found_waiting = true;
}

bool CCoreManager::AddOnlyNewlyFoundDevices(std::queue<CDevice>& found) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::vector<CCore*> created;
    CDateAndTime now;
    CApp::ReadClock(now);
    while (!found.empty()) {
        const CDevice entry = std::move(found.front());
        found.pop();
        const auto known = std::find_if(m_devices.begin(), m_devices.end(), [&](const std::shared_ptr<CCore>& d) {
            return CoreManagerSameAddressAndPort(*d, entry.address);
        });
        if (known != m_devices.end()) {
            (*known)->SetTimeStamp(now.GetTime());
            continue;
        }
        std::unique_ptr<CCore> device = CreateDevice(entry.type, this, GetActionManagerHandle(), entry.address);
        if (device == nullptr) {
            continue;
        }
        char version[32];
        std::snprintf(version, sizeof version, "%u.%02u", entry.version.GetMajor(), entry.version.GetMinor());
        CApp::Log("CoreManager", "Adding " + entry.type + " at " + entry.address.GetV4() + " with firmware " + version,
                  2);
        device->SetTimeStamp(now.GetTime());
        device->SetManagers(*m_context);
        created.push_back(device.get());
        m_devices.push_back(std::shared_ptr<CCore>(std::move(device)));
    }
    NotifyNewDevices(created);
    return !created.empty();
}

std::unique_ptr<CCore> CCoreManager::CreateDevice(const std::string& type, CCoreManager* manager,
                                                  CEventSink* actionManager, const CIpAddress& address) {
    const SCoreManagerKind* kind = CoreManagerFindKind(type);
    return kind != nullptr ? kind->make(manager, actionManager, address, kind->type) : nullptr;
}

bool CCoreManager::IsKnownType(const std::string& type) {
    return CoreManagerFindKind(type) != nullptr;
}

bool CCoreManager::IsSweepDue(const CTime& last, const CTime& now) {
    return CoreManagerElapsedMs(last, now) > c_sweep_period_ms;
}

unsigned CCoreManager::SweepWaitMs(const CTime& last, const CTime& now) {
    const int64_t left = c_sweep_period_ms + 1 - CoreManagerElapsedMs(last, now);
    return static_cast<unsigned>(std::clamp<int64_t>(left, 1, c_sweep_period_ms + 1));
}

// --- Recording pass-through --------------------------------------------------

bool CCoreManager::StoreSupportedType(TCoreType type) {
    return type == dtVennix1 || type == dtTrellis || type == dtVennix2 || type == dtVennix3;
}

std::vector<CCore*> CCoreManager::GetRecordingDevices() const {
    std::vector<CCore*> recording;
    for (const std::shared_ptr<CCore>& device : m_devices) {
        if (device->MyMaster() && StoreSupportedType(device->GetCoreType())) {
            recording.push_back(device.get());
        }
    }
    return recording;
}

unsigned CCoreManager::GetMaximumTrackIndex() const {
    bool any = false;
    unsigned fewest = 0;
    for (const std::shared_ptr<CCore>& device : m_devices) {
        if (!device->MyMaster()) {
            continue;
        }
        fewest = any ? std::min(fewest, device->GetNrOfRecordings()) : device->GetNrOfRecordings();
        any = true;
    }
    return fewest;
}

void CCoreManager::StoreStart(unsigned index) {
    for (CCore* device : GetRecordingDevices()) {
        if (CVennix1* vennix = CoreManagerVennix1(device)) {
            vennix->StoreStart(index);
        } else if (CCoreStorage* storage = CoreManagerStorage(device)) {
            storage->StoreStart(index);
        }
    }
}

bool CCoreManager::StoreFrame(const std::vector<std::bitset<512>>& masks) {
    // Once per sample of a recording: no list is built.
    for (const std::shared_ptr<CCore>& device : m_devices) {
        if (device->MyMaster() && StoreSupportedType(device->GetCoreType()) && !StoreFrameOf(device.get(), masks)) {
            return false;
        }
    }
    return true;
}

void CCoreManager::StoreFinish() {
    for (CCore* device : GetRecordingDevices()) {
        if (CVennix1* vennix = CoreManagerVennix1(device)) {
            vennix->StoreFinish();
        } else if (CCoreStorage* storage = CoreManagerStorage(device)) {
            storage->StoreFinish();
        }
    }
}

void CCoreManager::StorePrepareSend(int index, const std::string& label, bool flag, unsigned count) {
    for (CCore* device : GetRecordingDevices()) {
        if (CVennix1* vennix = CoreManagerVennix1(device)) {
            vennix->StorePrepareSend(index, label, flag, count);
        } else if (CCoreStorage* storage = CoreManagerStorage(device)) {
            storage->StorePrepareSend(index, label, flag, count);
        }
    }
}

void CCoreManager::StoreSend() {
    for (CCore* device : GetRecordingDevices()) {
        if (CVennix1* vennix = CoreManagerVennix1(device)) {
            vennix->StoreSend();
        } else if (CCoreStorage* storage = CoreManagerStorage(device)) {
            storage->StoreSend(false);
        }
    }
}

unsigned CCoreManager::StoreBytesRemaining() const {
    unsigned most = 0;
    for (CCore* device : GetRecordingDevices()) {
        if (const CVennix1* vennix = CoreManagerVennix1(device)) {
            most = std::max(most, vennix->StoreBytesRemaining());
        } else if (const CCoreStorage* storage = CoreManagerStorage(device)) {
            most = std::max(most, storage->StoreBytesRemaining());
        }
    }
    return most;
}

void CCoreManager::DumpCue(unsigned index) {
    for (CCore* device : GetRecordingDevices()) {
        if (CVennix1* vennix = CoreManagerVennix1(device)) {
            vennix->DumpCue(index);
        } else if (CCoreStorage* storage = CoreManagerStorage(device); storage && device->GetNrOfRecordings() > index) {
            storage->StoreCueDump(index);
        }
    }
}
