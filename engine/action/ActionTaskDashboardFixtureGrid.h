#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardGrid;
class CDashboardFixture;
class CEngineRoot;
struct SActionContext;

// Dashboard Fixture Grid: presses the button of the fixture grid that the
// identifier numbers, read as unsigned (the grid ignores one past its last),
// as a touch does, or gives the grid the universal selection.
// Engine thread.
class CActionTaskDashboardFixtureGrid : public CActionTask {
public:
    CActionTaskDashboardFixtureGrid(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // What the three grid tasks share: "ButtonPrimair" presses the button,
    // "Select" gives the grid the universal selection or takes it from every
    // grid; "Set" reads parameter 1, "Control" the event. Nothing without a
    // grid.
    static void OnGridEvent(const CActionTask& task, CDashboardGrid* grid, CEngineRoot* root, const CArg& value);
    // Bool with "Set", else Unknown; parameter 2 Unknown.
    static void InitializeGridParameters(const CActionTask& task, CArg& parameter1, CArg& parameter2);

private:
    CDashboardFixture* m_grid;
};
