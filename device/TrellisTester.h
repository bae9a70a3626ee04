#pragma once

#include "device/Core.h"

// The engine object of the Trellis production tester (type 11). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class CTrellisTester : public CCore {
public:
    // Starts the link thread "TrellisTesterThread" once the whole object is built.
    CTrellisTester(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CTrellisTester() override;
    CTrellisTester(const CTrellisTester&) = delete;
    CTrellisTester& operator=(const CTrellisTester&) = delete;
};
