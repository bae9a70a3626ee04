/*
 * Builds a CCore as dtTrellisTester and keeps its link thread running until destruction.
 */
#include "device/TrellisTester.h"

CTrellisTester::CTrellisTester(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtTrellisTester) {
    StartLink("TrellisTesterThread");
}

CTrellisTester::~CTrellisTester() {
    StopLink();
}
