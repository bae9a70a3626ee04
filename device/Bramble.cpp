#include "device/Bramble.h"

CBramble::CBramble(CCoreManager* manager, void* actionManager, const CIpAddress& address, TCoreType type)
    : CCore(manager, actionManager, address, type) {
    StartLink("BrambleThread");
}

CBramble::~CBramble() {
    StopLink();
}
