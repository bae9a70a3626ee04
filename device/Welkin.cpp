/*
 * Builds a CCoreStorage as dtWelkin and keeps its link thread running until destruction.
 */
#include "device/Welkin.h"

CWelkin::CWelkin(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCoreStorage(manager, actionManager, address, dtWelkin) {
    StartLink("WelkinThread");
}

CWelkin::~CWelkin() {
    StopLink();
}
