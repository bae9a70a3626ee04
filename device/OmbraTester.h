#pragma once

#include "device/Core.h"

// The engine object of the Ombra production tester (type 17). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class COmbraTester : public CCore {
public:
    // Starts the link thread "OmbraTesterThread" once the whole object is built.
    COmbraTester(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~COmbraTester() override;
    COmbraTester(const COmbraTester&) = delete;
    COmbraTester& operator=(const COmbraTester&) = delete;
};
