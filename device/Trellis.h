#pragma once

#include "device/CoreStorage.h"

// The engine object of one Trellis recording device (type 6). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class CTrellis : public CCoreStorage {
public:
    // Starts the link thread "TrellisThread" once the whole object is built.
    CTrellis(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CTrellis() override;
    CTrellis(const CTrellis&) = delete;
    CTrellis& operator=(const CTrellis&) = delete;
};
