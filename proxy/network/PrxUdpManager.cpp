#include "proxy/network/PrxUdpManager.h"

#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "base/Tman.h"
#include "proxy/Proxy.h"
#include "proxy/matrix/PrxPatternTree.h"

CPrxUdpManager::CPrxUdpManager(CProxy* root) : m_root(root) {}

// The base tells the observers ncRelease first.
CPrxUdpManager::~CPrxUdpManager() = default;

void CPrxUdpManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}

void CPrxUdpManager::SetPort(unsigned port) {
    if (port == m_port) {
        return;
    }
    PrxPatternSendSet(*this, TCmdCommand::ccSetPort, CArg(port), CArg(m_port));
}

void CPrxUdpManager::ClearMonitor() {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::UdpManager, TCmdCommand::ccClearMonitor));
    Send(macro);
}

void CPrxUdpManager::Receive(const CCmdItem& item) {
    CCmdMacro requests;
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        TakeNotice(item, requests);
        break;
    case TCmdCommand::GetCountInput:
        if (Resize(m_monitor_in, item.GetArgument1().GetUnsigned(), TCmdCommand::ccGetMonitorIn, item, requests)) {
            Notify(ncMonitorIn);
        }
        break;
    case TCmdCommand::GetCountOutput:
        if (Resize(m_monitor_out, item.GetArgument1().GetUnsigned(), TCmdCommand::ccGetMonitorOut, item, requests)) {
            Notify(ncMonitorOut);
        }
        break;
    case TCmdCommand::ccMonitorIn:
        AddRow(m_monitor_in, item, ncMonitorIn);
        break;
    case TCmdCommand::ccMonitorOut:
        AddRow(m_monitor_out, item, ncMonitorOut);
        break;
    case TCmdCommand::ccGetMonitorIn:
        ReplaceRow(m_monitor_in, item, ncMonitorInRow);
        break;
    case TCmdCommand::ccGetMonitorOut:
        ReplaceRow(m_monitor_out, item, ncMonitorOutRow);
        break;
    case TCmdCommand::ccGetPort:
        if (item.GetArgument1().GetUnsigned() != m_port) {
            m_port = item.GetArgument1().GetUnsigned();
            Notify(ncPort);
        }
        break;
    default:
        break;
    }
    if (requests.GetCount() != 0) {
        Send(requests);
    }
}

void CPrxUdpManager::TakeNotice(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned code = item.GetArgument1().GetUnsigned();
    if (code == ncModified) {
        return;
    }
    if (code == ncRelease) {
        Notify(ncRelease);
        return;
    }
    CCmdItem request(item);
    request.ClearArguments();
    request.SetCommand(TCmdCommand::ccGetPort);
    requests.Add(request);
    if (code != ncPort) {
        // A general refresh fetches the lists too: the server answers the
        // two counts, and each count asks for its rows.
        request.SetCommand(TCmdCommand::GetCountInput);
        requests.Add(request);
        request.SetCommand(TCmdCommand::GetCountOutput);
        requests.Add(request);
    }
}

bool CPrxUdpManager::Resize(std::deque<CUdpMessage>& list, unsigned count, TCmdCommand row, const CCmdItem& item,
                            CCmdMacro& requests) {
    const size_t before = list.size();
    // Every entry equal to the last goes with it; the row requests below
    // mend whatever that took too many.
    while (list.size() > count) {
        const CUdpMessage last = list.back();
        tman::Remove(list, last);
    }
    while (list.size() < count) {
        list.emplace_back();
    }
    CCmdItem request(item);
    request.ClearArguments();
    request.SetRecepient(TCmdRecepient::UdpManager);
    request.SetCommand(row);
    for (unsigned r = 0; r < count; ++r) {
        request.SetIndex(static_cast<int>(r));
        requests.Add(request);
    }
    // Trimming only ever shrinks and padding only grows, so a change shows in the size.
    return list.size() != before;
}

void CPrxUdpManager::AddRow(std::deque<CUdpMessage>& list, const CCmdItem& item, unsigned code) {
    list.push_front(static_cast<CUdpMessage>(item.GetArgument1()));
    if (list.size() > c_max_monitor) {
        list.pop_back();
    }
    Notify(code);
}

void CPrxUdpManager::ReplaceRow(std::deque<CUdpMessage>& list, const CCmdItem& item, unsigned code) {
    if (item.GetIndex() < 0 || static_cast<size_t>(item.GetIndex()) >= list.size()) {
        return;
    }
    const CUdpMessage reply = static_cast<CUdpMessage>(item.GetArgument1());
    CUdpMessage& row = list[static_cast<size_t>(item.GetIndex())];
    if (row != reply) {
        row = reply;
        Notify(code);
    }
}
