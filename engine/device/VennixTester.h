#pragma once

#include "engine/device/Core.h"

#include <vector>

// The engine object of the Vennix2 production tester (type 12): the common device object,
// except that it takes the label it echoes to 18 SetLabel, and its factory defaults are one command.
class CVennixTester : public CCore {
public:
    // Starts the link thread "VennixTesterThread" once the whole object is built.
    CVennixTester(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CVennixTester() override;
    CVennixTester(const CVennixTester&) = delete;
    CVennixTester& operator=(const CVennixTester&) = delete;

    // A 18 SetLabel reply sets the label and reports it again in any case;
    // the rest to the device object.
    void ParseIncomingData(const CCoreCommand& reply) override;
    // One 21 FactoryDefaults: the device resets itself.
    std::vector<CCoreCommand> GetEraseCommands() override;
};
