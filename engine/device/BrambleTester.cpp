#include "engine/device/BrambleTester.h"

CBrambleTester::CBrambleTester(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtBramble2Tester) {
    StartLink("Bramble2TesterThread");
}

CBrambleTester::~CBrambleTester() {
    StopLink();
}

void CBrambleTester::ParseIncomingData(const CCoreCommand& reply) {
    if (!ParseEchoedLabel(reply)) {
        CCore::ParseIncomingData(reply);
    }
}
