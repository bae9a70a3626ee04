#include "proxy/dashboard/PrxCommandLine.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"

#include <algorithm>
#include <cstdint>

CPrxCommandLine::CPrxCommandLine(CProxy* root) : m_root(root) {}

void CPrxCommandLine::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::CommandLine) {
        return;
    }
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        if (value.GetUnsigned() == ncAll || value.GetUnsigned() == ncList) {
            CCmdItem request(item);
            request.ClearArguments();
            request.SetCommand(TCmdCommand::GetCount);
            CCmdMacro macro;
            macro.Add(request);
            Send(macro);
        }
        break;
    case TCmdCommand::GetCount:
        if (value.GetType() == arUnsigned) {
            Resize(value.GetUnsigned());
        }
        break;
    case TCmdCommand::GetLabel:
        if (value.GetType() == arString) {
            SetLine(item.GetIndex(), value.GetString());
        }
        break;
    case TCmdCommand::New:
        if (value.GetType() == arString) {
            PushLine(value.GetString());
        }
        break;
    default:
        break;
    }
}

void CPrxCommandLine::Resize(unsigned count) {
    // A negative reading means none; the engine never holds more than the
    // history keeps, so a larger count is held to that.
    const int32_t reading = static_cast<int32_t>(count);
    const size_t wanted = reading < 0 ? 0 : std::min<size_t>(static_cast<size_t>(reading), c_max_lines);
    if (wanted == m_lines.size()) {
        return;
    }
    m_lines.resize(wanted);
    Notify(ncList);
}

void CPrxCommandLine::SetLine(int index, const std::string& text) {
    if (index < 0 || static_cast<size_t>(index) >= m_lines.size() || m_lines[static_cast<size_t>(index)] == text) {
        return;
    }
    m_lines[static_cast<size_t>(index)] = text;
    Notify(ncLabel);
}

void CPrxCommandLine::PushLine(const std::string& text) {
    m_lines.push_front(text);
    while (m_lines.size() > c_max_lines) {
        m_lines.pop_back();
    }
    Notify(ncList);
}

void CPrxCommandLine::Enter() {
    SendCommand(TCmdCommand::ccCommandLineEnter, CArg());
}

void CPrxCommandLine::Back() {
    SendCommand(TCmdCommand::ccCommandLineBack, CArg());
}

void CPrxCommandLine::Feed(const std::string& text) {
    SendCommand(TCmdCommand::ccCommandLineFeed, CArg(text));
}

void CPrxCommandLine::SendCommand(TCmdCommand command, const CArg& argument) {
    CCmdItem item(TCmdRecepient::CommandLine, command);
    item.SetArgument1(argument);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxCommandLine::Send(const CCmdMacro& macro) {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}
