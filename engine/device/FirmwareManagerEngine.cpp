#include "engine/device/FirmwareManager.h"

#include "engine/common/EngineRoot.h"
#include "engine/device/DeviceContext.h"

void CFirmwareManager::Send(const CCmdMacro& macro) {
    if (m_context->root != nullptr) {
        m_context->root->Send(macro);
    }
}

void CFirmwareManager::NotifyUpwards(const CCmdItem& item) {
    if (m_context->root != nullptr) {
        m_context->root->NotifyUpwards(item);
    }
}
