#pragma once

#include "device/Core.h"

// The engine object of one Dorrit (type 3). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class CDorrit : public CCore {
public:
    // Starts the link thread "Harlo6Thread" once the whole object is built.
    CDorrit(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CDorrit() override;
    CDorrit(const CDorrit&) = delete;
    CDorrit& operator=(const CDorrit&) = delete;
};
