#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;

// Dashboard Playback Button Grid: presses a button of the playback button grid. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskDashboardPlaybackButtonGrid : public CActionTask {
public:
    CActionTaskDashboardPlaybackButtonGrid(CAction* action, CEngine* engine, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
