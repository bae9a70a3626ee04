#pragma once

#include "device/Core.h"

// The engine object of one Quillon button station, type 2 or 15 as discovery passes it. Discovery creates it; so far it
// is the common device object with its link, and the type's own commands are added to it in place.
class CQuillon : public CCore {
public:
    // Starts the link thread "QuillonThread" once the whole object is built.
    CQuillon(CCoreManager* manager, void* actionManager, const CIpAddress& address, TCoreType type);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CQuillon() override;
    CQuillon(const CQuillon&) = delete;
    CQuillon& operator=(const CQuillon&) = delete;
};
