/*
 * Keeps a copy of the command line's text, newest line first, and sends what the user types to the
 * engine. Typing and display are separate paths: Enter, Back and Feed only send an item, and the
 * lines change when a reply comes in through TakeOwn.
 */
#include "proxy/dashboard/PrxCommandLine.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"

CPrxCommandLine::CPrxCommandLine(CProxy* root) : m_root(root) {}

bool CPrxCommandLine::TakeOwn(const CCmdItem& item) {
    // True means the item is finished with, which also covers items dropped for another recipient;
    // false leaves it to CPrxMirrored.
    if (item.GetRecepient() != TCmdRecepient::CommandLine) {
        return true;
    }
    const TCmdCommand command = item.GetCommand();
    if (command != TCmdCommand::GetLabel && command != TCmdCommand::New) {
        return false;
    }
    if (item.GetArgument1().GetType() != arString) {
        ++m_counters.wrong_kind;
    } else if (command == TCmdCommand::GetLabel) {
        SetLine(item.GetIndex(), item.GetArgument1().GetString());
    } else {
        PushLine(item.GetArgument1().GetString());
    }
    return true;
}

void CPrxCommandLine::SetLine(int index, const std::string& text) {
    // The negative test comes first because the cast would make -1 a huge index. Equal text
    // returns early too, so a repeated reply causes no notification.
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
