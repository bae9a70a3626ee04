#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;

// GPO: a device's general-purpose output port or its binary pattern. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskGpo : public CActionTask {
public:
    CActionTaskGpo(CAction* action, CEngine* engine, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
