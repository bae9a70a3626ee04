#include "engine/device/Welkin.h"

#include "app/CmdItem.h"
#include "engine/device/RecordingUpload.h"

CWelkin::CWelkin(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCoreStorage(manager, actionManager, address, dtWelkin) {
    StartLink("WelkinThread");
}

CWelkin::~CWelkin() {
    StopLink();
}

void CWelkin::Receive(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::ccBackup:
        StartBackup(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
        return;
    case TCmdCommand::ccRestore:
        StartRestore(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
        return;
    case TCmdCommand::ccStartTest:
        AddToOutgoingData(recorder::Text(dcShowControlAddTemplate, c_production_template));
        return;
    default:
        CCore::Receive(item);
    }
}
