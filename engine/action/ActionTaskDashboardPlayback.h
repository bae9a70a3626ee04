#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;

// Dashboard Playback Fader, Button and Global: a strip of a bank dashboard as if touched. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskDashboardPlayback : public CActionTask {
public:
    CActionTaskDashboardPlayback(CAction* action, CEngine* engine, TCmdRecepient recipient, TActionTaskType type);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
