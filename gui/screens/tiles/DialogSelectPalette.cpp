/*
 * Offers the palettes of the palette manager in the pick-one dialog, with the row number used as
 * the palette's index in both directions. The number of rows is taken once, when the dialog is
 * built.
 */
#include "gui/screens/tiles/DialogSelectPalette.h"

#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <algorithm>

CDialogSelectPalette::CDialogSelectPalette(CArea2* owner, CProxyLantara* root)
    : CDialogSelectOne(owner, "CDialogSelectPalette", "Select Palette", "Palette"),
      m_palettes(root == nullptr ? nullptr : root->GetPaletteManager()) {
    // Without a root proxy the list is empty, and "Ok" is disabled because nothing can be picked.
    const unsigned count = m_palettes == nullptr ? 0u : m_palettes->GetCount();
    m_grid->SetRows(std::min(count, CAreaGrid::c_max_rows));
    UpdateControls();
}

CDialogSelectPalette::~CDialogSelectPalette() = default;

void CDialogSelectPalette::Set(CPrxPalette* palette) {
    CRect rect;
    const int index = palette == nullptr ? -1 : palette->GetIndex();
    // Null, a negative index or one past the last row leaves the rectangle empty, which clears the
    // pick. Index 3 marks one cell with top 3, the value GetPickedRow reads back.
    if (index >= 0 && static_cast<unsigned>(index) < m_grid->GetRows()) {
        rect.Init(0, index, 1, 1);
        m_grid->Goto(static_cast<unsigned>(index), true);
    }
    m_grid->SetSelectionRect(rect);
    m_grid->Invalidate();
    UpdateControls();
}

CPrxPalette* CDialogSelectPalette::Get() const {
    const int row = GetPickedRow();
    return m_palettes == nullptr || row < 0 ? nullptr : m_palettes->GetItem(static_cast<unsigned>(row));
}

bool CDialogSelectPalette::GetRowText(unsigned row, std::string& text) const {
    const CPrxPalette* palette = m_palettes == nullptr ? nullptr : m_palettes->GetItem(row);
    if (palette == nullptr) {
        return false;
    }
    // Labels count from 1, so row 0 starts with "1 ".
    text = std::to_string(row + 1) + " " + palette->GetLabel();
    return true;
}
