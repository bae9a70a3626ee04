#include "engine/device/Ombra.h"

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "base/NotifyCode.h"
#include "engine/device/RecordingUpload.h"

namespace {

// One engine command of the type and what it does.
struct COmbraOrderRow {
    TCmdCommand command;
    void (*apply)(COmbra& ombra, const CCmdItem& item);
};

// clang-format off
const COmbraOrderRow c_ombra_order_rows[] = {
    {TCmdCommand::ccGetDmxInputPorts, [](COmbra& ombra, const CCmdItem& item) { ombra.AnswerInputPorts(item); }},
    {TCmdCommand::ccAbort, [](COmbra& ombra, const CCmdItem&) { ombra.AbortTransfer(); }},
    {TCmdCommand::ccBackup, [](COmbra& ombra, const CCmdItem& item) {
         ombra.StartBackup(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
     }},
    {TCmdCommand::ccRestore, [](COmbra& ombra, const CCmdItem& item) {
         ombra.StartRestore(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
     }},
    {TCmdCommand::ccStartTest, [](COmbra& ombra, const CCmdItem&) {
         ombra.AddToOutgoingData(recorder::Unsigned(dcSetOem, 0));
         ombra.AddToOutgoingData(recorder::Text(dcSetLabel, COmbra::c_production_label));
     }},
};
// clang-format on

} // namespace

COmbra::COmbra(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtOmbra) {
    StartLink("OmbraThread");
}

COmbra::~COmbra() {
    StopLink();
}

void COmbra::Receive(const CCmdItem& item) {
    for (const COmbraOrderRow& row : c_ombra_order_rows) {
        if (row.command == item.GetCommand()) {
            row.apply(*this, item);
            return;
        }
    }
    CCore::Receive(item);
}

void COmbra::OnClock(float delta) {
    CCore::OnClock(delta);
    if (m_port.Tick(delta) && MyMaster() && GetEnableMaster(0)) {
        SendUnqueued(m_port.GetDatagram());
    }
}

void COmbra::SetUniverseOut(unsigned /*output*/, unsigned char* levels) {
    m_port.SetLevels(levels);
}

void COmbra::ParseIncomingData(const CCoreCommand& reply) {
    switch (reply.type) {
    case dcDmxInputGetUniverse:
        ProcessIncomingUniverse(reply);
        break;
    case dcSettingsGetDmxDirection:
        if (m_port.SetDirection(GetReplyText(reply))) {
            Notify(ncCoreDmxInputPorts);
        }
        break;
    default:
        CCore::ParseIncomingData(reply);
    }
}

void COmbra::AnswerInputPorts(const CCmdItem& item) {
    AnswerQuery(item, CArg(std::string(m_port.IsInput() ? "A" : "")));
}
