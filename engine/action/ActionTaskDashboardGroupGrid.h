#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardGrid;
class CDashboardGroup;
struct SActionContext;

// Dashboard Group Grid: presses the button of the group grid that the
// identifier numbers, read as unsigned (the grid ignores one past its last),
// as a touch does, or gives the grid the universal selection.
// Engine thread.
class CActionTaskDashboardGroupGrid : public CActionTask {
public:
    CActionTaskDashboardGroupGrid(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CDashboardGroup* m_grid;
};
