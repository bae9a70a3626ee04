#pragma once

#include "device/Core.h"

// The engine object of one Bramble DMX interface, type 1 or 9 as discovery passes it. Discovery creates it; so far it
// is the common device object with its link, and the type's own commands are added to it in place.
class CBramble : public CCore {
public:
    // Starts the link thread "BrambleThread" once the whole object is built.
    CBramble(CCoreManager* manager, void* actionManager, const CIpAddress& address, TCoreType type);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CBramble() override;
    CBramble(const CBramble&) = delete;
    CBramble& operator=(const CBramble&) = delete;
};
