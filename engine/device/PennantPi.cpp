#include "engine/device/PennantPi.h"

#include "app/CmdItem.h"
#include "engine/device/RecordingUpload.h"

namespace {

constexpr unsigned kPennantPiVersionSize = 3;
constexpr unsigned kPennantPiInitialSerial = 1;

// The identity requests after the common 204 GetVersionProtocol, in order.
constexpr TCoreCommand c_pennant_pi_identity[] = {dcGetMac,    dcGetVersionFirmware, dcGetVersionPcb, dcGetLabel,
                                                  dcGetSubnet, dcGetRouter,          dcGetDhcp};

// One reply type and what it sets.
struct CPennantPiReplyRow {
    TCoreCommand type;
    void (*apply)(CPennantPi& panel, const CCoreCommand& reply);
};

// clang-format off
const CPennantPiReplyRow c_pennant_pi_reply_rows[] = {
    // Address changes and firmware steps need nothing here: the uploader
    // reads its own replies.
    {dcSetIp, [](CPennantPi&, const CCoreCommand&) {}},
    {dcFirmwareUpload, [](CPennantPi&, const CCoreCommand&) {}},
    {dcFirmwarePrepare, [](CPennantPi&, const CCoreCommand&) {}},
    {dcGetVersionFirmware, [](CPennantPi& panel, const CCoreCommand& reply) {
         panel.SetVersionFirmware(reply.length == kPennantPiVersionSize
                                      ? CVersion(reply.data[0], reply.data[1], reply.data[2])
                                      : CVersion());
         if (panel.GetVersionFirmware() > CPennantPi::c_pcb_serial_firmware) {
             panel.AddToOutgoingData(recorder::Command(dcGetPcbSerial));
         }
     }},
    {dcGetLabel, [](CPennantPi& panel, const CCoreCommand& reply) {
         panel.SetCommunicationSuccessful(true);
         panel.SetLabel(CCore::GetReplyText(reply));
     }},
    {dcGetDhcp, [](CPennantPi& panel, const CCoreCommand& reply) { panel.SetDhcp(reply.GetUnsigned() != 0); }},
};
// clang-format on

} // namespace

const CVersion CPennantPi::c_pcb_serial_firmware(1, 8, 24);

CPennantPi::CPennantPi(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtPennantTouch), m_uploader(dtPennantTouch, address) {
    StartLink("PennantPiThread");
    for (TCoreCommand type : c_pennant_pi_identity) {
        AddToOutgoingData(recorder::Command(type));
    }
    m_pcb_serial = kPennantPiInitialSerial;
}

CPennantPi::~CPennantPi() {
    StopLink();
    m_uploader.SetState(fsIdle);
}

void CPennantPi::Receive(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::ccResetUnit:
        AddToOutgoingData(recorder::Command(dcResetUnit));
        return;
    case TCmdCommand::ccBlink:
        AddToOutgoingData(recorder::Command(dcBlink));
        return;
    case TCmdCommand::ccErase:
        AddToOutgoingData(recorder::Command(dcFactoryDefaults));
        return;
    case TCmdCommand::ccAbort:
        Abort();
        return;
    case TCmdCommand::ccUpgrade:
        StartUpgrade(item.GetArgument1().GetString());
        return;
    case TCmdCommand::ccBackup:
    case TCmdCommand::ccRestore:
        m_backup_path = item.GetArgument1().GetString();
        return;
    default:
        CCore::Receive(item);
    }
}

void CPennantPi::StartUpgrade(const std::string& path) {
    // A refused file is logged by the uploader; the state follows its thread.
    m_uploader.Upgrade(path, *this);
    SetState(dsUpgradePrepare);
}

void CPennantPi::Abort() {
    SetState(dsIdle);
    m_uploader.SetState(fsIdle);
    ClearOutgoingData();
}

void CPennantPi::RequestStopLink() {
    CCore::RequestStopLink();
    m_uploader.SetState(fsIdle);
}

bool CPennantPi::IsLinkEnded() const {
    return CCore::IsLinkEnded() && m_uploader.HasEnded();
}

void CPennantPi::OnClock(float delta) {
    switch (m_state) {
    case dsBackup:
    case dsRestore:
        break;
    case dsUpgradePrepare:
    case dsUpload:
    case dsVerify:
        FollowUploader();
        break;
    default:
        CCore::OnClock(delta);
        break;
    }
    ReadIncomingData();
}

void CPennantPi::FollowUploader() {
    switch (m_uploader.GetState()) {
    case fsStarted:
    case fsVerifying:
        break;
    case fsTransmitting:
    case fsVerified:
        SetState(dsUpload);
        SetProgress(m_uploader.GetProgress());
        break;
    default:
        SetState(dsIdle);
        break;
    }
}

void CPennantPi::ParseIncomingData(const CCoreCommand& reply) {
    for (const CPennantPiReplyRow& row : c_pennant_pi_reply_rows) {
        if (row.type == reply.type) {
            row.apply(*this, reply);
            return;
        }
    }
    if (reply.type == dcSetLabel) {
        ParseEchoedLabel(reply);
        return;
    }
    // MAC, subnet, router, PCB and protocol versions and the serial read as
    // the device object reads them: the same lengths, zero otherwise.
    CCore::ParseIncomingData(reply);
}
