#include "proxy/dashboard/PrxDashboardCommand.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"

#include <iterator>

const CPrxDashboardCommand::SFlagKind CPrxDashboardCommand::c_flag_kinds[3] = {
    {TCmdCommand::ccGetOn, ncButtonOnBase},
    {TCmdCommand::ccGetDown, ncButtonPressedBase},
    {TCmdCommand::GetActive, ncGridActiveBase},
};

CPrxDashboardCommand::CPrxDashboardCommand(CProxyCue* root) : m_root(root) {}

std::bitset<CBaseDashboardCommand::c_max_buttons>& CPrxDashboardCommand::FlagsOf(size_t kind) {
    std::bitset<c_max_buttons>* flags[] = {&m_on, &m_down, &m_active};
    return *flags[kind];
}

void CPrxDashboardCommand::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::DashboardCommand) {
        return;
    }
    if (item.GetCommand() == TCmdCommand::Notify) {
        CCmdMacro requests;
        Ask(item, requests);
        Send(requests);
        return;
    }
    for (size_t kind = 0; kind < std::size(c_flag_kinds); ++kind) {
        if (item.GetCommand() == c_flag_kinds[kind].get) {
            Store(kind, item);
        }
    }
}

void CPrxDashboardCommand::Ask(const CCmdItem& report, CCmdMacro& requests) const {
    const unsigned code = report.GetArgument1().GetUnsigned();
    CCmdItem request(report);
    request.ClearArguments();
    auto ask = [&request, &requests](TCmdCommand command, unsigned key) {
        if (key < static_cast<unsigned>(c_max_buttons)) {
            request.SetCommand(command);
            request.SetArgument1(CArg(key));
            requests.Add(request);
        }
    };
    if (code == ncAll) {
        for (unsigned key = 0; key < static_cast<unsigned>(c_max_buttons); ++key) {
            for (const SFlagKind& kind : c_flag_kinds) {
                ask(kind.get, key);
            }
        }
        return;
    }
    // The families from the highest base down: the first whose base the code
    // reaches names the flag.
    for (size_t kind = std::size(c_flag_kinds); kind-- > 0;) {
        if (code >= c_flag_kinds[kind].base) {
            ask(c_flag_kinds[kind].get, code - c_flag_kinds[kind].base);
            return;
        }
    }
}

void CPrxDashboardCommand::Store(size_t kind, const CCmdItem& reply) {
    const unsigned key = reply.GetArgument1().GetUnsigned();
    if (reply.GetArgument1().GetType() != arUnsigned || key >= static_cast<unsigned>(c_max_buttons)) {
        return;
    }
    const bool flag = static_cast<bool>(reply.GetArgument2());
    std::bitset<c_max_buttons>& flags = FlagsOf(kind);
    if (flags[key] != flag) {
        flags[key] = flag;
        Notify(c_flag_kinds[kind].base + key);
    }
}

void CPrxDashboardCommand::SetDown(TDashCommandButton key, bool down) {
    CCmdItem item(TCmdRecepient::DashboardCommand, TCmdCommand::ccSetDown);
    item.SetArgument1(CArg(static_cast<unsigned>(key)));
    item.SetArgument2(CArg(down));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxDashboardCommand::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}
