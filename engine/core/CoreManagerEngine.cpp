/*
 * The device manager's ties to the engine root: reports, macros and the exit request pass through
 * m_engine and are dropped when it is null. Clear deletes the devices even without an engine.
 */
#include "device/CoreManager.h"

#include "device/Core.h"
#include "engine/core/Engine.h"
#include "engine/network/UniverseManager.h"

void CCoreManager::Clear() {
    CUniverseManager* universes = m_engine != nullptr ? m_engine->GetUniverseManager() : nullptr;
    {
        // Held while the devices are released and deleted; the inner block ends it before Notify,
        // so the report goes out with the lock free.
        std::lock_guard<std::mutex> lock(m_lock);
        while (!m_devices.empty()) {
            std::unique_ptr<CCore> device = m_devices.Take(m_devices.size() - 1);
            // A universe must never keep a deleted device.
            if (universes != nullptr) {
                universes->ReleaseReference(device.get());
            }
            device.reset();
        }
    }
    Notify(ncList);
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
