/*
 * Builds a CCoreStorage as dtVennix3 and keeps its link thread running until destruction.
 */
#include "device/Vennix3.h"

CVennix3::CVennix3(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCoreStorage(manager, actionManager, address, dtVennix3) {
    StartLink("Vennix3Thread");
}

CVennix3::~CVennix3() {
    StopLink();
}
