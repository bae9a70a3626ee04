#include "gui/screens/playback/AreaBankFader.h"

#include "gui/screens/ScreenSkin.h"
#include "gui/screens/playback/AreaDisplayPlayback.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/screens/playback/AreaSelection.h"
#include "gui/screens/playback/AreaTempo.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardBank.h"

#include <algorithm>

namespace {

constexpr unsigned c_bank_fader_icon = 32;
constexpr int c_bank_fader_gap = 3;
constexpr int c_bank_fader_margin = 4;
constexpr unsigned c_bank_fader_cell_gap = 2;
// The third empty cell needs this many LED key widths.
constexpr unsigned c_bank_fader_wide_cells = 11;
// The selection keys start this many bank keys above the bottom.
constexpr int c_bank_fader_selection_rows = 5;

CAreaButton* BankFaderKey(CArea2* parent, const std::string& icon) {
    CAreaButton* key = new CAreaButton(parent, "button", false);
    // The left column holds both bank keys above the selection and tempo
    // keys; the skin's keys would not leave them room.
    key->SetWidthAndHeight(CAreaBankFader::c_bank_key, CAreaBankFader::c_bank_key, false);
    key->SetIcon(CScreenSkin::Get(icon, c_bank_fader_icon));
    return key;
}

} // namespace

CAreaBankFader::CAreaBankFader(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, c_width, c_height), m_root(root),
      m_bank(root != nullptr ? root->GetDashboardBankFader() : nullptr) {
    m_class_name = "CAreaBankFader";
    m_display = new CAreaDisplayPlayback(this, root, ptFader);
    AddArea(m_display, false);
    m_bank_up = BankFaderKey(this, "up");
    m_bank_down = BankFaderKey(this, "down");
    for (CAreaButton* key : {m_bank_up, m_bank_down}) {
        key->SetOnDown(this, &CAreaBankFader::WrapperDown);
        key->SetOnUp(this, &CAreaBankFader::WrapperUp);
        AddArea(key, false);
    }
    m_tempo = new CAreaTempo(this, root);
    AddArea(m_tempo, false);
    m_selection = new CAreaSelection(this, root);
    AddArea(m_selection, false);
    for (unsigned i = 0; i < c_faders; ++i) {
        m_faders.push_back(new CAreaPlaybackFader(this, root, i));
        AddArea(m_faders.back(), false);
    }
    if (m_bank != nullptr) {
        AddSubject(m_bank);
    }
    UpdateControls();
}

CAreaBankFader::~CAreaBankFader() = default;

void CAreaBankFader::UpdateControls() {
    if (m_bank == nullptr) {
        return;
    }
    for (unsigned i = 0; i < m_faders.size(); ++i) {
        m_faders[i]->SetPlayback(m_bank->GetItem(i));
    }
    m_bank_up->SetDown(m_bank->GetDown(dbbUp));
    m_bank_down->SetDown(m_bank->GetDown(dbbDown));
}

void CAreaBankFader::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    (void)code;
    UpdateControls();
}

bool CAreaBankFader::Key(int key, bool down) {
    TDashBankButton button;
    if (key == c_key_page_up) {
        button = dbbUp;
    } else if (key == c_key_page_down) {
        button = dbbDown;
    } else {
        return false;
    }
    if (m_bank != nullptr) {
        m_bank->SetDown(button, down);
    }
    return true;
}

void CAreaBankFader::OnKeyDown(int key, bool& handled) {
    if (!handled && Key(key, true)) {
        handled = true;
    }
}

void CAreaBankFader::OnKeyUp(int key, bool& handled) {
    if (!handled && Key(key, false)) {
        handled = true;
    }
}

unsigned CAreaBankFader::LedWidth() {
    // Taken from a key of its own: the skin decides it, and tests change
    // skins.
    const CAreaButtonLed probe(nullptr, false, false);
    return probe.GetWidth();
}

void CAreaBankFader::OnResize() {
    const int height = static_cast<int>(m_height);
    m_display->SetWidth(m_width);
    CRect content;
    const int stripWidth = static_cast<int>(m_display->GetWidth());
    const int top = m_display->GetBottom() + c_bank_fader_gap;
    content.Init(m_display->GetLeft() + c_bank_fader_gap, top, std::max(0, stripWidth - 2 * c_bank_fader_gap),
                 std::max(0, height - c_bank_fader_margin - top));
    std::vector<CArea2*> cells(2, nullptr);
    if (m_width >= c_bank_fader_wide_cells * LedWidth()) {
        cells.push_back(nullptr);
    }
    cells.insert(cells.end(), m_faders.begin(), m_faders.end());
    ArrangeControls(cells, content, c_bank_fader_cell_gap, 1);
    // The keys keep to the two empty cells on narrow windows.
    const unsigned key = std::min(c_bank_key, m_faders.front()->GetWidth());
    m_bank_down->SetWidthAndHeight(key, key, false);
    const int side = static_cast<int>(m_bank_down->GetWidth());
    CRect rect;
    rect.Init(content.GetLeft(), content.GetTop(), side, side);
    m_bank_down->SetRect(rect);
    rect.Init(content.GetLeft() + side, content.GetTop(), side, side);
    m_bank_up->SetRect(rect);
    const int left = m_bank_down->GetLeft();
    const int column = m_bank_up->GetLeft() + static_cast<int>(m_bank_up->GetWidth()) - left;
    rect.Init(left, height - c_bank_fader_margin - c_bank_fader_selection_rows * side, column, column);
    m_selection->SetRect(rect);
    const int tempoHeight = static_cast<int>(m_tempo->GetHeight());
    rect.Init(left, height - 2 - tempoHeight, column, tempoHeight);
    m_tempo->SetRect(rect);
}

void CAreaBankFader::WrapperDown(void* user, CArea2* sender) {
    static_cast<CAreaBankFader*>(user)->OnButton(sender, true);
}

void CAreaBankFader::WrapperUp(void* user, CArea2* sender) {
    static_cast<CAreaBankFader*>(user)->OnButton(sender, false);
}

void CAreaBankFader::OnButton(CArea2* sender, bool down) {
    if (m_bank != nullptr) {
        m_bank->SetDown(sender == m_bank_down ? dbbDown : dbbUp, down);
    }
}
