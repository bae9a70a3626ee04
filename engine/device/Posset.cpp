#include "engine/device/Posset.h"

#include "app/CmdItem.h"
#include "engine/device/RecordingUpload.h"

CPosset::CPosset(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type)
    : CCore(manager, actionManager, address, type) {
    StartLink("PossetThread");
}

CPosset::~CPosset() {
    StopLink();
}

void CPosset::Receive(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::ccUpgrade:
        Upgrade(item.GetArgument1().GetString());
        return;
    case TCmdCommand::ccErase:
        StartErase();
        return;
    case TCmdCommand::ccStartTest:
        AddToOutgoingData(recorder::Text(dcShowControlAddTemplate, c_production_template));
        return;
    default:
        CCore::Receive(item);
    }
}

std::vector<CCoreCommand> CPosset::GetEraseCommands() {
    return {recorder::Command(dcFactoryDefaults)};
}
