#include "engine/device/VennixTester.h"

#include "engine/device/RecordingUpload.h"

CVennixTester::CVennixTester(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtVennix2Tester) {
    StartLink("VennixTesterThread");
}

CVennixTester::~CVennixTester() {
    StopLink();
}

void CVennixTester::ParseIncomingData(const CCoreCommand& reply) {
    if (!ParseEchoedLabel(reply)) {
        CCore::ParseIncomingData(reply);
    }
}

std::vector<CCoreCommand> CVennixTester::GetEraseCommands() {
    return {recorder::Command(dcFactoryDefaults)};
}
