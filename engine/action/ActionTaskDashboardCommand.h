#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardCommand;
struct SActionContext;

// Dashboard Command: presses and releases a key of the command keypad, the
// feature's, so that a release types it into the command line.
// Engine thread.
class CActionTaskDashboardCommand : public CActionTask {
public:
    CActionTaskDashboardCommand(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CDashboardCommand* m_dashboard;
};
