// The device manager's calls into other engine parts: the engine's queues,
// the universes, the action and MIDI managers, and the process-wide switch
// that keeps network threads shut in tests.
#include "engine/device/CoreManager.h"

#include "app/CmdMacro.h"
#include "base/Connection.h"
#include "base/NotifyCode.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"
#include "engine/device/Core.h"
#include "engine/device/CoreStorage.h"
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
    if (m_engine == nullptr) {
        return;
    }
    m_universes = m_engine->GetUniverseManager();
    m_actions = m_engine->GetActionManager();
    m_midi = m_engine->GetMidiManager();
}

void* CCoreManager::GetActionManagerHandle() const {
    return m_actions;
}

void CCoreManager::NotifyNewDevices(const std::vector<CCore*>& devices) {
    if (m_actions == nullptr) {
        return;
    }
    for (CCore* device : devices) {
        m_actions->NotifyNewIdentifer(device);
    }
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
    CUniverseManager* universes = m_engine != nullptr ? m_engine->GetUniverseManager() : nullptr;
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
    if (m_engine == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::CoreManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    m_engine->NotifyUpwards(item);
}

void CCoreManager::NotifyUpwards(const CCmdItem& item) {
    if (m_engine != nullptr) {
        m_engine->NotifyUpwards(item);
    }
}

void CCoreManager::Send(const CCmdMacro& macro) {
    if (m_engine != nullptr) {
        m_engine->Send(macro);
    }
}

void CCoreManager::ExitApplication() {
    if (m_engine != nullptr) {
        m_engine->ExitApplication();
    }
}
