#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardSelection;
struct SActionContext;

// Dashboard Selection: "ButtonPrimair" to "ButtonQuadruple" press and release
// the selection dashboard's previous, next, all and none buttons by the event.
// Engine thread.
class CActionTaskDashboardSelection : public CActionTask {
public:
    CActionTaskDashboardSelection(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CDashboardSelection* m_dashboard;
};
