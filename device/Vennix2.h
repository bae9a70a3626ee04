#pragma once

#include "device/CoreStorage.h"

// The engine object of one Vennix2 show controller (type 7). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class CVennix2 : public CCoreStorage {
public:
    // Starts the link thread "Vennix2Thread" once the whole object is built.
    CVennix2(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CVennix2() override;
    CVennix2(const CVennix2&) = delete;
    CVennix2& operator=(const CVennix2&) = delete;
};
