/*
 * Hands the caller's type to CCore unchecked and runs the link thread until destruction.
 */
#include "device/Quillon.h"

CQuillon::CQuillon(CCoreManager* manager, void* actionManager, const CIpAddress& address, TCoreType type)
    : CCore(manager, actionManager, address, type) {
    StartLink("QuillonThread");
}

CQuillon::~CQuillon() {
    StopLink();
}
