#include "proxy/dashboard/PrxDashboardDisplay.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"

CPrxDashboardDisplay::CPrxDashboardDisplay(CProxyCue* root) : m_root(root) {
    CCmdItem everything(TCmdRecepient::DashboardDisplay, TCmdCommand::Notify);
    everything.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    Receive(everything);
}

void CPrxDashboardDisplay::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::DashboardDisplay) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        CCmdMacro requests;
        Ask(item, requests);
        Send(requests);
        break;
    }
    case TCmdCommand::ccGetOn:
        StoreFlag(m_on, ncButtonOnBase, item);
        break;
    case TCmdCommand::ccGetDown:
        StoreFlag(m_down, ncButtonPressedBase, item);
        break;
    case TCmdCommand::ccGetTab:
        StoreTab(item);
        break;
    case TCmdCommand::ccGetWindow:
        StoreWindow(item);
        break;
    case TCmdCommand::ccGetSelection:
        StorePlaybackSelection(item);
        break;
    case TCmdCommand::ccRename:
        StoreRename(item);
        break;
    default:
        break;
    }
}

void CPrxDashboardDisplay::Ask(const CCmdItem& report, CCmdMacro& requests) const {
    const unsigned code = report.GetArgument1().GetUnsigned();
    CCmdItem request(report);
    request.ClearArguments();
    auto ask = [&request, &requests](TCmdCommand command, unsigned number, unsigned limit) {
        if (number < limit) {
            request.SetCommand(command);
            request.SetArgument1(CArg(number));
            requests.Add(request);
        }
    };
    if (code == ncAll) {
        for (unsigned button = 0; button < c_buttons; ++button) {
            ask(TCmdCommand::ccGetOn, button, c_buttons);
            ask(TCmdCommand::ccGetDown, button, c_buttons);
        }
        for (unsigned tab = 0; tab < c_tab_buttons; ++tab) {
            ask(TCmdCommand::ccGetTab, tab, c_tab_buttons);
        }
    } else if (code >= ncDisplayBase) {
        ask(TCmdCommand::ccGetTab, code - ncDisplayBase, c_tab_buttons);
    } else if (code >= ncButtonPressedBase) {
        ask(TCmdCommand::ccGetDown, code - ncButtonPressedBase, c_buttons);
    } else if (code >= ncButtonOnBase) {
        ask(TCmdCommand::ccGetOn, code - ncButtonOnBase, c_buttons);
    }
    if (code == ncAll || code == ncWindow) {
        request.ClearArguments();
        request.SetCommand(TCmdCommand::ccGetWindow);
        requests.Add(request);
    }
}

void CPrxDashboardDisplay::StoreFlag(bool* flags, unsigned base, const CCmdItem& reply) {
    const unsigned button = reply.GetArgument1().GetUnsigned();
    if (reply.GetArgument1().GetType() != arUnsigned || button >= c_buttons) {
        return;
    }
    const bool flag = static_cast<bool>(reply.GetArgument2());
    if (flags[button] != flag) {
        flags[button] = flag;
        Notify(base + button);
    }
}

void CPrxDashboardDisplay::StoreTab(const CCmdItem& reply) {
    const unsigned index = reply.GetArgument1().GetUnsigned();
    if (reply.GetArgument1().GetType() != arUnsigned || index >= c_tab_buttons) {
        return;
    }
    const auto tab = static_cast<TDashDisplayTab>(reply.GetArgument2().GetUnsigned());
    if (m_tabs[index] != tab) {
        m_tabs[index] = tab;
        Notify(ncDisplayBase + index);
    }
}

void CPrxDashboardDisplay::StoreWindow(const CCmdItem& reply) {
    // Kept as reported: a number that names no window shows nothing.
    const auto window = static_cast<TDashDisplayWindow>(reply.GetArgument1().GetUnsigned());
    if (m_window != window) {
        m_window = window;
        Notify(ncWindow);
    }
}

void CPrxDashboardDisplay::StorePlaybackSelection(const CCmdItem& reply) {
    const auto type = static_cast<TPlaybackType>(reply.GetArgument1().GetUnsigned());
    const unsigned index = reply.GetArgument2().GetUnsigned();
    if (m_playback_type != type || m_playback_index != index) {
        m_playback_type = type;
        m_playback_index = index;
        Notify(ncSelection);
    }
}

void CPrxDashboardDisplay::StoreRename(const CCmdItem& reply) {
    m_rename_object = reply.GetArgument1().GetString();
    m_rename_index = reply.GetIndex();
    m_rename_index_sub = reply.GetIndexSub();
    Notify(ncRename);
}

void CPrxDashboardDisplay::SetDown(TDashDisplayButton button, bool down) {
    SendCommand(TCmdCommand::ccSetDown, CArg(static_cast<unsigned>(button)), CArg(down));
}

void CPrxDashboardDisplay::AddWindow(TDashDisplayWindow window) {
    SendCommand(TCmdCommand::Add, CArg(static_cast<unsigned>(window)));
}

void CPrxDashboardDisplay::SetPlaybackSelection(TPlaybackType type, unsigned index) {
    SendCommand(TCmdCommand::ccSetSelection, CArg(static_cast<unsigned>(type)), CArg(index));
}

void CPrxDashboardDisplay::Edit() {
    SendCommand(TCmdCommand::ccEdit);
}

void CPrxDashboardDisplay::Close() {
    SendCommand(TCmdCommand::ccClose);
}

void CPrxDashboardDisplay::SendCommand(TCmdCommand command, const CArg& argument1, const CArg& argument2) {
    CCmdItem item(TCmdRecepient::DashboardDisplay, command);
    item.SetArgument1(argument1);
    item.SetArgument2(argument2);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxDashboardDisplay::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}
