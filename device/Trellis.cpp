/*
 * Builds a CCoreStorage as dtTrellis and keeps its link thread running until destruction.
 */
#include "device/Trellis.h"

CTrellis::CTrellis(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCoreStorage(manager, actionManager, address, dtTrellis) {
    StartLink("TrellisThread");
}

CTrellis::~CTrellis() {
    StopLink();
}
