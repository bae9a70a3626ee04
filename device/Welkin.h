#pragma once

#include "device/CoreStorage.h"

// The engine object of one Welkin (type 8). Discovery creates it; so far it is the
// common device object with its link, and the type's own commands are added
// to it in place.
class CWelkin : public CCoreStorage {
public:
    // Starts the link thread "WelkinThread" once the whole object is built.
    CWelkin(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CWelkin() override;
    CWelkin(const CWelkin&) = delete;
    CWelkin& operator=(const CWelkin&) = delete;
};
