#pragma once

#include "device/Core.h"

// The engine object of the Vennix2 production tester (type 12). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class CVennixTester : public CCore {
public:
    // Starts the link thread "VennixTesterThread" once the whole object is built.
    CVennixTester(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CVennixTester() override;
    CVennixTester(const CVennixTester&) = delete;
    CVennixTester& operator=(const CVennixTester&) = delete;
};
