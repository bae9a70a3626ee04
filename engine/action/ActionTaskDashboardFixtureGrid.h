#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;

// Dashboard Fixture Grid: a button of the fixture grid. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskDashboardFixtureGrid : public CActionTask {
public:
    CActionTaskDashboardFixtureGrid(CAction* action, CEngine* engine, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
