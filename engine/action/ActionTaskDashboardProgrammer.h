#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardProgrammer;
struct SActionContext;

// Dashboard Programmer: presses the programmer dashboard's mode and page
// buttons, shows its wheel pages, turns its wheels and moves its wheel
// window, as a touch does. Engine thread.
class CActionTaskDashboardProgrammer : public CActionTask {
public:
    CActionTaskDashboardProgrammer(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    // Pages count from 0; values past the last show the last.
    void OnEventPage(CDashboardProgrammer& dashboard, const CArg& value);
    // The wheel at parameter 1 within the visible window; "Set" does nothing.
    void OnEventWheel(CDashboardProgrammer& dashboard, const CArg& value);
    // Moves the window by parameter 1 wheels, which is also its size.
    void OnEventWheelOffset(CDashboardProgrammer& dashboard);

    CDashboardProgrammer* m_dashboard;
};
