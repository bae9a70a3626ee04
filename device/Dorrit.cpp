#include "device/Dorrit.h"

CDorrit::CDorrit(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtDorrit) {
    StartLink("Harlo6Thread");
}

CDorrit::~CDorrit() {
    StopLink();
}
