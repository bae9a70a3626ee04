#pragma once

#include "device/Core.h"

// The engine object of one PennantPi touch panel (type 13). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class CPennantPi : public CCore {
public:
    // Starts the link thread "PennantPiThread" once the whole object is built.
    CPennantPi(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CPennantPi() override;
    CPennantPi(const CPennantPi&) = delete;
    CPennantPi& operator=(const CPennantPi&) = delete;
};
