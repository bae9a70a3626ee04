#include "gui/toolkit/dialogs/DialogString.h"

#include "app/App.h"
#include "base/IpAddress.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/ToolkitHost.h"

namespace {

// Display kinds of the size table.
constexpr int c_dialog_string_iphone3 = 0;
constexpr int c_dialog_string_ipad = 8;
constexpr int c_dialog_string_ipad_retina = 9;
constexpr int c_dialog_string_desktop = 10;
constexpr int c_dialog_string_unknown = 11;

CAreaButtonSoft* DialogStringButton(CDialogString* dialog, const char* label, bool translate) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, translate, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogString::OnButtonChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

std::pair<unsigned, unsigned> CDialogString::CalculateSize(int device, bool retina, unsigned width, unsigned height) {
    const auto sixth_less = static_cast<unsigned>(width / 1.2);
    if (device == c_dialog_string_iphone3 || device == c_dialog_string_desktop) {
        return {sixth_less < 360 ? sixth_less : 360, height > 481 ? 240 : height / 2};
    }
    if (device == c_dialog_string_ipad || device == c_dialog_string_ipad_retina || device == c_dialog_string_unknown) {
        return {retina ? 800u : 400u, retina ? 500u : 250u};
    }
    return {sixth_less, width / 2};
}

std::pair<unsigned, unsigned> CDialogString::CalculateSize(unsigned width, unsigned height) {
    return CalculateSize(CToolkitHost::Get().Device(), CApp::GetRetina(), width, height);
}

CRect CDialogString::RectFor(const CArea2* parent) {
    const auto [width, height] =
        CalculateSize(parent != nullptr ? parent->GetWidth() : 0, parent != nullptr ? parent->GetHeight() : 0);
    CRect rect;
    rect.Init(0, 0, static_cast<int>(width), static_cast<int>(height));
    return rect;
}

CDialogString::CDialogString(CArea2* parent) : CDialog(parent, RectFor(parent)) {
    m_class_name = "CDialogString";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_caption->SetLabel("Edit String", true, true, true);
    m_edit = new CAreaEditField(this, false, true);
    AddArea(m_edit, false);
    // Return means "Ok" here; the field keeps the focus so a refused
    // Return leaves the operator typing.
    m_edit->SetReleaseOnEnter(false);
    m_edit->SetFocus();
    m_edit->SetOnClick(this, AreaCallback<&CDialogString::OnButtonChange>);
    m_edit->SetOnChange(this, AreaCallback<&CDialogString::OnButtonChange>);
    m_ok = DialogStringButton(this, "Ok", true);
    m_error = new CAreaLabel(this, false, false);
    m_error->SetAlignment(0);
    m_error->SetColourFont(c_colour_error);
    AddArea(m_error, false);
    m_cancel = DialogStringButton(this, "Cancel", true);
    m_clear = DialogStringButton(this, "X", false);
    UpdateControls();
}

CDialogString::~CDialogString() = default;

void CDialogString::Set(const std::string& text) {
    m_edit->SetText(text, false, true);
    m_edit->SelectAll();
    UpdateControls();
}

std::string CDialogString::Get() const {
    return m_edit->GetText();
}

void CDialogString::SetInvalidChars(const std::string& chars) {
    m_invalid_chars = chars;
    UpdateControls();
}

void CDialogString::SetIpValidation(bool validate) {
    m_ip_validation = validate;
}

void CDialogString::SetValueCheck(std::function<bool(const std::string&)> check) {
    m_value_check = std::move(check);
    UpdateControls();
}

void CDialogString::SetLabel(const std::string& text) {
    m_caption->SetLabel(text, true, true, true);
}

void CDialogString::UpdateControls() {
    const std::string text = m_edit->GetText();
    m_error_shown = true;
    if (!m_invalid_chars.empty() && text.find_first_of(m_invalid_chars) != std::string::npos) {
        m_error->SetLabel("Invalid character(s)", true, false, false);
    } else if (text.size() > c_max_length) {
        m_error->SetLabel("Label too long", true, false, false);
    } else if (m_ip_validation && !CIpAddress::Validate(text)) {
        m_error->SetLabel("Invalid IP", true, false, false);
    } else if (m_value_check && !m_value_check(text)) {
        m_error->SetLabel("Invalid value", true, false, false);
    } else {
        m_error_shown = false;
    }
    m_error->SetVisible(m_error_shown && m_visible);
    m_edit->SetColourPen(m_error_shown ? c_colour_error : m_colour_pen);
    m_clear->SetEnabled(!text.empty());
    m_ok->SetEnabled(!m_error_shown);
}

void CDialogString::OnButtonChange(CArea2* source) {
    if (source == nullptr || EndOn(source, m_ok, m_cancel)) {
        return;
    }
    if (source == m_clear) {
        m_edit->SetText("", false, true);
        UpdateControls();
    } else if (source == m_edit) {
        m_edit->SetFocus();
        UpdateControls();
    }
}

void CDialogString::KeyDown(int key, bool& handled) {
    if (key == c_key_return || key == c_key_escape) {
        m_edit->Deselect();
    }
    CDialog::KeyDown(key, handled);
}

void CDialogString::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogString::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogString::OnVisible() {
    m_error->SetVisible(m_error_shown && m_visible);
}

void CDialogString::OnResize() {
    if (m_clear == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    const unsigned button_height = m_height > 16 ? (m_height - 16) / 5 : 0;
    m_cancel->SetHeight(button_height);
    m_ok->SetWidthAndHeight(m_cancel->GetWidth(), button_height, false);
    Place(m_cancel, w - 4 - static_cast<int>(m_cancel->GetWidth()), h - 4 - static_cast<int>(button_height));
    Place(m_ok, m_cancel->GetLeft() - 4 - static_cast<int>(m_ok->GetWidth()), m_cancel->GetTop());
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4;
    const unsigned field_height = m_edit->GetHeight();
    m_clear->SetWidthAndHeight(field_height, field_height, false);
    const int field_top = m_cancel->GetTop() / 2 - static_cast<int>(field_height) / 2;
    Place(m_clear, w - 4 - static_cast<int>(field_height), field_top);
    const int field_width = m_clear->GetLeft() - 4 - left;
    m_edit->SetWidth(field_width > 0 ? static_cast<unsigned>(field_width) : 0);
    Place(m_edit, left, field_top);
    const int label_width = m_ok->GetLeft() - 4 - left;
    m_error->SetWidth(label_width > 0 ? static_cast<unsigned>(label_width) : 0);
    Place(m_error, left,
          m_cancel->GetTop() + static_cast<int>(button_height) / 2 - static_cast<int>(m_error->GetHeight()) / 2);
    CDialog::OnResize();
}
