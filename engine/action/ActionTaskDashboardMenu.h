#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardDisplay;
struct SActionContext;

// Dashboard Menu: presses and releases a button of the display dashboard, the
// feature's: its tabs, views and power; the edit features name no button.
// Engine thread.
class CActionTaskDashboardMenu : public CActionTask {
public:
    CActionTaskDashboardMenu(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CDashboardDisplay* m_dashboard;
};
