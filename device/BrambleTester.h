#pragma once

#include "device/Core.h"

// The engine object of the Bramble2 production tester (type 10). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class CBrambleTester : public CCore {
public:
    // Starts the link thread "Bramble2TesterThread" once the whole object is built.
    CBrambleTester(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CBrambleTester() override;
    CBrambleTester(const CBrambleTester&) = delete;
    CBrambleTester& operator=(const CBrambleTester&) = delete;
};
