#pragma once

#include "engine/device/Core.h"

// The engine object of the Bramble2 production tester (type 10): the common device object,
// except that it takes the label it echoes to 18 SetLabel.
class CBrambleTester : public CCore {
public:
    // Starts the link thread "Bramble2TesterThread" once the whole object is built.
    CBrambleTester(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CBrambleTester() override;
    CBrambleTester(const CBrambleTester&) = delete;
    CBrambleTester& operator=(const CBrambleTester&) = delete;

    // A 18 SetLabel reply sets the label and reports it again in any case;
    // the rest to the device object.
    void ParseIncomingData(const CCoreCommand& reply) override;
};
