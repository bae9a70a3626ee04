#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardMaster;
struct SActionContext;

// Dashboard Master: moves the grand master and presses the blackout button
// as a touch does. Engine thread.
class CActionTaskDashboardMaster : public CActionTask {
public:
    CActionTaskDashboardMaster(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    // "Toggle" moves between the parameters; "Control" and "Inverted
    // Control" both take the event as it is, an Unsigned counting to 255.
    void OnEventLevel(CDashboardMaster& master, const CArg& value);

    CDashboardMaster* m_master;
};
