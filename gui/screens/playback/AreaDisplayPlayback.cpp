/*
 * Builds the strip above a playback bank: a label with page number and bank name, and eight tiles
 * that each get one strip of the bank. The constructor picks the bank mirror by type, creates the
 * children and then watches the bank and the playback manager. Notifications rewrite the label
 * alone, while a resize lays out the cells again in the order the type asks for.
 */
#include "gui/screens/playback/AreaDisplayPlayback.h"

#include "base/NotifyCode.h"
#include "gui/screens/playback/BlockPlayback.h"
#include "gui/toolkit/AreaLabel.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/dashboard/PrxDashboardBank.h"

#include <vector>

namespace {

constexpr unsigned c_display_font_size = 14;
constexpr unsigned c_display_cell_gap = 1;

} // namespace

CAreaDisplayPlayback::CAreaDisplayPlayback(CArea2* parent, CProxyLantara* root, TPlaybackType type)
    : CAreaBezel(parent, c_width, c_height), m_type(type), m_bank(nullptr), m_manager(nullptr) {
    m_class_name = "CAreaDisplayPlayback";
    if (root != nullptr) {
        m_bank = type == ptButton ? root->GetDashboardBankButton() : root->GetDashboardBankFader();
        m_manager = root->GetPlaybackManager();
    }
    m_label = new CAreaLabel(this, false, false);
    m_label->SetAlignment(0);
    m_label->SetFontSize(c_display_font_size);
    AddArea(m_label, false);
    for (unsigned i = 0; i < m_tiles.size(); ++i) {
        m_tiles[i] = new CBlockPlayback(this, root, m_bank != nullptr ? m_bank->GetItem(i) : nullptr);
        AddArea(m_tiles[i], false);
    }
    if (m_bank != nullptr) {
        AddSubject(m_bank);
    }
    if (m_manager != nullptr) {
        AddSubject(m_manager);
    }
    UpdateControls();
}

CAreaDisplayPlayback::~CAreaDisplayPlayback() = default;

void CAreaDisplayPlayback::UpdateControls() {
    if (m_bank == nullptr) {
        m_label->SetLabel("1:", false, false, false);
        return;
    }
    // Pages count from 0 but show from 1: page 1 with label B reads 2:B.
    m_label->SetLabel(std::to_string(m_bank->GetPage() + 1u) + ":" + m_bank->GetLabel(), false, false, false);
}

void CAreaDisplayPlayback::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    if (code == ncAll || code == ncPage || code == ncLabel) {
        UpdateControls();
    }
}

void CAreaDisplayPlayback::OnResize() {
    CAreaBezel::OnResize();
    const bool wide = m_width >= c_wide;
    // Null entries hold room for the label to grow into. At the default width of 400 the row has
    // ten cells, from 430 on eleven.
    std::vector<CArea2*> cells;
    if (m_type == ptButton) {
        cells.assign(m_tiles.begin(), m_tiles.end());
    }
    cells.push_back(m_label);
    cells.push_back(nullptr);
    if (wide) {
        cells.push_back(nullptr);
    }
    if (m_type != ptButton) {
        cells.insert(cells.end(), m_tiles.begin(), m_tiles.end());
    }
    ArrangeControls(cells, GetClientRect(), c_display_cell_gap, 1);
    // The label takes the empty cells beside it.
    const unsigned cell = m_label->GetWidth();
    // Has to follow ArrangeControls, which sets the cell width read above. On a narrow strip,
    // cells of 38 give 2 * 38 + 1 = 77: two cells and the gap between them.
    m_label->SetWidth((wide ? 3u : 2u) * cell + 1u);
}

CRect CAreaDisplayPlayback::GetClientRect() const {
    CRect rect = GetRectRelative();
    rect.Shrink(static_cast<int>(c_frame));
    return rect;
}
