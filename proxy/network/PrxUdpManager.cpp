/*
 * Keeps copies of the engine's two message lists and its port, and turns edits into requests.
 * TakeOwn sorts each item: notices, the port, then for either list a count, a new message or a
 * replaced row. A count only sizes the list; the contents follow as replies to the row requests
 * sent in answer. Observers are told a list code or a row code after the copy has changed.
 */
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

bool CPrxUdpManager::TakeOwn(const CCmdItem& item) {
    using C = TCmdCommand;
    // One entry per list lets the loop below serve both with the same code; the member pointer
    // selects the deque.
    static constexpr SMonitor c_monitors[] = {
        {&CPrxUdpManager::m_monitor_in, C::GetCountInput, C::ccGetMonitorIn, C::ccMonitorIn, ncMonitorIn,
         ncMonitorInRow},
        {&CPrxUdpManager::m_monitor_out, C::GetCountOutput, C::ccGetMonitorOut, C::ccMonitorOut, ncMonitorOut,
         ncMonitorOutRow},
    };
    // No notice reaches the loop. Those TakeNotice declines return false and so go on to the
    // shared rows, which ask for what the code names.
    if (item.GetCommand() == C::Notify) {
        return TakeNotice(item.GetArgument1());
    }
    if (item.GetCommand() == C::ccGetPort) {
        if (MirrorTakeOwnRow(MirrorTable(), item, m_port, m_counters)) {
            Notify(ncPort);
        }
        return true;
    }
    for (const SMonitor& monitor : c_monitors) {
        std::deque<CUdpMessage>& list = this->*monitor.list;
        if (item.GetCommand() == monitor.count) {
            if (!MirrorFitsRow(MirrorTable(), item, m_counters)) {
                return true;
            }
            CCmdMacro requests;
            // Observers hear of the new size before the requests leave, so they can meet blank or
            // outdated rows until the replies arrive. A count of 0 produces no requests and sends
            // nothing.
            if (Resize(list, item.GetArgument1().GetUnsigned(), monitor.row, item, requests)) {
                Notify(monitor.code);
            }
            if (requests.GetCount() != 0) {
                Send(requests);
            }
            return true;
        }
        if (item.GetCommand() == monitor.added) {
            AddRow(list, item, monitor.code);
            return true;
        }
        if (item.GetCommand() == monitor.row) {
            ReplaceRow(list, item, monitor.row_code);
            return true;
        }
    }
    return false;
}

bool CPrxUdpManager::TakeNotice(const CArg& code) {
    if (code.GetType() != arUnsigned || (code.GetUnsigned() != ncRelease && code.GetUnsigned() != ncModified)) {
        return false;
    }
    if (code.GetUnsigned() == ncRelease) {
        Notify(ncRelease);
    }
    return true;
}

bool CPrxUdpManager::Resize(std::deque<CUdpMessage>& list, unsigned count, TCmdCommand row, const CCmdItem& item,
                            CCmdMacro& requests) {
    const size_t before = list.size();
    // Every entry equal to the last goes with it; the row requests below
    // mend whatever that took too many.
    while (list.size() > count) {
        // A copy, because a reference to the last element would not outlive its removal.
        const CUdpMessage last = list.back();
        tman::Remove(list, last);
    }
    // Also refills what the trimming overshot. With A, B, A and a count of 2, removing A leaves
    // only B; one blank row is added, and rows 0 and 1 are both requested.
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

// The report carries the message itself, so no row is requested. In a full list the newest enters
// as row 0 and the oldest leaves at the back, keeping the length.
void CPrxUdpManager::AddRow(std::deque<CUdpMessage>& list, const CCmdItem& item, unsigned code) {
    list.push_front(static_cast<CUdpMessage>(item.GetArgument1()));
    if (list.size() > c_max_monitor) {
        list.pop_back();
    }
    Notify(code);
}

// A reply may name a row that a later count has cut off; it is dropped. Equal rows are not told,
// so a full refresh notifies only for those that differ.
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
