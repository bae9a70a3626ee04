/*
 * Edits a DMX start address, and a universe if wanted, through several controls that show the same
 * number. m_address and m_universe are the stored state; a control's callback or a key changes
 * them first, then UpdateControls writes them back to all the controls. This way a clamped entry
 * also corrects the control it came from. Typed digits build the address over three key presses,
 * with m_digits remembering how far the entry has come.
 */
#include "gui/toolkit/dialogs/DialogDmxAddress.h"

#include "base/DmxAddress.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaDip.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaUpDownSingle.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <SDL_keycode.h>

namespace {

// (250 - 16) / 5 gives 46, rounded down.
constexpr unsigned c_dmx_dialog_button_height = (CDialogDmxAddress::c_height - 16) / 5;

CAreaButtonSoft* DialogDmxButton(CDialogDmxAddress* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogDmxAddress::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogDmxAddress::CDialogDmxAddress(CArea2* parent, bool withUniverse) : CArea2(parent, false, c_width, c_height) {
    m_class_name = "CDialogDmxAddress";
    m_colour_brush = CDialog::c_colour_dialog;
    m_colour_pen = CDialog::c_colour_dialog_pen;
    m_dip = new CAreaDip(this);
    AddArea(m_dip, false);
    m_dip->SetCallback(this, AreaCallback<&CDialogDmxAddress::OnChange>);
    m_dip_label = new CAreaLabel(this, true, false);
    AddArea(m_dip_label, false);
    m_dip_label->SetLabel("Dipswitch", true, true, false);
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_caption->SetLabel("Set Start Address", true, true, true);
    if (withUniverse) {
        m_universe_counter = new CAreaUpDownSingle(this, 0);
        AddArea(m_universe_counter, false);
        // Range and looping are set before the callback is attached, so a correction they cause in
        // the counter is not taken for a change by the user. The address counter below keeps the
        // same order.
        m_universe_counter->SetLoop(false);
        m_universe_counter->SetMax(CDmxAddress::c_universes);
        m_universe_counter->SetMin(1);
        m_universe_counter->SetOnChange(this, AreaCallback<&CDialogDmxAddress::OnChange>);
    }
    m_address_counter = new CAreaUpDownTriple(this);
    AddArea(m_address_counter, false);
    m_address_counter->SetLoop(false);
    m_address_counter->SetMax(c_max_address);
    m_address_counter->SetMin(1);
    m_address_counter->SetOnChange(this, AreaCallback<&CDialogDmxAddress::OnChange>);
    m_ok = DialogDmxButton(this, "Ok");
    m_cancel = DialogDmxButton(this, "Cancel");
    UpdateControls();
}

CDialogDmxAddress::~CDialogDmxAddress() = default;

// Takes a wide signed type so that results just outside the range, such as 1 - 1 = 0 or 512 + 1 =
// 513, arrive intact and can be clamped. The cast comes after both limits and loses nothing.
uint16_t CDialogDmxAddress::ClampAddress(long long address) {
    if (address < 1) {
        return 1;
    }
    return address > c_max_address ? c_max_address : static_cast<uint16_t>(address);
}

void CDialogDmxAddress::SetValue(const CDmxAddress& value) {
    if (value.universe == m_universe && value.address == m_address) {
        return;
    }
    m_universe = value.universe;
    m_address = value.address;
    UpdateControls();
}

// The address is returned as stored: one given to SetValue outside 1 .. 512 comes back unchanged
// until a key or control changes it.
CDmxAddress CDialogDmxAddress::GetValue() const {
    CDmxAddress value;
    value.universe = m_universe;
    value.address = m_address;
    return value;
}

void CDialogDmxAddress::UpdateControls() {
    m_dip->Set(m_address);
    m_address_counter->SetValue(m_address);
    if (m_universe_counter != nullptr) {
        // The counter shows the universe from 1 while the stored index starts at 0, so index 0
        // appears as 1. OnChange takes the 1 off again.
        m_universe_counter->SetValue(static_cast<unsigned>(m_universe) + 1);
    }
}

void CDialogDmxAddress::OnChange(CArea2* source) {
    if (source == nullptr) {
        return;
    }
    if (source == m_address_counter) {
        m_address = ClampAddress(m_address_counter->GetValue());
    } else if (source == m_universe_counter) {
        // Without a universe counter the pointer is null and cannot match, as a null source has
        // already been turned away.
        m_universe = static_cast<uint8_t>(m_universe_counter->GetValue() - 1);
    } else if (source == m_dip) {
        // Masked to the address switches first. With all of them off the result is 0, which
        // becomes 1, and UpdateControls then shows that 1 on the switches.
        m_address = ClampAddress(m_dip->Get() & CAreaDip::c_dip_mask);
    } else if (source == m_ok) {
        // Nothing needs reading here: the stored address already follows each change.
        m_modal_result = mrOk;
    } else if (source == m_cancel) {
        m_modal_result = mrCancel;
    }
    UpdateControls();
}

void CDialogDmxAddress::OnKeyDown(int key, bool& handled) {
    // Escape and Return leave early because they change no address; their click is completed in
    // OnKeyUp.
    if (key == CDialog::c_key_escape) {
        m_cancel->ClickDown();
        handled = true;
        return;
    }
    if (key == CDialog::c_key_return) {
        m_ok->ClickDown();
        handled = true;
        return;
    }
    if (key == SDLK_UP) {
        m_address = ClampAddress(static_cast<long long>(m_address) + 1);
    } else if (key == SDLK_DOWN) {
        m_address = ClampAddress(static_cast<long long>(m_address) - 1);
    } else if (key >= SDLK_0 && key <= SDLK_9) {
        const int digit = key - SDLK_0;
        if (m_digits == 0) {
            // The first digit replaces the old address instead of extending it.
            m_address = ClampAddress(digit);
            m_digits = 1;
        } else {
            // 16-bit arithmetic as the address is kept.
            m_address = ClampAddress(static_cast<uint16_t>(m_address * 10 + digit));
            // Counts 1, 2, then back to 0. Typing 1, 2, 8 gives 1, 12 and 128, and a fourth digit
            // starts a new address. Typing 9, 9, 9 gives 9, 99 and then 999, clamped to 512.
            m_digits = m_digits + 1 > 2 ? 0 : m_digits + 1;
        }
    } else {
        return;
    }
    UpdateControls();
    handled = true;
}

// Only the flag is set. OnKeyDown has already entered the digit, and adding it here would enter it
// twice.
void CDialogDmxAddress::OnTextInput(std::string text, bool& handled) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        handled = true;
    }
}

void CDialogDmxAddress::OnKeyUp(int key, bool& handled) {
    // The call comes before the flag so that it runs even if the key was already handled.
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogDmxAddress::OnResize() {
    // "Cancel" is created last, so the other controls exist once it does; only the universe
    // counter may still be null, by choice.
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int b = static_cast<int>(c_dmx_dialog_button_height);
    m_caption->SetHeight(m_height);
    m_cancel->SetWidthAndHeight(100, c_dmx_dialog_button_height, false);
    m_ok->SetWidthAndHeight(100, c_dmx_dialog_button_height, false);
    CDialog::Place(m_cancel, w - 100, h - b);
    CDialog::Place(m_ok, m_cancel->GetLeft() - 104, m_cancel->GetTop());
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4;
    if (m_universe_counter != nullptr) {
        // The test keeps the unsigned subtraction from wrapping. At a height of 250 the counters
        // are 242 high and start at 125 - 121 = 4.
        const unsigned high = m_height > 8 ? m_height - 8 : 0;
        m_universe_counter->SetWidthAndHeight(40, high, false);
        CDialog::Place(m_universe_counter, left, h / 2 - static_cast<int>(high) / 2);
        m_address_counter->SetWidthAndHeight(m_address_counter->GetWidth(), high, false);
        // 44 is the universe counter's width of 40 plus a gap of 4.
        CDialog::Place(m_address_counter, m_universe_counter->GetLeft() + 44, m_universe_counter->GetTop());
    } else {
        CDialog::Place(m_address_counter, left, h / 2 - static_cast<int>(m_address_counter->GetHeight()) / 2);
    }
    const int dip_left = m_address_counter->GetLeft() + static_cast<int>(m_address_counter->GetWidth()) + 4;
    // The switches get the width left over, or 0 when there is none; a negative rest cast to
    // unsigned would be huge.
    m_dip->SetWidth(w > dip_left ? static_cast<unsigned>(w - dip_left) : 0);
    CDialog::Place(m_dip, dip_left, h / 2 - static_cast<int>(m_dip->GetHeight()) / 2);
    m_dip_label->SetWidth(m_dip->GetWidth());
    // The label stands directly on top of the switches, so they have to be placed first.
    CDialog::Place(m_dip_label, dip_left, m_dip->GetTop() - static_cast<int>(m_dip_label->GetHeight()));
}
