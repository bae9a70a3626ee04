/*
 * Starts a grid on page 0 with ranges such as 65-128 labelling its page buttons, and turns
 * absolute indexes into blocks.
 */
#include "engine/dashboard/BaseDashboardGrid.h"

#include <cstdio>

CBaseDashboardGrid::CBaseDashboardGrid() {
    m_on[dgbPageFirst] = true;
    for (unsigned p = 0; p < c_pages; ++p) {
        char text[32];
        std::snprintf(text, sizeof(text), "%u-%u", p * c_blocks + 1, p * c_blocks + c_blocks);
        m_labels[dgbPageFirst + p] = text;
    }
}

const std::string& CBaseDashboardGrid::GetLabel(TDashGridButton button) const {
    static const std::string c_no_label;
    return button < c_buttons ? m_labels[button] : c_no_label;
}

TDashGridButton CBaseDashboardGrid::IndexToButton(int index) const {
    // Signed 64-bit maths keeps a huge page from wrapping onto a block; on page 2, index 130 gives
    // 130 - 128 = 2.
    const int64_t block = static_cast<int64_t>(index) - static_cast<int64_t>(c_blocks) * m_page;
    return block >= 0 && block < c_blocks ? static_cast<TDashGridButton>(block) : dgbNone;
}
