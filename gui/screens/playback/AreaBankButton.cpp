#include "gui/screens/playback/AreaBankButton.h"

#include "base/NotifyCode.h"
#include "gui/screens/ScreenSkin.h"
#include "gui/screens/playback/AreaDisplayPlayback.h"
#include "gui/screens/playback/AreaPlaybackButton.h"
#include "gui/toolkit/AreaButton.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardBank.h"

#include <algorithm>

namespace {

constexpr unsigned c_bank_button_icon = 32;
constexpr int c_bank_button_gap = 3;
constexpr int c_bank_button_margin = 4;
constexpr unsigned c_bank_button_cell_gap = 2;

} // namespace

CAreaBankButton::CAreaBankButton(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 100, 100), m_root(root),
      m_bank(root != nullptr ? root->GetDashboardBankButton() : nullptr) {
    m_class_name = "CAreaBankButton";
    for (unsigned i = 0; i < c_buttons; ++i) {
        m_buttons.push_back(new CAreaPlaybackButton(this, root, i));
        AddArea(m_buttons.back(), false);
    }
    m_display = new CAreaDisplayPlayback(this, root, ptButton);
    AddArea(m_display, false);
    m_bank_up = new CAreaButton(this, "button", false);
    m_bank_up->SetIcon(CScreenSkin::Get("up", c_bank_button_icon));
    m_bank_down = new CAreaButton(this, "button", false);
    m_bank_down->SetIcon(CScreenSkin::Get("down", c_bank_button_icon));
    for (CAreaButton* key : {m_bank_up, m_bank_down}) {
        key->SetOnDown(this, &CAreaBankButton::WrapperDown);
        key->SetOnUp(this, &CAreaBankButton::WrapperUp);
        AddArea(key, false);
    }
    if (m_bank != nullptr) {
        AddSubject(m_bank);
    }
    m_key_size = m_bank_down->GetWidth();
    UpdateControls();
    SetHeight(m_display->GetHeight() + m_bank_up->GetHeight() + c_bank_button_gap);
}

CAreaBankButton::~CAreaBankButton() = default;

void CAreaBankButton::UpdateControls() {
    for (unsigned i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->SetPlayback(m_bank != nullptr ? m_bank->GetItem(i) : nullptr);
    }
}

void CAreaBankButton::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    if (m_bank == nullptr) {
        return;
    }
    if (code >= ncButtonPressedBase) {
        m_bank_up->SetDown(m_bank->GetDown(dbbUp));
        m_bank_down->SetDown(m_bank->GetDown(dbbDown));
    } else if (code == ncAll || code == ncPage) {
        UpdateControls();
    }
}

void CAreaBankButton::OnResize() {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    m_display->SetWidth(m_width);
    const int stripWidth = static_cast<int>(m_display->GetWidth());
    const int top = m_display->GetBottom() + c_bank_button_gap;
    CRect content;
    content.Init(m_display->GetLeft() + c_bank_button_gap, top, std::max(0, stripWidth - 2 * c_bank_button_gap),
                 std::max(0, height - c_bank_button_margin - top));
    std::vector<CArea2*> cells(m_buttons.begin(), m_buttons.end());
    if (m_width >= c_wide) {
        cells.push_back(nullptr);
    }
    cells.push_back(nullptr);
    cells.push_back(nullptr);
    ArrangeControls(cells, content, c_bank_button_cell_gap, 1);
    // The keys keep to the empty cells at the right end on narrow windows.
    const unsigned key = std::min(m_key_size, m_buttons.front()->GetWidth());
    m_bank_down->SetWidthAndHeight(key, key, false);
    const int side = static_cast<int>(m_bank_down->GetWidth());
    CRect rect;
    rect.Init(width - 2 * side, content.GetTop(), side, side);
    m_bank_down->SetRect(rect);
    rect.Init(width - side, content.GetTop(), side, side);
    m_bank_up->SetRect(rect);
}

void CAreaBankButton::WrapperDown(void* user, CArea2* sender) {
    static_cast<CAreaBankButton*>(user)->OnButton(sender, true);
}

void CAreaBankButton::WrapperUp(void* user, CArea2* sender) {
    static_cast<CAreaBankButton*>(user)->OnButton(sender, false);
}

void CAreaBankButton::OnButton(CArea2* sender, bool down) {
    if (m_bank != nullptr) {
        m_bank->SetDown(sender == m_bank_down ? dbbDown : dbbUp, down);
    }
}
