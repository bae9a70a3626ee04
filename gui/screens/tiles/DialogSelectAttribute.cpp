/*
 * Offers attributes in the pick-one dialog, with row n of the grid standing for entry n of m_list.
 * SetList replaces both together, and GetAttribute turns the picked row back into an attribute.
 */
#include "gui/screens/tiles/DialogSelectAttribute.h"

#include "gui/toolkit/AreaGrid.h"

#include <algorithm>

namespace {

constexpr unsigned c_select_attribute_count = 60;

} // namespace

CDialogSelectAttribute::CDialogSelectAttribute(CArea2* owner)
    : CDialogSelectOne(owner, "CDialogSelectAttribute", "Select Attribute", "Attribute") {
    std::vector<TAttribute> every;
    for (unsigned i = 0; i < c_select_attribute_count; ++i) {
        every.push_back(static_cast<TAttribute>(i));
    }
    // SetList reaches IsPicked through UpdateControls, which works here because the base class is
    // already constructed.
    SetList(every);
}

CDialogSelectAttribute::~CDialogSelectAttribute() = default;

void CDialogSelectAttribute::SetList(const std::vector<TAttribute>& attributes) {
    m_list = attributes;
    // Dropped first, so that a row picked in the old list cannot count as a pick in the new one.
    m_grid->SetSelectionRect(CRect());
    m_grid->SetRows(static_cast<unsigned>(std::min<size_t>(m_list.size(), CAreaGrid::c_max_rows)));
    m_grid->Invalidate();
    UpdateControls();
}

TAttribute CDialogSelectAttribute::GetAttribute() const {
    const int row = GetPickedRow();
    if (row < 0 || static_cast<size_t>(row) >= m_list.size()) {
        // IsPicked compares with this same value, so a list that held atParked itself would show
        // it as an entry that never enables "Ok".
        return atParked;
    }
    return m_list[static_cast<size_t>(row)];
}

bool CDialogSelectAttribute::GetRowText(unsigned row, std::string& text) const {
    if (row >= m_list.size()) {
        return false;
    }
    text = AttributeToString(m_list[row]);
    return true;
}
