#pragma once

#include "engine/action/ActionTask.h"

class CAction;
struct SActionContext;

// Action: runs the action parameter 1 names with the event and the depth it
// received, so links in a ring end at the actions' nesting limit. The
// reference is bound by label whenever a parameter is set. Engine thread.
class CActionTaskAction : public CActionTask {
public:
    CActionTaskAction(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // Each stores as the base does, then binds the references again.
    void SetParameter1(const CArg& parameter) override;
    void SetParameter2(const CArg& parameter) override;
    void OnEvent(const CArg& value, unsigned depth) override;
    // Parameter 1 becomes a reference to no action; parameter 2 is unused.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
