#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CCoreManager;
struct SActionContext;

// Serial: one line of text, parameter 1, out of a Bramble's serial port (the
// device appends CR LF). The device is looked up by the identifier's address
// at every event; other device types are left alone. Engine thread.
class CActionTaskSerialPort : public CActionTask {
public:
    // Feature "Send", function "Set".
    CActionTaskSerialPort(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void OnClock(float /*seconds*/) override {}
    // A String with "Set".
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CCoreManager* m_devices;
};
