// The device manager's calls into other engine parts: the root's queues,
// the universes, the event sink, the discovery listener and the MIDI
// manager, and the process-wide switch that keeps network threads shut in
// tests.
#include "engine/device/CoreManager.h"

#include "app/CmdMacro.h"
#include "base/Connection.h"
#include "base/NotifyCode.h"
#include "engine/common/EngineRoot.h"
#include "engine/device/Core.h"
#include "engine/device/CoreCommand.h"
#include "engine/device/CoreStorage.h"
#include "engine/device/DeviceContext.h"
#include "engine/device/DiscoveryListener.h"
#include "engine/device/Vennix1.h"
#include "engine/input/MidiManager.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/universe/UniverseManager.h"

#include <SDL.h>

void CCoreManager::StartDiscovery() {
    // One switch for every network thread: tests build engine roots by the
    // hundred and open discovery only where they point it at the simulator.
    if (m_thread == nullptr && CBaseUdpServer::i_servers_allowed.load()) {
        m_stop = false;
        m_thread = SDL_CreateThread(&CCoreManager::ThreadHandler, "CoreManagerThread", this);
    }
}

void CCoreManager::SetManagers() {
    if (m_context->root == nullptr) {
        return;
    }
    m_universes = m_context->universes;
    m_actions = m_context->events;
    m_discovery = m_context->discovery;
    m_midi = m_context->midi;
}

CEventSink* CCoreManager::GetActionManagerHandle() const {
    return m_actions;
}

void CCoreManager::NotifyNewDevices(const std::vector<CCore*>& devices) {
    if (m_discovery == nullptr) {
        return;
    }
    for (CCore* device : devices) {
        m_discovery->NotifyNewIdentifer(device);
    }
}

void CCoreManager::AppendMidiAddresses(bool input, std::vector<std::string>& names) const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (const std::shared_ptr<CCore>& device : m_devices) {
        if (input ? device->SupportsSource(asMidi) : device->SupportsTask(attMidi)) {
            names.push_back(device->GetIp().GetV4());
        }
    }
}

void CCoreManager::SendMidi(CCore& device, const unsigned char* bytes, unsigned count) {
    CCoreCommand command;
    command.type = dcSetMidiData;
    command.SetData(bytes, count);
    device.AddToOutgoingData(command);
}

std::string CCoreManager::GetMidiAddress(const CCore& device) const {
    return device.GetIp().GetV4();
}

void CCoreManager::ReportChangedList() {
    Notify(ncList);
    if (m_universes != nullptr) {
        m_universes->RefreshReferences();
    }
    if (m_midi != nullptr) {
        m_midi->RefreshCores();
    }
}

void CCoreManager::ReleaseReference(CCore* device) {
    // The manager's own engine, not the application's: engine tests have none.
    CUniverseManager* universes = m_context->universes;
    if (universes != nullptr) {
        universes->ReleaseReference(device);
    }
}

bool CCoreManager::StoreFrameOf(CCore* device, const std::vector<std::bitset<512>>& masks) {
    CVennix1* vennix = device->GetCoreType() == dtVennix1 ? dynamic_cast<CVennix1*>(device) : nullptr;
    CCoreStorage* storage = vennix == nullptr ? dynamic_cast<CCoreStorage*>(device) : nullptr;
    if (vennix == nullptr && storage == nullptr) {
        return true;
    }
    // Each output takes the mask of the universe linked to it, or none: a mask
    // never carries over from an earlier device.
    std::bitset<512> mask[CCoreStorage::c_outputs];
    const unsigned outputs = vennix != nullptr ? 2u : CCoreStorage::c_outputs;
    for (unsigned u = 0; u < outputs && m_universes != nullptr; ++u) {
        CConnection connection(device->GetIp());
        connection.SetUniverse(static_cast<uint16_t>(u));
        const int index = m_universes->IndexOf(connection);
        if (index >= 0 && static_cast<size_t>(index) < masks.size()) {
            mask[u] = masks[static_cast<size_t>(index)];
        }
    }
    unsigned remaining = 0;
    if (vennix != nullptr) {
        vennix->StoreFrame(mask[0], mask[1]);
        remaining = vennix->StoreBytesRemaining();
    } else {
        storage->StoreFrame(mask[0], mask[1], mask[2], mask[3]);
        remaining = storage->StoreBytesRemaining();
    }
    return remaining <= CBaseCore::GetRecordingSize(device->GetNrOfRecordings(), device->GetCoreType());
}

void CCoreManager::Notify(unsigned code) {
    if (m_context->root == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::CoreManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    m_context->root->NotifyUpwards(item);
}

void CCoreManager::NotifyUpwards(const CCmdItem& item) {
    if (m_context->root != nullptr) {
        m_context->root->NotifyUpwards(item);
    }
}

void CCoreManager::Send(const CCmdMacro& macro) {
    if (m_context->root != nullptr) {
        m_context->root->Send(macro);
    }
}

void CCoreManager::ExitApplication() {
    if (m_context->root != nullptr) {
        m_context->root->ExitApplication();
    }
}
