/*
 * Builds a CCore as dtPennantTouch and keeps its link thread running until destruction.
 */
#include "device/PennantPi.h"

CPennantPi::CPennantPi(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtPennantTouch) {
    StartLink("PennantPiThread");
}

CPennantPi::~CPennantPi() {
    StopLink();
}
