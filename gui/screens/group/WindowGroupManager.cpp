/*
 * Shows the groups as a grid of tiles, on top of CWindowGrid. GroupOf turns a tile number into a
 * group and the selection methods share it, so a tile without a group reads as unselected and
 * ignores being selected. The group manager is observed only while the window is visible.
 */
#include "gui/screens/group/WindowGroupManager.h"

#include "gui/screens/group/BlockGroup.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"

CWindowGroupManager::CWindowGroupManager(CArea2* parent, CProxyLantara* proxy)
    : CWindowGrid(parent, proxy, proxy != nullptr ? proxy->GetDashboardGroup() : nullptr, qoGroup, c_page_buttons),
      m_selection(proxy != nullptr ? proxy->GetSelectionFixture() : nullptr),
      m_group_manager(proxy != nullptr ? proxy->GetGroupManager() : nullptr) {
    m_class_name = "CWindowGroupManager";
}

CWindowGroupManager::~CWindowGroupManager() = default;

void CWindowGroupManager::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == static_cast<CSubject*>(m_grid)) {
        UpdateObserverDashboard(code);
    } else if (subject == static_cast<CSubject*>(m_group_manager)) {
        UpdateObserverManager(code);
    }
}

void CWindowGroupManager::OnVisible() {
    if (m_group_manager != nullptr) {
        if (m_visible) {
            if (!IsSubject(m_group_manager)) {
                AddSubject(m_group_manager);
            }
            // Changes made while hidden were not heard, so the manager's state is taken up as if
            // all of it had changed.
            UpdateObserverManager(ncAll);
        } else {
            RemoveSubject(m_group_manager);
        }
    }
    CWindowGrid::OnVisible();
}

CPrxGroup* CWindowGroupManager::GroupOf(int tile) const {
    if (m_group_manager == nullptr || m_grid == nullptr || tile < 0) {
        return nullptr;
    }
    const uint64_t index = m_grid->GetGridIndex(static_cast<TDashGridButton>(tile));
    // The 64-bit index is compared before it is narrowed: 4294967296 would otherwise turn into 0
    // and pick the first group. Positions past the last group give null.
    return index < m_group_manager->GetCount() ? m_group_manager->GetItem(static_cast<unsigned>(index)) : nullptr;
}

bool CWindowGroupManager::IsSelected(int tile) const {
    const CPrxGroup* group = GroupOf(tile);
    return group != nullptr && group->GetSelected();
}

void CWindowGroupManager::SetSelected(int tile, bool selected) {
    if (CPrxGroup* group = GroupOf(tile); group != nullptr) {
        group->SetSelected(selected);
    }
}

void CWindowGroupManager::ClearSelection() {
    // This empties the fixture selection; the selected flags of the groups are not touched here.
    if (m_selection != nullptr) {
        m_selection->Clear();
    }
}

CBlock* CWindowGroupManager::CreateBlock(TDashGridButton button) {
    return new CBlockGroup(this, m_proxy, button);
}
