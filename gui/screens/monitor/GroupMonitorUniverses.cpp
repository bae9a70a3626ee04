/*
 * Lists the output universes as numbered items and keeps one selected. A press is matched to an
 * item and goes through SetSelected, which marks the items and runs the owner's callback. While
 * the list is shown, reports from the manager and the options refresh the marks and the label.
 * PlaceItems is static and holds no state, so the Art-Net lists can use the same geometry.
 */
#include "gui/screens/monitor/GroupMonitorUniverses.h"

#include "gui/screens/monitor/GroupMonitorUniverseItem.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/network/PrxUniverseManager.h"

#include <algorithm>

CGroupMonitorUniverses::CGroupMonitorUniverses(CArea2* parent, CProxyLantara* proxy)
    : CAreaGroup(parent), m_options(proxy != nullptr ? proxy->GetOptions() : nullptr),
      m_manager(proxy != nullptr ? proxy->GetUniverseManager() : nullptr) {
    for (unsigned i = 0; i < static_cast<unsigned>(CBaseUniverseManager::c_max_universes); ++i) {
        auto* item = new CGroupMonitorUniverseItem(this, i);
        AddArea(item, false);
        m_items.push_back(item);
    }
    // Marks item 0, the initial selection, without running a callback.
    MarkItems();
}

CGroupMonitorUniverses::~CGroupMonitorUniverses() = default;

void CGroupMonitorUniverses::SetSelected(unsigned index) {
    // Since a repeated index returns here, a callback that sets the same index again does not
    // recurse.
    if (index == m_selected || index >= m_items.size()) {
        return;
    }
    m_selected = index;
    // Marked before the callback, so the owner sees both the new index and the new marks;
    // CGroupMonitorArtNetUniverses does these two steps the other way round.
    MarkItems();
    if (m_change != nullptr) {
        m_change(m_change_user, this);
    }
}

void CGroupMonitorUniverses::UpdateObserver(CSubject* subject, unsigned code) {
    (void)code;
    if (subject == nullptr) {
        return;
    }
    if (subject == m_manager) {
        MarkItems();
    } else if (subject == m_options) {
        SetLabel("Universes", false, false, false);
    }
}

void CGroupMonitorUniverses::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    (void)handled;
    // The first item containing the point wins; a press outside them all leaves the selection
    // alone.
    for (CGroupMonitorUniverseItem* item : m_items) {
        if (item->Contains(point)) {
            SetSelected(item->GetIndex());
            return;
        }
    }
}

void CGroupMonitorUniverses::OnResize() {
    CAreaGroup::OnResize();
    // With 70 items in two columns this gives 35 rows.
    PlaceItems(m_items, GetClientRect(), static_cast<unsigned>(m_items.size()) / c_columns);
}

void CGroupMonitorUniverses::PlaceItems(const std::vector<CGroupMonitorUniverseItem*>& items, const CRect& client,
                                        unsigned rows) {
    const int column_width = client.GetWidth() / static_cast<int>(c_columns);
    // rows must be at least 1, as it divides the height. A client height of 360 with 35 rows gives
    // 10 a row and leaves 10 pixels unused at the bottom.
    const int row_height = client.GetHeight() / static_cast<int>(rows);
    for (unsigned i = 0; i < items.size(); ++i) {
        CRect rect;
        // Item 5 is column 1, row 2: the numbers alternate between the columns on their way down.
        rect.Init(client.GetLeft() + static_cast<int>(i % c_columns) * column_width,
                  client.GetTop() + static_cast<int>(i / c_columns) * row_height, std::max(column_width - 2, 0),
                  std::max(row_height - 2, 0));
        items[i]->SetRect(rect);
    }
}

void CGroupMonitorUniverses::OnVisible() {
    CAreaGroup::OnVisible();
    // Observing needs both mirrors; if either is null, neither is observed and the list just gets
    // its label.
    if (m_manager == nullptr || m_options == nullptr) {
        SetLabel("Universes", false, false, false);
        return;
    }
    if (GetVisible()) {
        AddSubject(m_manager);
        AddSubject(m_options);
        MarkItems();
        SetLabel("Universes", false, false, false);
    } else {
        // Undoes both registrations made on showing, so a hidden list gets no reports.
        RemoveSubject(m_manager);
        RemoveSubject(m_options);
    }
}

void CGroupMonitorUniverses::MarkItems() {
    for (CGroupMonitorUniverseItem* item : m_items) {
        item->SetSelected(item->GetIndex() == m_selected);
    }
}
