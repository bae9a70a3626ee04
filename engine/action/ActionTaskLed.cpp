/*
 * Lights one LED on a Quillon or Dorrit. OnEvent finds the device, turns parameter 1 into a
 * zero-based index, lets Intensity reduce parameter 2 or the event to a brightness and calls the
 * setter of the device's own class.
 */
#include "engine/action/ActionTaskLed.h"

#include "base/CueTypes.h"
#include "base/IpAddress.h"
#include "engine/action/ActionContext.h"
#include "engine/device/CoreManager.h"
#include "engine/device/Dorrit.h"
#include "engine/device/Quillon.h"

#include <cstdint>

namespace {

// Paused and releasing share one level, and stopped stays dimly lit at 0.2, so a stopped playback
// can be told from a state not listed here, which is dark.
float PlayStateIntensity(unsigned state) {
    switch (state) {
    case psPlaying:
        return 1.0f;
    case psPaused:
    case psReleasing:
        return 0.6f;
    case psStopped:
        return 0.2f;
    default:
        return 0.0f;
    }
}

} // namespace

CActionTaskLed::CActionTaskLed(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attLed), m_devices(context != nullptr ? context->core_manager : nullptr) {
    SetupParameters();
}

float CActionTaskLed::Intensity(const CArg& value) {
    switch (value.GetType()) {
    case arPlayState:
        return PlayStateIntensity(value.GetUnsigned());
    case arBool:
        return static_cast<bool>(value) ? 1.0f : 0.0f;
    case arUnsigned:
        // The factor is 1/255, so 255 gives full brightness and 128 about 0.5. Nothing is clamped
        // here: an Unsigned above 255 gives more than 1.
        return static_cast<float>(value.GetUnsigned()) * 0.003921569f;
    default:
        return static_cast<float>(value);
    }
}

void CActionTaskLed::OnEvent(const CArg& value, unsigned /*depth*/) {
    CCore* device = m_devices != nullptr ? m_devices->GetItem(m_identifier.GetIp()) : nullptr;
    if (device == nullptr) {
        return;
    }
    // The device's LED field is a byte: a wider index would wrap onto
    // another LED.
    const unsigned index = m_parameter1.GetUnsigned() - 1u;
    // Parameter 0 has wrapped to the largest unsigned by now, so this one test refuses it along
    // with 257 and above; 256 gives index 255, the last that fits.
    if (index > UINT8_MAX) {
        return;
    }
    const auto led = static_cast<unsigned char>(index);
    const float intensity = Intensity(GetFunction() == atfuSet ? m_parameter2 : value);
    // Each class has its own SetLedIntensity, so the type picks the cast, and the checked cast
    // leaves the device alone if its class does not match its type.
    if (device->GetCoreType() == dtQuillon) {
        if (auto* quillon = dynamic_cast<CQuillon*>(device)) {
            quillon->SetLedIntensity(led, intensity);
        }
    } else if (device->GetCoreType() == dtDorrit) {
        if (auto* dorrit = dynamic_cast<CDorrit*>(device)) {
            dorrit->SetLedIntensity(led, intensity);
        }
    }
}

void CActionTaskLed::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arUnsigned));
    static_cast<void>(parameter2.SetType(GetFunction() == atfuSet ? arPercentage : arUnknown));
}
