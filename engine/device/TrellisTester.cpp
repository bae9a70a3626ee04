#include "engine/device/TrellisTester.h"

CTrellisTester::CTrellisTester(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtTrellisTester) {
    StartLink("TrellisTesterThread");
}

CTrellisTester::~CTrellisTester() {
    StopLink();
}

void CTrellisTester::ParseIncomingData(const CCoreCommand& reply) {
    if (!ParseEchoedLabel(reply)) {
        CCore::ParseIncomingData(reply);
    }
}
