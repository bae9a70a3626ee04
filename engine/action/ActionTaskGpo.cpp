/*
 * Switches the outputs of a Bramble on events and ends pulses from the clock. OnEvent finds the
 * device and hands port work to OnPort, which for a pulse also stores its length in m_pulse;
 * OnClock counts those entries down and switches the port off when one runs out. As the device is
 * looked up anew on both paths, a running timer stands still while no Bramble is found and goes on
 * once one is.
 */
#include "engine/action/ActionTaskGpo.h"

#include "base/IpAddress.h"
#include "base/Time.h"
#include "engine/action/ActionContext.h"
#include "engine/device/Bramble.h"
#include "engine/device/CoreManager.h"

#include <algorithm>

namespace {

// The widest port index the device's command field holds.
constexpr unsigned c_gpo_port_field_max = 0xFFFF;

} // namespace

CActionTaskGpo::CActionTaskGpo(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attGpo), m_devices(context != nullptr ? context->core_manager : nullptr) {
    // A negative entry means idle. Zero would count as a pulse that has just run out, and the
    // first clock would switch all eight ports off.
    m_pulse.fill(-1.0f);
    SetupParameters();
}

CBramble* CActionTaskGpo::Device() const {
    CCore* device = m_devices != nullptr ? m_devices->GetItem(m_identifier.GetIp()) : nullptr;
    // The type is checked before the cast, so callers get either a real Bramble or null and need
    // no type test of their own.
    if (device == nullptr || (device->GetCoreType() != dtBramble1 && device->GetCoreType() != dtBramble2)) {
        return nullptr;
    }
    return dynamic_cast<CBramble*>(device);
}

void CActionTaskGpo::OnEvent(const CArg& value, unsigned /*depth*/) {
    CBramble* device = Device();
    if (device == nullptr) {
        return;
    }
    if (GetFeature() == atfePort) {
        OnPort(*device, value);
    } else if (GetFeature() == atfeBinary && GetFunction() == atfuSet) {
        device->SetGpoBinary(m_parameter1.GetString());
    } else if (GetFeature() == atfeBinary && GetFunction() == atfuControl) {
        device->SetGpoBinary(value.GetString());
    }
}

// Parameter 1 of 1 gives index 0 and 65536 gives 0xFFFF, the last that fits; 65537 gives 0x10000,
// which cut to 16 bits would be port 0, so it is refused.
void CActionTaskGpo::OnPort(CBramble& device, const CArg& value) {
    // Ports count from 1; 0 wraps to a port no device has, as it always did.
    const unsigned port = m_parameter1.GetUnsigned() - 1u;
    // A wider index would wrap onto a real output.
    if (port > c_gpo_port_field_max && port != ~0u) {
        return;
    }
    // A float counts as on from 0.5 upwards, so a fader at 0.49 is off; other types use their own
    // bool conversion. The two control functions alone read this state.
    const bool state = value.GetType() == arFloat ? static_cast<float>(value) >= 0.5f : static_cast<bool>(value);
    switch (GetFunction()) {
    case atfuSet:
        device.SetGpoPort(port, static_cast<bool>(m_parameter2));
        break;
    case atfuToggle:
        device.ToggleGpoPort(port);
        break;
    case atfuControl:
        device.SetGpoPort(port, state);
        break;
    case atfuInvertedControl:
        device.SetGpoPort(port, !state);
        break;
    case atfuPulse:
        device.SetGpoPort(port, true);
        // Timers exist for the first eight ports; this test keeps a larger index, the wrapped 0
        // included, out of the array.
        if (port < c_ports) {
            // A negative time counts as none: the port must still go off.
            m_pulse[port] = std::max(0.0f, static_cast<float>(m_parameter2.GetTime().CastToDouble()));
        }
        break;
    default:
        break;
    }
}

void CActionTaskGpo::OnClock(float seconds) {
    CBramble* device = Device();
    if (device == nullptr) {
        return;
    }
    for (unsigned port = 0; port < c_ports; ++port) {
        if (m_pulse[port] < 0.0f) {
            continue;
        }
        // A pulse of 0.05 s with clocks of 0.02 s goes to 0.03, 0.01 and then -0.01, so the port
        // goes off at the third clock and the negative rest marks the timer idle again.
        m_pulse[port] -= seconds;
        if (m_pulse[port] <= 0.0f) {
            device->SetGpoPort(port, false);
        }
    }
}

void CActionTaskGpo::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    const TActionTaskFunction function = GetFunction();
    if (GetFeature() == atfePort) {
        static_cast<void>(parameter1.SetType(arUnsigned));
        static_cast<void>(parameter2.SetType(function == atfuSet     ? arBool
                                             : function == atfuPulse ? arTime
                                                                     : arUnknown));
        return;
    }
    static_cast<void>(parameter1.SetType(GetFeature() == atfeBinary && function == atfuSet ? arString : arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
