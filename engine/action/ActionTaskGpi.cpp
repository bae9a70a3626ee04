/*
 * Makes the addressed device report its inputs again when an event arrives under the Refresh
 * feature; the event's value plays no part. Without a core manager, a device at the address or
 * support for the task on that device, the event does nothing.
 */
#include "engine/action/ActionTaskGpi.h"

#include "base/IpAddress.h"
#include "engine/action/ActionContext.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManager.h"

CActionTaskGpi::CActionTaskGpi(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attGpi), m_devices(context != nullptr ? context->core_manager : nullptr) {
    SetupParameters();
}

void CActionTaskGpi::OnEvent(const CArg& /*value*/, unsigned depth) {
    if (GetFeature() != atfeRefresh) {
        return;
    }
    CCore* device = m_devices != nullptr ? m_devices->GetItem(m_identifier.GetIp()) : nullptr;
    if (device != nullptr && device->SupportsTask(attGpi)) {
        device->RefreshGpi(depth);
    }
}

void CActionTaskGpi::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
