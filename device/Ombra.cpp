/*
 * Builds a CCore as dtOmbra and keeps its link thread running until destruction.
 */
#include "device/Ombra.h"

COmbra::COmbra(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtOmbra) {
    StartLink("OmbraThread");
}

COmbra::~COmbra() {
    StopLink();
}
