#include "engine/device/Bramble.h"

#include "app/App.h"
#include "app/Arg.h"
#include "app/CmdItem.h"
#include "base/NotifyCode.h"
#include "engine/device/RecordingUpload.h"

#include <algorithm>

namespace {

constexpr unsigned char kBrambleGpoOff = 0;
constexpr unsigned char kBrambleGpoOn = 1;
constexpr unsigned char kBrambleGpoKeep = 2;
constexpr unsigned char kBramblePrintableFirst = 32;
constexpr unsigned char kBramblePrintableLast = 126;

// The brand and label the branded application variants give the device.
struct CBrambleBrandRow {
    TApplication application;
    uint32_t oem;
    const char* label;
};

constexpr CBrambleBrandRow c_bramble_brand_rows[] = {
    {apMManager, 0, "MyBramble"},
    {apKManager, 1, "MyNestra"},
    {apNManager, 2, "MyNestra"},
};

// One engine command of the type and what it does.
struct CBrambleOrderRow {
    TCmdCommand command;
    void (*apply)(CBramble& bramble, const CCmdItem& item);
};

unsigned BrambleIndexOf(const CCmdItem& item) {
    return static_cast<unsigned>(std::max(item.GetIndexSub(), 0));
}

// clang-format off
const CBrambleOrderRow c_bramble_order_rows[] = {
    {TCmdCommand::ccGetDmxInputPorts, [](CBramble& bramble, const CCmdItem& item) { bramble.AnswerInputPorts(item); }},
    {TCmdCommand::ccAbort, [](CBramble& bramble, const CCmdItem&) { bramble.AbortTransfer(); }},
    {TCmdCommand::ccBackup, [](CBramble& bramble, const CCmdItem& item) {
         bramble.StartBackup(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
     }},
    {TCmdCommand::ccRestore, [](CBramble& bramble, const CCmdItem& item) {
         bramble.StartRestore(item.GetArgument1().GetString(), item.GetArgument2().GetUnsigned());
     }},
    {TCmdCommand::ccToggleGpo, [](CBramble& bramble, const CCmdItem& item) { bramble.ToggleGpoPort(BrambleIndexOf(item)); }},
    {TCmdCommand::ccSetGpoBinary,
     [](CBramble& bramble, const CCmdItem& item) { bramble.SetGpoBinary(item.GetArgument1().GetString()); }},
    {TCmdCommand::ccStartTest, [](CBramble& bramble, const CCmdItem&) { bramble.StartProductionTest(); }},
    {TCmdCommand::ccGetGpo, [](CBramble& bramble, const CCmdItem& item) { bramble.AnswerGpo(item); }},
    {TCmdCommand::ccSetGpo, [](CBramble& bramble, const CCmdItem& item) {
         bramble.SetGpoPort(BrambleIndexOf(item), static_cast<bool>(item.GetArgument1()));
     }},
};
// clang-format on

} // namespace

CBramble::CBramble(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type)
    : CCore(manager, actionManager, address, type) {
    StartLink("BrambleThread");
}

CBramble::~CBramble() {
    StopLink();
}

void CBramble::Receive(const CCmdItem& item) {
    for (const CBrambleOrderRow& row : c_bramble_order_rows) {
        if (row.command == item.GetCommand()) {
            row.apply(*this, item);
            return;
        }
    }
    CCore::Receive(item);
}

void CBramble::OnClock(float delta) {
    CCore::OnClock(delta);
    if (m_port.Tick(delta) && MyMaster() && GetEnableMaster(0)) {
        SendUnqueued(m_port.GetDatagram());
    }
}

void CBramble::SetUniverseOut(unsigned /*output*/, unsigned char* levels) {
    m_port.SetLevels(levels);
}

void CBramble::ParseIncomingData(const CCoreCommand& reply) {
    switch (reply.type) {
    case dcDmxInputGetUniverse:
        ProcessIncomingUniverse(reply);
        break;
    case dcSettingsGetDmxDirection:
        if (m_port.SetDirection(GetReplyText(reply))) {
            Notify(ncCoreDmxInputPorts);
        }
        break;
    case dcGetSerialPortData:
        ReceiveSerial(reply);
        break;
    default:
        CCore::ParseIncomingData(reply);
    }
}

// --- Outputs -------------------------------------------------------------------

void CBramble::ToggleGpoPort(unsigned port) {
    AddToOutgoingData(recorder::Command(dcGpoToggle, static_cast<uint16_t>(port)));
}

void CBramble::SetGpoPort(unsigned port, bool on) {
    AddToOutgoingData(recorder::Unsigned(dcGpoSetIndividual, on ? 1u : 0u, static_cast<uint16_t>(port)));
}

void CBramble::SetGpoBinary(const std::string& pattern) {
    if (pattern.size() != c_gpo_pattern) {
        return;
    }
    unsigned char states[c_gpo_pattern];
    for (std::size_t i = 0; i < c_gpo_pattern; ++i) {
        const char c = pattern[c_gpo_pattern - 1 - i];
        states[i] = c == '0' ? kBrambleGpoOff : c == '1' ? kBrambleGpoOn : kBrambleGpoKeep;
    }
    CCoreCommand command = recorder::Command(dcGpoSetAll);
    command.SetData(states, c_gpo_pattern);
    AddToOutgoingData(command);
}

void CBramble::SendSerialData(const std::string& text) {
    const std::string line = text + "\r\n";
    AddToOutgoingData(recorder::Text(dcSetSerialPortData, line));
    UpdateProxy(GetIndex(), TCmdCommand::ccMonitorOut, CArg(text));
}

void CBramble::SendSerialData(const unsigned char* data, short length) {
    if (data == nullptr || length <= 0) {
        return;
    }
    CCoreCommand command = recorder::Command(dcSetSerialPortData);
    command.SetData(data, static_cast<unsigned>(length));
    AddToOutgoingData(command);
}

void CBramble::StartProductionTest() {
    for (const CBrambleBrandRow& row : c_bramble_brand_rows) {
        if (row.application == CApp::i_application) {
            AddToOutgoingData(recorder::Unsigned(dcSetOem, row.oem));
            AddToOutgoingData(recorder::Text(dcSetLabel, row.label));
            break;
        }
    }
    AddToOutgoingData(recorder::Text(dcShowControlAddTemplate, c_production_template));
    AddToOutgoingData(recorder::Text(dcSettingsSetDmxDirection, c_production_direction));
}

void CBramble::AnswerInputPorts(const CCmdItem& item) {
    AnswerQuery(item, CArg(std::string(m_port.IsInput() ? "A" : "")));
}

void CBramble::AnswerGpo(const CCmdItem& item) {
    AnswerQuery(item, CArg(GetGpo()));
}

// --- Serial input --------------------------------------------------------------

void CBramble::ReceiveSerial(const CCoreCommand& reply) {
    const unsigned count = std::min<unsigned>(reply.length, CCoreCommand::c_data_size);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned char b = reply.data[i];
        if (b >= kBramblePrintableFirst && b <= kBramblePrintableLast) {
            m_serial_line.push_back(static_cast<char>(b));
            if (m_serial_line.size() >= c_max_serial_line) {
                EndSerialLine();
            }
        } else if ((b == 0 || b == '\n' || b == '\r') && !m_serial_line.empty()) {
            EndSerialLine();
        }
    }
}

void CBramble::EndSerialLine() {
    UpdateProxy(GetIndex(), TCmdCommand::ccMonitorIn, CArg(m_serial_line));
    if (m_action_manager != nullptr) {
        RaiseSerialEvent(m_serial_line);
    }
    m_serial_line.clear();
}
