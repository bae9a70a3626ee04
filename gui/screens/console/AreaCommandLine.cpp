/*
 * Shows the newest lines of the command line history in a stack of labels. OnResize decides how
 * many labels there are, and ShowLines fills them from the mirror on each notice and after each
 * resize. The labels are the area's children, so the child count serves as the row count.
 */
#include "gui/screens/console/AreaCommandLine.h"

#include "gui/toolkit/AreaLabel.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxCommandLine.h"

#include <algorithm>

CAreaCommandLine::CAreaCommandLine(CArea2* parent, CProxyLantara* root)
    : CAreaBezel(parent), m_command_line(root != nullptr ? root->GetCommandLine() : nullptr) {
    m_class_name = "CAreaCommandLine";
    SetWidthAndHeight(200, 200, false);
    if (m_command_line != nullptr) {
        AddSubject(m_command_line);
    }
    ShowLines();
}

CAreaCommandLine::~CAreaCommandLine() = default;

void CAreaCommandLine::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    (void)code;
    ShowLines();
}

void CAreaCommandLine::OnResize() {
    const CRect client = GetClientRect();
    CAreaBezel::OnResize();
    ClearAreas();
    // The old rows go first, or the new ones would be added to them. At height 200 the limit is
    // 180 and the tops run 10, 31 and so on to 178, which makes nine rows.
    const int limit = static_cast<int>(m_height) - static_cast<int>(c_row_height);
    for (int top = c_first_row_top; top < limit; top += static_cast<int>(c_row_height) + c_row_gap) {
        auto* row = new CAreaLabel(this, true, false);
        CRect rect;
        rect.Init(client.GetLeft(), top, client.GetWidth(), static_cast<int>(c_row_height));
        row->SetRect(rect);
        AddArea(row, false);
    }
    // A screen-size change builds the console anew: its rows show at once
    // what the mirror holds.
    ShowLines();
}

CRect CAreaCommandLine::GetClientRect() const {
    CRect rect;
    rect.Init(c_client_inset, c_client_inset, std::max(0, static_cast<int>(m_width) - 2 * c_client_inset),
              std::max(0, static_cast<int>(m_height) - 2 * c_client_inset));
    return rect;
}

CAreaLabel* CAreaCommandLine::GetRow(unsigned index) const {
    return static_cast<CAreaLabel*>(GetItemArea(index));
}

void CAreaCommandLine::ShowLines() {
    if (m_command_line == nullptr) {
        return;
    }
    const unsigned rows = GetCountArea();
    for (unsigned j = 0; j < rows; ++j) {
        CAreaLabel* row = GetRow(j);
        row->SetAlignment(0);
        row->SetLabel(m_command_line->GetItem(rows - 1 - j), false, false, false);
    }
}
