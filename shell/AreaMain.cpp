#include "shell/AreaMain.h"

#include "gui/screens/console/AreaCleanerLantaraPro.h"
#include "gui/screens/console/AreaClipboard.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/console/AreaMaster.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammer.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/toolkit/Texture.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "shell/App2.h"

#include <cstring>

namespace {

const CColour8 c_area_main_background(48, 48, 48, 255);
constexpr unsigned c_area_main_font_size = 11;
constexpr int c_area_main_strip = 60;
constexpr int c_area_main_key_backspace = 8;
constexpr int c_area_main_key_return = 13;
constexpr int c_area_main_event_renamed_open = 2;
constexpr int c_area_main_event_renamed_closed = 3;
constexpr int c_area_main_event_undo = 8;
constexpr int c_area_main_event_redo = 9;
constexpr int c_area_main_event_select_all = 10;

CRect AreaMainRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

bool AreaMainTypeable(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != '\0' && std::strchr(" @*+-./", c) != nullptr);
}

} // namespace

unsigned CAreaMain::BandPercent(unsigned width, unsigned height) {
    if (width > 1800 && height > 1000) {
        return 70;
    }
    if (width > 1500 && height > 800) {
        return 65;
    }
    if (height <= 700) {
        return 55;
    }
    return height <= 900 ? 60 : 66;
}

CAreaMain::CAreaMain(CArea2* parent, unsigned width, unsigned height, CProxyLantara* root)
    : CArea2(parent, false, width, height), m_root(root) {
    SetVisible(true);
    m_class_name = "CAreaMain";
    SetFontSize(c_area_main_font_size);
    SetColourBrush(c_area_main_background);
    // The cleaner watches the root's lists; without a root there is nothing
    // to watch.
    m_cleaner = root != nullptr ? new CAreaCleanerLantaraPro(this, root) : nullptr;
    AddArea(m_cleaner, true);
    m_display = new CAreaDisplay(this, root);
    AddArea(m_display, false);
    m_programmer = new CAreaProgrammer(this, root);
    AddArea(m_programmer, false);
    m_bank_fader = new CAreaBankFader(this, root);
    AddArea(m_bank_fader, false);
    m_mid_section = new CAreaMidSection(this, root);
    AddArea(m_mid_section, false);
    m_master = new CAreaMaster(this, root);
    AddArea(m_master, false);
    m_clipboard = new CAreaClipboard(this, root);
    AddArea(m_clipboard, false);
    m_command_line = root != nullptr ? root->GetCommandLine() : nullptr;
    OnResize();
    CApp2::StartTextInput();
}

CAreaMain::~CAreaMain() = default;

void CAreaMain::UpdateResolution() {
    m_display->UpdateActiveTab(ncWindow);
}

void CAreaMain::CheckForUpdate() {
    m_display->CheckForUpdate();
}

void CAreaMain::OnPaint(CTexture& target) {
    target.Fill(c_area_main_background, false);
}

void CAreaMain::OnResize() {
    if (m_display == nullptr) {
        return;
    }
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    // Truncated as the product of a double would be.
    const int band = static_cast<int>(static_cast<double>(height) * BandPercent(m_width, m_height) / 100.0);
    m_display->SetRect(AreaMainRect(c_area_main_strip, 0, width - 2 * c_area_main_strip, band));
    m_master->SetRect(AreaMainRect(0, c_area_main_strip, c_area_main_strip, band - c_area_main_strip));
    m_clipboard->SetRect(
        AreaMainRect(width - c_area_main_strip, c_area_main_strip, c_area_main_strip, band - c_area_main_strip));
    const int row = height - band - 2;
    if (m_width == 1024 && m_height == 768) {
        const int faders = static_cast<int>((width - 120) / 2.1);
        const int mid = static_cast<int>(faders / 1.7);
        m_bank_fader->SetRect(AreaMainRect(2, band, faders, row));
        m_mid_section->SetRect(AreaMainRect(faders + 2, band, mid, row));
        // Ends 2 pixels inside the window as the other layouts do; one wider
        // would reach past its right edge.
        const int programmer = faders + 2 + mid + 2;
        m_programmer->SetRect(AreaMainRect(programmer, band, width - programmer - 2, row));
        return;
    }
    const bool wide = m_width >= 1600;
    const int third = wide ? (width - 120) / 3 : (width - 12) / 3;
    const int left = wide ? 56 : 2;
    m_bank_fader->SetRect(AreaMainRect(left, band, third, row));
    m_mid_section->SetRect(AreaMainRect(left + third + 4, band, third, row));
    m_programmer->SetRect(AreaMainRect(left + 2 * (third + 4), band, third, row));
}

void CAreaMain::OnKeyDown(int key, bool& handled) {
    (void)handled;
    if (m_command_line == nullptr) {
        return;
    }
    if (key == c_area_main_key_backspace) {
        m_command_line->Back();
    } else if (key == c_area_main_key_return) {
        m_command_line->Enter();
    }
}

void CAreaMain::OnTextInput(std::string text, bool& handled) {
    if (text.size() != 1 || !AreaMainTypeable(text[0]) || m_command_line == nullptr) {
        return;
    }
    m_command_line->Feed(text);
    handled = true;
}

void CAreaMain::OnUserEvent(int code, bool& handled) {
    switch (code) {
    case c_area_main_event_undo:
        if (m_root != nullptr) {
            m_root->Undo();
        }
        handled = true;
        break;
    case c_area_main_event_redo:
        if (m_root != nullptr) {
            m_root->Redo();
        }
        handled = true;
        break;
    case c_area_main_event_renamed_open:
    case c_area_main_event_renamed_closed:
    case c_area_main_event_select_all:
        handled = true;
        break;
    default:
        break;
    }
}
