#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;

// Universe: its master role and Art-Net output. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskUniverse : public CActionTask {
public:
    CActionTaskUniverse(CAction* action, CEngine* engine, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
