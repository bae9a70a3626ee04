#include "engine/device/OmbraTester.h"

#include "engine/device/RecordingUpload.h"

COmbraTester::COmbraTester(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtOmbraTester) {
    StartLink("OmbraTesterThread");
}

COmbraTester::~COmbraTester() {
    StopLink();
}

void COmbraTester::ParseIncomingData(const CCoreCommand& reply) {
    if (!ParseEchoedLabel(reply)) {
        CCore::ParseIncomingData(reply);
    }
}

std::vector<CCoreCommand> COmbraTester::GetEraseCommands() {
    return {recorder::Command(dcFactoryDefaults)};
}
