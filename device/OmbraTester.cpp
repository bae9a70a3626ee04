/*
 * Builds a CCore as dtOmbraTester and keeps its link thread running until destruction.
 */
#include "device/OmbraTester.h"

COmbraTester::COmbraTester(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtOmbraTester) {
    StartLink("OmbraTesterThread");
}

COmbraTester::~COmbraTester() {
    StopLink();
}
