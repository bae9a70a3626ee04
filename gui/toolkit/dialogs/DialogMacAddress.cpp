#include "gui/toolkit/dialogs/DialogMacAddress.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int c_mac_gap = 4;
constexpr unsigned c_mac_button_width = 100;
constexpr unsigned c_mac_field_height = 60;
constexpr unsigned c_mac_font_size = 24;
constexpr unsigned c_mac_font_size_retina = 72;
constexpr int c_mac_message_indent = 12;
constexpr std::size_t c_mac_copied = 18;
constexpr CColour8 c_mac_colour_message = CColour8(255, 0, 0, 255);

CAreaButtonSoft* MacButton(CDialogMacAddress* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogMacAddress::OnButtonChange>);
    return button;
}

bool MacHexDigit(char c, uint32_t& value) {
    if (c >= '0' && c <= '9') {
        value = static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
        value = static_cast<uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
        value = static_cast<uint32_t>(c - 'A' + 10);
    } else {
        return false;
    }
    return true;
}

// One hexadecimal number at `at`; false when none starts there or it does
// not fit 32 bits.
bool MacReadNumber(const std::string& text, std::size_t& at, uint32_t& value) {
    value = 0;
    std::size_t digits = 0;
    uint32_t digit = 0;
    while (at < text.size() && MacHexDigit(text[at], digit)) {
        if (value > (UINT32_MAX >> 4)) {
            return false;
        }
        value = (value << 4) | digit;
        ++digits;
        ++at;
    }
    return digits > 0;
}

} // namespace

CDialogMacAddress::CDialogMacAddress(CArea2* parent)
    : CDialog(parent, CApp::GetRetina() ? 2 * c_width : c_width, CApp::GetRetina() ? 2 * c_height : c_height) {
    m_class_name = "CDialogMacAddress";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Edit MAC Address", true, true, true);
    AddArea(m_caption, false);
    m_field = new CAreaEditField(this, false, true);
    m_field->SetFontSize(CApp::GetRetina() ? c_mac_font_size_retina : c_mac_font_size);
    m_field->SetLabelWidth(0);
    m_field->SetOnChange(this, AreaCallback<&CDialogMacAddress::OnButtonChange>);
    AddArea(m_field, false);
    m_field->SetFocus();
    m_ok = MacButton(this, "Ok");
    m_message = new CAreaLabel(this, false, false);
    m_message->SetAlignment(0);
    m_message->SetColourFont(c_mac_colour_message);
    AddArea(m_message, false);
    AddArea(m_ok, false);
    m_cancel = MacButton(this, "Cancel");
    AddArea(m_cancel, false);
    m_prefix = MacButton(this, "X");
    AddArea(m_prefix, false);
    UpdateControls();
}

CDialogMacAddress::~CDialogMacAddress() = default;

void CDialogMacAddress::Set(const std::string& text) {
    m_field->SetText(text, false, true);
    UpdateControls();
}

std::string CDialogMacAddress::Get() const {
    return m_field->GetText();
}

CMacAddress CDialogMacAddress::GetMac() const {
    return ReadMac(m_field->GetText());
}

CMacAddress CDialogMacAddress::ReadMac(const std::string& text) {
    std::string copy = text.substr(0, c_mac_copied);
    for (char& c : copy) {
        uint32_t digit = 0;
        if (!MacHexDigit(c, digit)) {
            c = ':';
        }
    }
    uint32_t numbers[CMacAddress::c_size] = {};
    std::size_t at = 0;
    for (unsigned i = 0; i < CMacAddress::c_size; ++i) {
        if (i > 0) {
            if (at >= copy.size() || copy[at] != ':') {
                return CMacAddress();
            }
            ++at;
        }
        if (!MacReadNumber(copy, at, numbers[i])) {
            return CMacAddress();
        }
    }
    CMacAddress mac;
    for (unsigned i = 0; i < CMacAddress::c_size; ++i) {
        mac.SetByte(i, static_cast<unsigned char>(numbers[i] & 0xFFu));
    }
    return mac;
}

void CDialogMacAddress::SetLabel(const std::string& text) {
    m_caption->SetLabel(text, true, true, true);
}

void CDialogMacAddress::UpdateControls() {
    const std::string text = m_field->GetText();
    const char* message = nullptr;
    if (text.find_first_of(c_forbidden) != std::string::npos) {
        message = "Invalid address";
    } else if (text.size() > c_longest_text) {
        message = "Address too long";
    }
    if (message != nullptr) {
        m_message->SetLabel(message, true, false, false);
    }
    m_message_shown = message != nullptr;
    // A hidden dialog shows its children all at once when it opens: OnVisible
    // hides the message again.
    const bool shown = m_visible && m_message_shown;
    if (m_message->GetVisible() != shown) {
        m_message->SetVisible(shown);
        Invalidate();
    }
    m_ok->SetEnabled(!m_message_shown);
}

void CDialogMacAddress::OnButtonChange(CArea2* source) {
    if (source == nullptr || EndOn(source, m_ok, m_cancel)) {
        return;
    }
    if (source == m_prefix) {
        m_field->SetText(c_prefix, false, false);
        m_field->Deselect();
        m_field->SetFocus();
        UpdateControls();
    } else if (source == m_field) {
        UpdateControls();
    }
}

void CDialogMacAddress::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogMacAddress::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogMacAddress::OnVisible() {
    m_message->SetVisible(m_visible && m_message_shown);
}

void CDialogMacAddress::OnResize() {
    if (m_prefix == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_mac_gap;
    const int b = std::max(0, (h - 16) / 5);
    m_caption->SetHeight(m_height);
    m_cancel->SetWidthAndHeight(c_mac_button_width, static_cast<unsigned>(b), false);
    Place(m_cancel, w - static_cast<int>(c_mac_button_width) - gap, h - b - gap);
    m_ok->SetWidthAndHeight(c_mac_button_width, static_cast<unsigned>(b), false);
    Place(m_ok, m_cancel->GetLeft() - static_cast<int>(c_mac_button_width) - gap, m_cancel->GetTop());
    // The prefix button is square, as high as the field was before this pass.
    const unsigned side = m_field->GetHeight();
    m_prefix->SetWidthAndHeight(side, side, false);
    Place(m_prefix, w - static_cast<int>(side) - gap, h / 2 - static_cast<int>(side) / 2);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    const unsigned height = CApp::GetRetina() ? 2 * c_mac_field_height : c_mac_field_height;
    m_field->SetWidthAndHeight(static_cast<unsigned>(std::max(0, m_prefix->GetLeft() - left - gap)), height, false);
    Place(m_field, left, h / 2 - static_cast<int>(height) / 2);
    // The message takes the field's width, so that the whole text shows.
    m_message->SetWidth(m_field->GetWidth() > static_cast<unsigned>(c_mac_message_indent)
                            ? m_field->GetWidth() - c_mac_message_indent
                            : 0);
    Place(m_message, m_field->GetLeft() + c_mac_message_indent, m_field->GetBottom() + gap);
    CDialog::OnResize();
}
