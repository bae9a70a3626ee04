#include "engine/device/FirmwareManager.h"

#include "engine/core/Engine.h"

void CFirmwareManager::Send(const CCmdMacro& macro) {
    if (m_engine != nullptr) {
        m_engine->Send(macro);
    }
}

void CFirmwareManager::NotifyUpwards(const CCmdItem& item) {
    if (m_engine != nullptr) {
        m_engine->NotifyUpwards(item);
    }
}
