/*
 * Lays out a command line, programmer buttons, a bank button and, where there is room, a keypad.
 * Each resize picks the compact or the wide arrangement from the section's current size. The
 * keypad is created and removed by the layout itself, so m_keypad is null whenever the section is
 * too small for it, and code using it has to check.
 */
#include "gui/screens/console/AreaMidSection.h"

#include "gui/screens/console/AreaCommandLine.h"
#include "gui/screens/console/AreaProgrammerButtons.h"
#include "gui/screens/console/AreaProgrammerKeypad.h"
#include "gui/screens/playback/AreaBankButton.h"

#include <algorithm>

namespace {

const CColour8 c_area_mid_section_grey(48, 48, 48, 255);

// Negative sizes become 0 while the position passes unchanged: a compact section 1 pixel high asks
// for height -1 and gets 0.
CRect MidSectionRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, std::max(0, width), std::max(0, height));
    return rect;
}

} // namespace

CAreaMidSection::CAreaMidSection(CArea2* parent, CProxyLantara* root) : CArea2(parent, false, 400, 400), m_root(root) {
    m_class_name = "CAreaMidSection";
    m_colour_brush = c_area_mid_section_grey;
    m_command_line = new CAreaCommandLine(this, root);
    AddArea(m_command_line, false);
    m_programmer_buttons = new CAreaProgrammerButtons(this, root);
    AddArea(m_programmer_buttons, false);
    m_bank_button = new CAreaBankButton(this, root);
    AddArea(m_bank_button, false);
}

CAreaMidSection::~CAreaMidSection() = default;

// Leaves handled as it came, so the section itself never claims a key.
void CAreaMidSection::OnKeyDown(int key, bool& handled) {
    (void)key;
    (void)handled;
}

void CAreaMidSection::OnKeyUp(int key, bool& handled) {
    (void)key;
    (void)handled;
}

// Both limits must hold; a narrow but tall section gets the wide layout.
bool CAreaMidSection::IsCompact() const {
    return m_width <= c_compact_width && m_height <= c_compact_height;
}

void CAreaMidSection::OnResize() {
    if (IsCompact()) {
        LayOutCompact();
    } else {
        LayOutWide(m_width > c_keypad_width && m_height > c_keypad_height);
    }
}

// In the compact layout the command line and keys start at top 2, over the bank button's place, so
// it is hidden again when the section turns visible.
void CAreaMidSection::OnVisible() {
    if (m_visible && IsCompact()) {
        m_bank_button->SetVisible(false);
    }
}

void CAreaMidSection::LayOutCompact() {
    if (m_keypad != nullptr) {
        CAreaProgrammerKeypad* keypad = m_keypad;
        // Cleared before the removal, so code that runs during RemoveArea finds no keypad.
        m_keypad = nullptr;
        RemoveArea(keypad);
    }
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    m_bank_button->SetVisible(false);
    m_bank_button->SetRect(MidSectionRect(0, 0, width, static_cast<int>(m_bank_button->GetHeight())));
    // Both stay inside the section, 2 pixels apart: shifted 2 to the right
    // and 2 down, the keys would reach past its edges.
    const int buttons = width / 3;
    // At width 300 the keys take 100 pixels from 200 on, and the command line gets 198.
    m_programmer_buttons->SetRect(MidSectionRect(width - buttons, 2, buttons, height - 2));
    m_command_line->SetRect(MidSectionRect(0, 2, width - buttons - 2, height - 2));
}

void CAreaMidSection::LayOutWide(bool keypad) {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int block = static_cast<int>(c_block_width);
    const int band_top = height - static_cast<int>(c_block_height);
    // Follows the section's own visibility, so resizing a hidden section doesn't show the button.
    m_bank_button->SetVisible(m_visible);
    m_bank_button->SetRect(MidSectionRect(0, 0, width, static_cast<int>(m_bank_button->GetHeight())));
    // Acts only when the need for a keypad changes; other resizes keep the existing one. It must
    // precede the width calculation below, which reads the keypad's width.
    if (keypad && m_keypad == nullptr) {
        m_keypad = new CAreaProgrammerKeypad(this, m_root);
        AddArea(m_keypad, false);
    } else if (!keypad && m_keypad != nullptr) {
        CAreaProgrammerKeypad* old = m_keypad;
        m_keypad = nullptr;
        RemoveArea(old);
    }
    m_programmer_buttons->SetRect(MidSectionRect(width - c_block_right, band_top, block, height - band_top));
    const int keypad_width = m_keypad != nullptr ? static_cast<int>(m_keypad->GetWidth()) : 0;
    const int command_width = width - block - keypad_width - c_gap;
    m_command_line->SetRect(MidSectionRect(0, band_top, command_width, static_cast<int>(c_block_height)));
    if (m_keypad != nullptr) {
        m_keypad->SetRect(
            MidSectionRect(command_width + c_gap, band_top, keypad_width, static_cast<int>(m_keypad->GetHeight())));
    }
}
