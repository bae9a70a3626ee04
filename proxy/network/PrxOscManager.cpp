/*
 * Mirrors the OSC port and keeps two message histories, incoming and outgoing, with the newest
 * message in front. Reports reach the histories through TakeOwn and ItemOf, direct calls through
 * AddItemMonitorIn and AddItemMonitorOut; both ways end in AddItem, which limits the length and
 * notifies.
 */
#include "proxy/network/PrxOscManager.h"

#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "proxy/Proxy.h"
#include "proxy/matrix/PrxPatternTree.h"

#include <utility>

CPrxOscManager::CPrxOscManager(CProxy* root) : m_root(root) {}

// The base tells the observers ncRelease first.
CPrxOscManager::~CPrxOscManager() = default;

void CPrxOscManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}

void CPrxOscManager::SetPort(unsigned port) {
    if (port == m_port) {
        return;
    }
    // m_port is not written here; it goes along as the undo value and is handed to the port reply
    // in TakeOwn.
    PrxPatternSendSet(*this, TCmdCommand::ccSetPort, CArg(port), CArg(m_port));
}

bool CPrxOscManager::TakeOwn(const CCmdItem& item) {
    // Each monitor list: the report that adds its newest message, and the
    // code told.
    static constexpr struct {
        TCmdCommand added;
        std::deque<COscItem> CPrxOscManager::*list;
        unsigned code;
    } c_monitors[] = {
        {TCmdCommand::ccMonitorIn, &CPrxOscManager::m_monitor_in, ncMonitorIn},
        {TCmdCommand::ccMonitorOut, &CPrxOscManager::m_monitor_out, ncMonitorOut},
    };
    if (item.GetCommand() == TCmdCommand::Notify) {
        if (item.GetArgument1().GetUnsigned() == ncRelease) {
            Notify(ncRelease);
            return true;
        }
        // ncModified is taken without any effect, while other codes are returned to the caller as
        // not taken.
        return item.GetArgument1().GetUnsigned() == ncModified;
    }
    if (item.GetCommand() == TCmdCommand::ccGetPort) {
        if (MirrorTakeOwnRow(MirrorTable(), item, m_port, m_counters)) {
            Notify(ncPort);
        }
        return true;
    }
    for (const auto& monitor : c_monitors) {
        if (item.GetCommand() == monitor.added) {
            AddItem(this->*monitor.list, ItemOf(item), monitor.code);
            return true;
        }
    }
    return false;
}

// Unpacks a report whose index levels carry, in order, time, IP address, port and the item's
// index, with the value in argument 1 and the URI in argument 2.
COscItem CPrxOscManager::ItemOf(const CCmdItem& report) {
    CIpAddress address;
    address.SetIp(static_cast<uint32_t>(report.GetIndexSub()));
    address.SetPort(static_cast<uint16_t>(report.GetIndexSubSub()));
    // The time passes through uint32_t because the index is signed: an index of -1 becomes
    // 4294967295 and not a negative time.
    return COscItem(CTime(static_cast<double>(static_cast<uint32_t>(report.GetIndex()))), address,
                    report.GetArgument2().GetString(), static_cast<unsigned>(report.GetIndexSubSubSub()),
                    report.GetArgument1());
}

// Index 0 is the newest message, and each addition moves the others up by one. The copy returned
// stays valid when the list is trimmed.
COscItem CPrxOscManager::GetItemMonitorIn(unsigned index) const {
    return index < m_monitor_in.size() ? m_monitor_in[index] : COscItem();
}

COscItem CPrxOscManager::GetItemMonitorOut(unsigned index) const {
    return index < m_monitor_out.size() ? m_monitor_out[index] : COscItem();
}

void CPrxOscManager::AddItemMonitorIn(CTime time, CIpAddress address, const std::string& uri, unsigned index,
                                      const CArg& value) {
    AddItem(m_monitor_in, COscItem(time, address, uri, index, value), ncMonitorIn);
}

void CPrxOscManager::AddItemMonitorOut(CTime time, CIpAddress address, const std::string& uri, unsigned index,
                                       const CArg& value) {
    AddItem(m_monitor_out, COscItem(time, address, uri, index, value), ncMonitorOut);
}

void CPrxOscManager::AddItem(std::deque<COscItem>& list, COscItem item, unsigned code) {
    // Room is made before the insertion, so a full list loses its oldest message and never exceeds
    // the limit. This relies on a limit of at least 1.
    while (list.size() >= c_max_history_items) {
        list.pop_back();
    }
    list.push_front(std::move(item));
    Notify(code);
}

void CPrxOscManager::FlushMonitorIn() {
    Flush(m_monitor_in, ncMonitorIn);
}

void CPrxOscManager::FlushMonitorOut() {
    Flush(m_monitor_out, ncMonitorOut);
}

void CPrxOscManager::Flush(std::deque<COscItem>& list, unsigned code) {
    // Flushing an empty list tells the observers nothing.
    if (!list.empty()) {
        list.clear();
        Notify(code);
    }
}
