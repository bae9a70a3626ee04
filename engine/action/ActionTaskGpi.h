#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CCoreManager;
struct SActionContext;

// GPI: a device whose type has inputs fires its GPI actions again with their
// present states. The device is looked up by the identifier's address at
// every event. Engine thread.
class CActionTaskGpi : public CActionTask {
public:
    // Feature "Refresh", function "Set".
    CActionTaskGpi(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // "Refresh" at the task's depth, so that the nesting limit holds.
    void OnEvent(const CArg& value, unsigned depth) override;
    // No parameters.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CCoreManager* m_devices;
};
