#pragma once

#include "device/CoreStorage.h"

// The engine object of one Vennix3 show controller (type 14). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class CVennix3 : public CCoreStorage {
public:
    // Starts the link thread "Vennix3Thread" once the whole object is built.
    CVennix3(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CVennix3() override;
    CVennix3(const CVennix3&) = delete;
    CVennix3& operator=(const CVennix3&) = delete;
};
