#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;

// Dashboard Command: a key of the command keypad. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskDashboardCommand : public CActionTask {
public:
    CActionTaskDashboardCommand(CAction* action, CEngine* engine, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
