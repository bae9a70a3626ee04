#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardTempo;
struct SActionContext;

// Dashboard Tempo: "ButtonPrimair" and "ButtonSecundair" press and release the
// tempo dashboard's tap and break buttons by the event.
// Engine thread.
class CActionTaskDashboardTempo : public CActionTask {
public:
    CActionTaskDashboardTempo(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CDashboardTempo* m_dashboard;
};
