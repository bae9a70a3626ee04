/*
 * Builds a CCoreStorage as dtVennix2 and keeps its link thread running until destruction.
 */
#include "device/Vennix2.h"

CVennix2::CVennix2(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCoreStorage(manager, actionManager, address, dtVennix2) {
    StartLink("Vennix2Thread");
}

CVennix2::~CVennix2() {
    StopLink();
}
