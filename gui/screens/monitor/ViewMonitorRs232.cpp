/*
 * Feeds the shared message monitor from the device manager's two RS-232 lists. The base owns the
 * grids and asks GetCount and GetText for their content; this class adds the two-column table and
 * clears the lists side by side, using the presence of a grid as the sign that a side is shown.
 */
#include "gui/screens/monitor/ViewMonitorRs232.h"

#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxCoreManager.h"

namespace {

constexpr CViewMonitorMessages::SColumn c_rs232_columns[] = {
    {"Devices", nullptr, true, 100},
    {"String", nullptr, true, CViewMonitorMessages::c_rest_width},
};
// Must outlive the view, as the base stores a reference; the count 2 follows the table.
constexpr CViewMonitorMessages::SLayout c_rs232_layout = {c_rs232_columns, 2, "RS-232 Monitor (In)",
                                                          "RS-232 Monitor (Out)"};

CPrxCoreManager* CoresOfRs232(CProxyLantara* proxy) {
    return proxy != nullptr ? proxy->GetCoreManager() : nullptr;
}

} // namespace

CViewMonitorRs232::CViewMonitorRs232(CArea2* parent, CProxyLantara* proxy)
    : CViewMonitorMessages(parent, proxy, CoresOfRs232(proxy), c_rs232_layout) {
    m_class_name = "CViewMonitorRs232";
}

CViewMonitorRs232::~CViewMonitorRs232() = default;

CPrxCoreManager* CViewMonitorRs232::Manager() const {
    return m_manager != nullptr ? static_cast<CPrxCoreManager*>(m_manager) : nullptr;
}

void CViewMonitorRs232::FlushHistory() {
    CPrxCoreManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    // Tested per side: with the input alone shown, the output list keeps its entries.
    if (GetInputGrid() != nullptr) {
        manager->FlushRS232MonitorIn();
    }
    if (GetOutputGrid() != nullptr) {
        manager->FlushRS232MonitorOut();
    }
}

unsigned CViewMonitorRs232::GetCount(bool input) const {
    const CPrxCoreManager* manager = Manager();
    if (manager == nullptr) {
        return 0;
    }
    return input ? manager->GetCountRS232MonitorIn() : manager->GetCountRS232MonitorOut();
}

std::string CViewMonitorRs232::GetText(bool input, unsigned column, unsigned row) const {
    const CPrxCoreManager* manager = Manager();
    // Covers a released manager and a row that has left the list since the last count.
    if (manager == nullptr || row >= GetCount(input)) {
        return {};
    }
    const CRS232MonitorItem item = input ? manager->GetItemRS232MonitorIn(row) : manager->GetItemRS232MonitorOut(row);
    // Column 0 is the device's IPv4 address; any other column, in this layout just 1, gives the
    // string.
    return column == 0 ? item.GetIP().GetV4() : item.GetArgument().SaveToString();
}
