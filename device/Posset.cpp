/*
 * Passes the caller's type to CCore unchecked and runs the link thread until destruction.
 */
#include "device/Posset.h"

CPosset::CPosset(CCoreManager* manager, void* actionManager, const CIpAddress& address, TCoreType type)
    : CCore(manager, actionManager, address, type) {
    StartLink("PossetThread");
}

CPosset::~CPosset() {
    StopLink();
}
