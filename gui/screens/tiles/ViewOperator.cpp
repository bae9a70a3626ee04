/*
 * Holds the group, fixture and palette grids and follows the display proxy, whose buttons decide
 * which of them are seen. Display codes come in through UpdateObserver: a button code leads to
 * CheckResize, which stores the new state and calls OnResize if it differs, and the rename code
 * leads to OpenRename. The display is observed only while the view is visible, so showing it reads
 * the buttons afresh.
 */
#include "gui/screens/tiles/ViewOperator.h"

#include "gui/screens/common/DialogRename.h"
#include "gui/screens/group/WindowGroupManager.h"
#include "gui/screens/palette/WindowPaletteManager.h"
#include "gui/screens/tiles/ViewFixture.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPaletteManager.h"

namespace {

constexpr TOrientation c_view_operator_side_by_side = 1;

} // namespace

CViewOperator::CViewOperator(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false), m_group_grid(new CWindowGroupManager(this, root)),
      m_fixture_grid(new CViewFixture(this, root)), m_palette_grid(new CWindowPaletteManager(this, root)), m_root(root),
      m_group_manager(root != nullptr ? root->GetGroupManager() : nullptr),
      m_palette_manager(root != nullptr ? root->GetPaletteManager() : nullptr),
      m_fixture_manager(root != nullptr ? root->GetFixtureManager() : nullptr),
      m_display(root != nullptr ? root->GetDashboardDisplay() : nullptr) {
    m_class_name = "CViewOperator";
    // Initialise has to follow construction, because it creates tiles through the virtual
    // CreateBlock. The casts give the three grids one type for the list.
    for (CWindowGrid* grid : {static_cast<CWindowGrid*>(m_group_grid), static_cast<CWindowGrid*>(m_fixture_grid),
                              static_cast<CWindowGrid*>(m_palette_grid)}) {
        grid->Initialise();
        AddArea(grid, true);
    }
}

CViewOperator::~CViewOperator() = default;

void CViewOperator::UpdateObserver(CSubject* subject, unsigned code) {
    // The null check keeps a null subject from matching a null display, which OpenRename would
    // then use unchecked.
    if (subject != nullptr && subject == static_cast<CSubject*>(m_display)) {
        UpdateObserverDashboardDisplay(code);
    }
}

void CViewOperator::OnVisible() {
    if (m_display == nullptr) {
        return;
    }
    if (m_visible) {
        if (!IsSubject(m_display)) {
            AddSubject(m_display);
        }
        // Buttons may have changed while nothing was observed.
        CheckResize();
    } else {
        RemoveSubject(m_display);
    }
}

void CViewOperator::UpdateObserverDashboardDisplay(unsigned code) {
    if (code == ncRename) {
        OpenRename();
    } else if (code >= ncButtonOnBase && code - ncButtonOnBase <= static_cast<unsigned>(ddbTab3)) {
        CheckResize();
    }
}

void CViewOperator::CheckResize() {
    if (m_display == nullptr) {
        return;
    }
    const struct {
        TDashDisplayButton button;
        bool* shown;
        CArea2* grid;
    } sections[] = {
        {ddbTab0, &m_groups_shown, m_group_grid},
        {ddbTab1, &m_fixtures_shown, m_fixture_grid},
        {ddbTab2, &m_palettes_shown, m_palette_grid},
    };
    bool changed = false;
    for (const auto& section : sections) {
        const bool on = m_display->GetOn(section.button);
        changed = changed || on != *section.shown;
        *section.shown = on;
        // Called even when the button is unchanged, because m_visible may have changed. The shown
        // flags hold the button state alone, so the layout does not depend on whether this view is
        // visible.
        section.grid->SetVisible(on && m_visible);
    }
    if (changed) {
        OnResize();
    }
}

void CViewOperator::OnResize() {
    std::vector<CArea2*> shown;
    if (m_groups_shown) {
        shown.push_back(m_group_grid);
    }
    if (m_fixtures_shown) {
        shown.push_back(m_fixture_grid);
    }
    if (m_palettes_shown) {
        shown.push_back(m_palette_grid);
    }
    // With every button off there is nothing to arrange, but the area is still repainted.
    if (!shown.empty()) {
        ArrangeControls(shown, GetClientRect(), c_gap, c_view_operator_side_by_side);
    }
    Invalidate();
}

void CViewOperator::OpenRename() {
    const std::string kind = m_display->GetRenameObject();
    const int index = m_display->GetRenameIndex();
    if (index < 0) {
        return;
    }
    // The conversion to unsigned is sound only after the negative test. An index past the end of
    // its list, or an unknown kind, opens no dialog.
    const auto at = static_cast<unsigned>(index);
    CDialogRename* dialog = nullptr;
    if (kind == "group" && m_group_manager != nullptr && at < m_group_manager->GetCount()) {
        dialog = new CDialogRename(this, m_group_manager);
        dialog->SetGroup(m_group_manager->GetItem(at));
    } else if (kind == "palette" && m_palette_manager != nullptr && at < m_palette_manager->GetCount()) {
        dialog = new CDialogRename(this, m_palette_manager);
        dialog->SetPalette(m_palette_manager->GetItem(at));
    } else if (kind == "fixture" && m_fixture_manager != nullptr && at < m_fixture_manager->GetCount(true)) {
        dialog = new CDialogRename(this, m_fixture_manager);
        dialog->SetFixture(m_fixture_manager->GetItem(at, true));
    }
    if (dialog == nullptr) {
        return;
    }
    // A rename dialog still open is closed and forgotten through OnClose.
    AddPopup(dialog, false);
    // While AddPopup closes an older dialog, m_rename still names that one, so OnClose recognises
    // it and clears it before the new one is stored.
    m_rename = dialog;
}

void CViewOperator::OnClose(CArea2* popup, TModalResult /*result*/) {
    if (popup == m_rename) {
        m_rename = nullptr;
    }
}
