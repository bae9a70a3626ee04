#include "gui/screens/palette/WindowPaletteManager.h"

#include "gui/screens/palette/BlockPalette.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/programmer/PrxPaletteManager.h"

CWindowPaletteManager::CWindowPaletteManager(CArea2* parent, CProxyLantara* proxy)
    : CWindowGrid(parent, proxy, proxy != nullptr ? proxy->GetDashboardPalette() : nullptr, qoPalette, c_page_buttons),
      m_palette_manager(proxy != nullptr ? proxy->GetPaletteManager() : nullptr) {
    m_class_name = "CWindowPaletteManager";
}

CWindowPaletteManager::~CWindowPaletteManager() = default;

void CWindowPaletteManager::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == static_cast<CSubject*>(m_grid)) {
        UpdateObserverDashboard(code);
    } else if (subject == static_cast<CSubject*>(m_palette_manager)) {
        UpdateObserverManager(code);
    }
}

void CWindowPaletteManager::OnVisible() {
    if (m_palette_manager != nullptr) {
        if (m_visible) {
            if (!IsSubject(m_palette_manager)) {
                AddSubject(m_palette_manager);
            }
        } else {
            RemoveSubject(m_palette_manager);
        }
    }
    CWindowGrid::OnVisible();
}

CBlock* CWindowPaletteManager::CreateBlock(TDashGridButton button) {
    return new CBlockPalette(this, m_proxy, button);
}
