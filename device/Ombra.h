#pragma once

#include "device/Core.h"

// The engine object of one Ombra DMX node (type 16). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class COmbra : public CCore {
public:
    // Starts the link thread "OmbraThread" once the whole object is built.
    COmbra(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~COmbra() override;
    COmbra(const COmbra&) = delete;
    COmbra& operator=(const COmbra&) = delete;
};
