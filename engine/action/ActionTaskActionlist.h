#pragma once

#include "engine/action/ActionTask.h"

class CAction;
struct SActionContext;

// Actionlist: enables or disables the actionlist parameter 1 names, from
// parameter 2 ("Set"), the event ("Control") or its own state ("Toggle").
// "Inverted Control" changes nothing. The reference is bound by label
// whenever a parameter is set. Engine thread.
class CActionTaskActionlist : public CActionTask {
public:
    CActionTaskActionlist(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // Each stores as the base does, then binds the references again.
    void SetParameter1(const CArg& parameter) override;
    void SetParameter2(const CArg& parameter) override;
    void OnEvent(const CArg& value, unsigned depth) override;
    // An Actionlist reference (kept) and, for "Set", a Bool.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
