#include "engine/action/ActionTaskSerialPort.h"

#include "base/IpAddress.h"
#include "engine/action/ActionContext.h"
#include "engine/device/Bramble.h"
#include "engine/device/CoreManager.h"

CActionTaskSerialPort::CActionTaskSerialPort(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attSerial),
      m_devices(context != nullptr ? context->core_manager : nullptr) {
    SetupParameters();
}

void CActionTaskSerialPort::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {
    if (GetFeature() != atfeSend || GetFunction() != atfuSet) {
        return;
    }
    CCore* device = m_devices != nullptr ? m_devices->GetItem(m_identifier.GetIp()) : nullptr;
    if (device == nullptr || (device->GetCoreType() != dtBramble1 && device->GetCoreType() != dtBramble2)) {
        return;
    }
    if (auto* bramble = dynamic_cast<CBramble*>(device)) {
        bramble->SendSerialData(m_parameter1.GetString());
    }
}

void CActionTaskSerialPort::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(GetFeature() == atfeSend && GetFunction() == atfuSet ? arString : arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
