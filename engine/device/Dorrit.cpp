#include "engine/device/Dorrit.h"

#include "app/App.h"
#include "app/Arg.h"
#include "app/CmdItem.h"
#include "engine/device/RecordingUpload.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The brand and label the branded application variants give the device.
struct CDorritBrandRow {
    TApplication application;
    uint32_t oem;
    const char* label;
};

constexpr CDorritBrandRow c_dorrit_brand_rows[] = {
    {apMManager, 0, "MyDorrit"},
    {apKManager, 1, "MyPelvane"},
    {apNManager, 2, "MyPelvane"},
};

// One engine command of the type and what it does.
struct CDorritOrderRow {
    TCmdCommand command;
    void (*apply)(CDorrit& dorrit, const CCmdItem& item);
};

// clang-format off
const CDorritOrderRow c_dorrit_order_rows[] = {
    {TCmdCommand::ccAbort, [](CDorrit& dorrit, const CCmdItem&) { dorrit.AbortTransfer(); }},
    {TCmdCommand::ccBackup, [](CDorrit& dorrit, const CCmdItem& item) {
         dorrit.StartBackup(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
     }},
    {TCmdCommand::ccRestore, [](CDorrit& dorrit, const CCmdItem& item) {
         dorrit.StartRestore(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
     }},
    {TCmdCommand::ccToggleGpo, [](CDorrit& dorrit, const CCmdItem& item) {
         dorrit.ToggleGpo(static_cast<unsigned>(std::max(item.GetIndexSub(), 0)));
     }},
    {TCmdCommand::ccStartTest, [](CDorrit& dorrit, const CCmdItem&) { dorrit.StartProductionTest(); }},
    {TCmdCommand::ccGetGpo, [](CDorrit& dorrit, const CCmdItem& item) { dorrit.AnswerGpo(item); }},
};
// clang-format on

} // namespace

CDorrit::CDorrit(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtDorrit) {
    StartLink("Harlo6Thread");
}

CDorrit::~CDorrit() {
    StopLink();
}

void CDorrit::Receive(const CCmdItem& item) {
    for (const CDorritOrderRow& row : c_dorrit_order_rows) {
        if (row.command == item.GetCommand()) {
            row.apply(*this, item);
            return;
        }
    }
    CCore::Receive(item);
}

void CDorrit::ParseIncomingData(const CCoreCommand& reply) {
    if (reply.type != dcDmxInputGetUniverse) {
        CCore::ParseIncomingData(reply);
    }
}

void CDorrit::ToggleGpo(unsigned gpo) {
    AddToOutgoingData(recorder::Command(dcGpoToggle, static_cast<uint16_t>(gpo)));
}

void CDorrit::SetLedIntensity(unsigned char led, float intensity) {
    // NaN is no intensity the device can show: it goes dark.
    const float value = std::isnan(intensity) ? 0.0f : std::clamp(intensity, 0.0f, 1.0f);
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    AddToOutgoingData(recorder::Unsigned(dcGpoSetIndividual, bits, led));
}

void CDorrit::StartProductionTest() {
    for (const CDorritBrandRow& row : c_dorrit_brand_rows) {
        if (row.application == CApp::i_application) {
            AddToOutgoingData(recorder::Unsigned(dcSetOem, row.oem));
            AddToOutgoingData(recorder::Text(dcSetLabel, row.label));
            break;
        }
    }
    AddToOutgoingData(recorder::Text(dcShowControlAddTemplate, c_production_template));
}

void CDorrit::AnswerGpo(const CCmdItem& item) {
    AnswerQuery(item, CArg(GetGpo()));
}
