#pragma once

#include "engine/action/ActionTask.h"

#include <string>

class CAction;
struct SActionContext;
class CUdpManager;

// UDP: sends the text of parameter 1, with a number from the event or from
// parameter 2 appended for the two "Send Message" features. The identifier
// names the receiver; an address of 0.0.0.0, whatever the port, means every
// entry of the options' UDP forward list. Engine thread.
class CActionTaskUdp : public CActionTask {
public:
    // Feature "Send", function "Set", identifier 0.0.0.0:0.
    CActionTaskUdp(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    // A String text; with "Set" a Float or an Unsigned for the number.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // The text to send: "0" stands for a number that has no text.
    std::string CreateString(const CArg& value) const;

private:
    CUdpManager* m_udp;
};
