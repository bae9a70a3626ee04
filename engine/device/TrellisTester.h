#pragma once

#include "engine/device/Core.h"

// The engine object of the Trellis production tester (type 11): the common device object,
// except that it takes the label it echoes to 18 SetLabel.
class CTrellisTester : public CCore {
public:
    // Starts the link thread "TrellisTesterThread" once the whole object is built.
    CTrellisTester(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CTrellisTester() override;
    CTrellisTester(const CTrellisTester&) = delete;
    CTrellisTester& operator=(const CTrellisTester&) = delete;

    // A 18 SetLabel reply sets the label and reports it again in any case;
    // the rest to the device object.
    void ParseIncomingData(const CCoreCommand& reply) override;
};
