#pragma once

#include "device/Core.h"

// The engine object of one Posset controller, type 4 or 5 as discovery passes it. Discovery creates it; so far it is
// the common device object with its link, and the type's own commands are added to it in place.
class CPosset : public CCore {
public:
    // Starts the link thread "PossetThread" once the whole object is built.
    CPosset(CCoreManager* manager, void* actionManager, const CIpAddress& address, TCoreType type);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CPosset() override;
    CPosset(const CPosset&) = delete;
    CPosset& operator=(const CPosset&) = delete;
};
