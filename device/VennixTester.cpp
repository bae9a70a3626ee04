/*
 * Builds a CCore as dtVennix2Tester and keeps its link thread running until destruction.
 */
#include "device/VennixTester.h"

CVennixTester::CVennixTester(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtVennix2Tester) {
    StartLink("VennixTesterThread");
}

CVennixTester::~CVennixTester() {
    StopLink();
}
