#include "engine/device/Quillon.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr unsigned kQuillonTextMax = CCoreCommand::c_max_plain;

// The application variants that brand a device, with the brand they give.
struct CQuillonBrandRow {
    TApplication application;
    TOem oem;
};

constexpr CQuillonBrandRow c_quillon_brand_rows[] = {
    {apMManager, omMaker},
    {apKManager, omOem},
    {apNManager, omNorvane},
};

CCoreCommand QuillonCommand(TCoreCommand type, uint16_t index1 = 0) {
    CCoreCommand command;
    command.type = type;
    command.index1 = index1;
    return command;
}

// A text payload: the characters, `length` their count, a NUL after them.
CCoreCommand QuillonText(TCoreCommand type, const std::string& text) {
    CCoreCommand command = QuillonCommand(type);
    const unsigned count = static_cast<unsigned>(std::min<std::size_t>(text.size(), kQuillonTextMax));
    command.SetData(reinterpret_cast<const unsigned char*>(text.data()), count);
    command.data[count] = 0;
    return command;
}

// One engine command of the type and what it does.
struct CQuillonOrderRow {
    TCmdCommand command;
    void (*apply)(CQuillon& quillon, const CCmdItem& item);
};

// clang-format off
const CQuillonOrderRow c_quillon_order_rows[] = {
    {TCmdCommand::ccAbort, [](CQuillon& quillon, const CCmdItem&) { quillon.Abort(); }},
    {TCmdCommand::ccBackup, [](CQuillon& quillon, const CCmdItem& item) {
         quillon.Backup(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
     }},
    {TCmdCommand::ccRestore, [](CQuillon& quillon, const CCmdItem& item) {
         quillon.RestoreBackup(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
     }},
    {TCmdCommand::ccToggleGpo, [](CQuillon& quillon, const CCmdItem& item) {
         quillon.ToggleGpo(static_cast<unsigned>(std::max(item.GetIndexSub(), 0)));
     }},
    {TCmdCommand::ccStartTest, [](CQuillon& quillon, const CCmdItem&) { quillon.StartProductionTest(); }},
    {TCmdCommand::ccGetGpo, [](CQuillon& quillon, const CCmdItem& item) { quillon.AnswerGpo(item); }},
};
// clang-format on

} // namespace

CQuillon::CQuillon(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type)
    : CCore(manager, actionManager, address, type) {
    StartLink("QuillonThread");
}

CQuillon::~CQuillon() {
    StopLink();
}

void CQuillon::Receive(const CCmdItem& item) {
    for (const CQuillonOrderRow& row : c_quillon_order_rows) {
        if (row.command == item.GetCommand()) {
            row.apply(*this, item);
            return;
        }
    }
    CCore::Receive(item);
}

void CQuillon::ParseIncomingData(const CCoreCommand& reply) {
    if (reply.type != dcDmxInputGetUniverse) {
        CCore::ParseIncomingData(reply);
    }
}

void CQuillon::ToggleGpo(unsigned gpo) {
    AddToOutgoingData(QuillonCommand(dcGpoToggle, static_cast<uint16_t>(gpo)));
}

void CQuillon::SetLedIntensity(unsigned char led, float intensity) {
    // NaN is no intensity the device can show: it goes dark.
    const float value = std::isnan(intensity) ? 0.0f : std::clamp(intensity, 0.0f, 1.0f);
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    CCoreCommand command = QuillonCommand(dcGpoSetIndividual, led);
    command.SetUnsigned(bits);
    AddToOutgoingData(command);
}

void CQuillon::Abort() {
    switch (m_state) {
    case dsBackup:
    case dsRestore:
        ClearOutgoingData();
        SetState(dsIdle);
        break;
    case dsUpgradePrepare:
    case dsUpload:
    case dsVerify:
        SetAbortRequest(true);
        break;
    default:
        break;
    }
}

void CQuillon::Backup(const std::string& path, unsigned sections) {
    m_backup_path = path;
    SetState(dsBackup);
    AddToOutgoingData(m_backup.GetInitialCommands(sections));
}

void CQuillon::RestoreBackup(const std::string& path, unsigned sections) {
    Restore(path, sections, dtNone);
}

void CQuillon::StartProductionTest() {
    for (const CQuillonBrandRow& row : c_quillon_brand_rows) {
        if (row.application == CApp::i_application) {
            CCoreCommand oem = QuillonCommand(dcSetOem);
            oem.SetUnsigned(static_cast<uint32_t>(row.oem));
            AddToOutgoingData(oem);
            AddToOutgoingData(QuillonText(dcSetLabel, GetDefaultLabel(row.oem)));
            break;
        }
    }
    AddToOutgoingData(QuillonText(dcShowControlAddTemplate, c_production_template));
}

void CQuillon::AnswerGpo(const CCmdItem& item) {
    CCmdItem reply = item;
    reply.ClearArguments();
    reply.SetArgument1(CArg(GetGpo()));
    CCmdMacro macro;
    macro.Add(reply);
    Send(macro);
}
