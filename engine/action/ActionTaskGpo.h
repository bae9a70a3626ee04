#pragma once

#include "engine/action/ActionTask.h"

#include <array>

class CAction;
class CBramble;
class CCoreManager;
struct SActionContext;

// GPO: one general-purpose output of a Bramble (set, toggle, follow the
// event, pulse for a time) or all eight from a text. The device is looked up
// by the identifier's address at every event and clock; an address no
// Bramble has does nothing. Engine thread.
class CActionTaskGpo : public CActionTask {
public:
    static constexpr unsigned c_ports = 8;

    // Feature "Port", function "Set"; every pulse timer idle.
    CActionTaskGpo(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // "Port" switches parameter 1 - 1; "Pulse" also (re)starts its timer.
    // An index beyond the device's 16-bit field does nothing; parameter 0
    // still gives the device port 0xFFFF, which no output has.
    // "Binary" sets all outputs from parameter 1 or the event's text.
    void OnEvent(const CArg& value, unsigned depth) override;
    // Running pulse timers count down; one that runs out switches its port off.
    void OnClock(float seconds) override;
    // "Port": Unsigned and a Bool ("Set") or Time ("Pulse"); "Binary" "Set": a String.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // Seconds left on that port's pulse; negative when idle.
    float GetPulseLeft(unsigned port) const { return port < c_ports ? m_pulse[port] : -1.0f; }

private:
    CBramble* Device() const;
    void OnPort(CBramble& device, const CArg& value);

    CCoreManager* m_devices;
    std::array<float, c_ports> m_pulse;
};
