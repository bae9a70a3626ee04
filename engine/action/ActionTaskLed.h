#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CCoreManager;
struct SActionContext;

// Led: the brightness of one LED of a Quillon or a Dorrit, from parameter 2
// ("Set") or the event. The device is looked up by the identifier's address
// at every event; other device types are left alone. Engine thread.
class CActionTaskLed : public CActionTask {
public:
    // Feature "Set", function "Set".
    CActionTaskLed(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // LED parameter 1 - 1 gets Intensity of the value; an index beyond the
    // device's byte (parameter 0 or above 256) does nothing.
    void OnEvent(const CArg& value, unsigned depth) override;
    void OnClock(float /*seconds*/) override {}
    // An Unsigned LED, from 1, and a Percentage with "Set".
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // A play state as its LED shows it, an Unsigned out of 255, a Bool full
    // or dark, anything else as its float.
    static float Intensity(const CArg& value);

private:
    CCoreManager* m_devices;
};
