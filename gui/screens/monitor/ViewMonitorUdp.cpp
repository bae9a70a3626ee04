/*
 * Presents the UDP text manager's two message lists through the shared message monitor. The base
 * drives it: it asks for a count and then for single cells, and both answers come straight from
 * the mirror. Clearing is one call on the manager for both directions.
 */
#include "gui/screens/monitor/ViewMonitorUdp.h"

#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxUdpManager.h"

#include <iterator>

namespace {

// The middle column names the peer, so its caption changes with the side while the cell reads the
// same address field.
constexpr CViewMonitorMessages::SColumn c_udp_columns[] = {
    {"Time", nullptr, true, 60},
    {"Sender", "Receiver", true, 140},
    {"Incoming Message", "Outgoing Message", true, CViewMonitorMessages::c_rest_width},
};
// Kept by reference in the base; the count 3 must match the table above.
constexpr CViewMonitorMessages::SLayout c_udp_layout = {c_udp_columns, 3, "UDP Monitor (In)", "UDP Monitor (Out)"};

CPrxUdpManager* UdpOf(CProxyLantara* proxy) {
    return proxy != nullptr ? proxy->GetUdpManager() : nullptr;
}

} // namespace

CViewMonitorUdp::CViewMonitorUdp(CArea2* parent, CProxyLantara* proxy)
    : CViewMonitorMessages(parent, proxy, UdpOf(proxy), c_udp_layout) {
    m_class_name = "CViewMonitorUdp";
}

CViewMonitorUdp::~CViewMonitorUdp() = default;

CPrxUdpManager* CViewMonitorUdp::Manager() const {
    return m_manager != nullptr ? static_cast<CPrxUdpManager*>(m_manager) : nullptr;
}

// Changes no grid itself: the rows go when the manager notifies the base.
void CViewMonitorUdp::FlushHistory() {
    if (CPrxUdpManager* manager = Manager()) {
        manager->ClearMonitor();
    }
}

unsigned CViewMonitorUdp::GetCount(bool input) const {
    const CPrxUdpManager* manager = Manager();
    if (manager == nullptr) {
        return 0;
    }
    return input ? manager->GetCountMonitorIn() : manager->GetCountMonitorOut();
}

std::string CViewMonitorUdp::GetText(bool input, unsigned column, unsigned row) const {
    const CPrxUdpManager* manager = Manager();
    // Without a manager, or past the end of the list, the cell stays blank.
    if (manager == nullptr || row >= GetCount(input)) {
        return {};
    }
    const CUdpMessage message = input ? manager->GetItemMonitorIn(row) : manager->GetItemMonitorOut(row);
    using TText = std::string (*)(const CUdpMessage&);
    // One entry per column of c_udp_columns, in the same order.
    static constexpr TText c_texts[] = {
        [](const CUdpMessage& m) { return m.GetTime().GetLabel24(true, true, false); },
        [](const CUdpMessage& m) { return m.GetAddress().GetString(); },
        [](const CUdpMessage& m) { return m.GetText(); },
    };
    return column < std::size(c_texts) ? c_texts[column](message) : std::string();
}
