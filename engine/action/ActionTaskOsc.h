#pragma once

#include "engine/action/ActionTask.h"

class CAction;
struct SActionContext;
class COscManager;

// OSC: sends one message of one argument to the address of parameter 1,
// made of the event or of parameter 2 in the feature's kind. The identifier
// names the receiver; an address of 0.0.0.0, whatever the port, means every
// entry of the options' OSC forward list. Engine thread.
class CActionTaskOsc : public CActionTask {
public:
    // Feature "Send", function "Set", identifier 0.0.0.0:0.
    CActionTaskOsc(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // Nothing goes out for an argument the OSC service cannot encode.
    void OnEvent(const CArg& value, unsigned depth) override;
    // A String address; with "Set" parameter 2 in the feature's kind.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // The argument the feature and function make of the event; Unknown
    // when it has none (an unsigned conversion that fails).
    CArg Argument(const CArg& value) const;
    // Each turns the argument into its feature's kind in place; what has no
    // such form stays.
    static void OnEventString(CArg& argument);
    static void OnEventFloat(CArg& argument);
    static void OnEventUnsigned(CArg& argument);

private:
    COscManager* m_osc;
};
