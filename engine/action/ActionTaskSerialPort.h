#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;

// Serial: sends a text through a device's serial port. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskSerialPort : public CActionTask {
public:
    CActionTaskSerialPort(CAction* action, CEngine* engine, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
