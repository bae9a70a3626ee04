/*
 * Offers sixteen numbered items of which one is selected. A press is matched against the item
 * rectangles, and the index found goes through SetSelected, which also serves callers in code.
 */
#include "gui/screens/monitor/GroupMonitorArtNetUniverses.h"

#include "gui/screens/monitor/GroupMonitorArtNetUniverseItem.h"
#include "gui/screens/monitor/GroupMonitorUniverses.h"
#include "proxy/ProxyLantara.h"

CGroupMonitorArtNetUniverses::CGroupMonitorArtNetUniverses(CArea2* parent, CProxyLantara* proxy)
    : CAreaGroup(parent), m_manager(proxy != nullptr ? proxy->GetArtNetManager() : nullptr) {
    (void)m_manager;
    for (unsigned i = 0; i < c_items; ++i) {
        auto* item = new CGroupMonitorArtNetUniverseItem(this, i);
        AddArea(item, false);
        m_items.push_back(item);
    }
    SetLabel("Universes", false, false, false);
    MarkItems();
}

CGroupMonitorArtNetUniverses::~CGroupMonitorArtNetUniverses() = default;

void CGroupMonitorArtNetUniverses::SetSelected(unsigned index) {
    // A press on the item already selected ends here, so the owner is not told twice.
    if (index == m_selected || index >= m_items.size()) {
        return;
    }
    // Stored before the callback, so the owner can read the new index with GetSelected; the marks
    // still show the old item at that moment.
    m_selected = index;
    if (m_change != nullptr) {
        m_change(m_change_user, this);
    }
    MarkItems();
}

void CGroupMonitorArtNetUniverses::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    (void)handled;
    for (CGroupMonitorUniverseItem* item : m_items) {
        if (item->Contains(point)) {
            SetSelected(item->GetIndex());
            return;
        }
    }
}

void CGroupMonitorArtNetUniverses::OnResize() {
    CAreaGroup::OnResize();
    // Shared geometry with two columns: item 5 lands in column 1, row 2.
    CGroupMonitorUniverses::PlaceItems(m_items, GetClientRect(), c_rows);
}

void CGroupMonitorArtNetUniverses::MarkItems() {
    for (CGroupMonitorUniverseItem* item : m_items) {
        item->SetSelected(item->GetIndex() == m_selected);
    }
}
