/*
 * Every route that can alter the answer ends in UpdateControls, which alone decides whether the
 * text is acceptable and applies that one decision to the message, the field's outline and "Ok".
 * It runs at the end of construction, after a new limit, after Set and on the field's callbacks.
 * OnButtonChange receives the buttons as well as the field and lets EndOn look at the source
 * first. The keys set no result themselves; they press and release the same buttons, so a key and
 * a click take one path.
 */
#include "gui/toolkit/dialogs/DialogNumber.h"

#include "base/StdRegex.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"

#include <boost/lexical_cast.hpp>

#include <cctype>

namespace {

CAreaButtonSoft* DialogNumberButton(CDialogNumber* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogNumber::OnButtonChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

// "Cancel" is created last on purpose: OnResize takes a non-null m_cancel as the sign that all the
// other children exist.
CDialogNumber::CDialogNumber(CArea2* parent) : CDialog(parent, c_width, c_height) {
    m_class_name = "CDialogNumber";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_caption->SetLabel("Set Number", true, true, true);
    m_edit = new CAreaEditField(this, false, true);
    AddArea(m_edit, false);
    // Return means "Ok" here; the field keeps the focus so a refused
    // Return leaves the operator typing.
    m_edit->SetReleaseOnEnter(false);
    m_edit->SetFocus();
    m_edit->SetOnClick(this, AreaCallback<&CDialogNumber::OnButtonChange>);
    m_edit->SetOnChange(this, AreaCallback<&CDialogNumber::OnButtonChange>);
    m_ok = DialogNumberButton(this, "Ok");
    // Without a copied background: inside the dialog the copy would take
    // the owner's pixels from behind the dialog.
    m_error = new CAreaLabel(this, false, false);
    m_error->SetColourFont(c_colour_error);
    m_error->SetColourPen(c_colour_error);
    AddArea(m_error, false);
    m_cancel = DialogNumberButton(this, "Cancel");
    // Needs the field, the message label and "Ok", so it cannot move above their creation.
    UpdateControls();
}

CDialogNumber::~CDialogNumber() = default;

void CDialogNumber::SetLabel(const std::string& text) {
    m_caption->SetLabel(text, true, true, true);
}

void CDialogNumber::SetMin(unsigned minimum) {
    m_min = minimum;
    UpdateControls();
}

void CDialogNumber::SetMax(unsigned maximum) {
    m_max = maximum;
    UpdateControls();
}

void CDialogNumber::Set(unsigned value) {
    // The value is not limited here: with a maximum of 32, Set(50) shows 50 together with the
    // error.
    m_edit->SetText(std::to_string(value), false, true);
    m_edit->SelectAll();
    UpdateControls();
}

unsigned CDialogNumber::Get() const {
    try {
        // The limits are not applied: with a maximum of 32 the text "50" still gives 50. A typed 0
        // and a failed conversion look the same to the caller.
        return boost::lexical_cast<uint32_t>(m_edit->GetText());
    } catch (const boost::bad_lexical_cast&) {
        return 0;
    }
}

bool CDialogNumber::ScanUnsigned(const std::string& text, uint32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
        ++i;
    }
    if (i < text.size() && text[i] == '+') {
        ++i;
    }
    uint64_t number = 0;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        number = number * 10 + static_cast<uint64_t>(text[i] - '0');
        // Tested after each digit, so number is at most 4294967295 before the next multiplication
        // and cannot overflow 64 bits. "4294967296" stands at 429496729 after nine digits and is
        // refused at the tenth.
        if (number > UINT32_MAX) {
            return false;
        }
    }
    // Digits are counted because a number of 0 cannot tell "0", which is accepted, from a text
    // without digits.
    if (digits == 0) {
        return false;
    }
    // Written on success only. Whatever follows the digits is ignored, so "12abc" gives 12;
    // callers that need the whole text checked must do that separately.
    value = static_cast<uint32_t>(number);
    return true;
}

bool CDialogNumber::AllDigits(const std::string& text) {
    static const std::regex digits("\\d*", std::regex::ECMAScript);
    // The empty text matches the expression; it is ScanUnsigned that refuses it, for want of a
    // digit.
    return text.size() <= c_match_limit && std::regex_match(text, digits);
}

void CDialogNumber::UpdateControls() {
    const std::string text = m_edit->GetText();
    uint32_t number = 0;
    m_error_shown = true;
    // Both checks are needed: ScanUnsigned alone would take "+5" or "5x", AllDigits alone the
    // empty text or a number beyond 32 bits. With limits 10 and 20, "25" is invalid, "5" too low
    // and "15" clears the message.
    if (!AllDigits(text) || !ScanUnsigned(text, number) || number > m_max) {
        m_error->SetLabel("Invalid value", true, false, false);
    } else if (number < m_min) {
        m_error->SetLabel("Value too low", true, false, false);
    } else {
        m_error->SetLabel("", false, false, false);
        m_error_shown = false;
    }
    // m_error_shown records that a message is due even while the dialog is hidden; OnVisible
    // applies it later.
    m_error->SetVisible(m_error_shown && m_visible);
    const bool valid = !m_error_shown;
    m_edit->SetColourPen(valid ? m_colour_pen : c_colour_error);
    m_ok->SetEnabled(valid);
}

void CDialogNumber::OnButtonChange(CArea2* source) {
    if (source == nullptr || EndOn(source, m_ok, m_cancel)) {
        return;
    }
    if (source == m_edit) {
        UpdateControls();
    }
}

void CDialogNumber::KeyDown(int key, bool& handled) {
    if (key == c_key_return || key == c_key_escape) {
        m_edit->Deselect();
    }
    CDialog::KeyDown(key, handled);
}

// The keys press the buttons but are left to the parent as well.
void CDialogNumber::OnKeyDown(int key, bool& handled) {
    (void)handled;
    // OnKeyUp must keep the same pairs of key and button, or a button would get ClickDown without
    // its ClickUp.
    if (key == c_key_escape) {
        m_cancel->ClickDown();
    } else if (key == c_key_return) {
        m_ok->ClickDown();
    }
}

void CDialogNumber::OnKeyUp(int key, bool& handled) {
    (void)handled;
    if (key == c_key_escape) {
        m_cancel->ClickUp();
    } else if (key == c_key_return) {
        m_ok->ClickUp();
    }
}

void CDialogNumber::OnTimer(float /*delta*/) {
    TimerIdle();
}

void CDialogNumber::OnVisible() {
    m_error->SetVisible(m_error_shown && m_visible);
}

void CDialogNumber::OnResize() {
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    // The test keeps the unsigned subtraction from wrapping on a very low dialog. At the default
    // 600 x 250 the height is 234 / 5 = 46, which puts "Cancel" at 500, 204 and "Ok" at 396,
    // leaving 4 between them.
    const unsigned button_height = m_height > 16 ? (m_height - 16) / 5 : 0;
    m_cancel->SetWidthAndHeight(100, button_height, false);
    m_ok->SetWidthAndHeight(100, button_height, false);
    Place(m_cancel, w - 100, h - static_cast<int>(button_height));
    Place(m_ok, m_cancel->GetLeft() - 104, m_cancel->GetTop());
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4;
    m_edit->SetWidth(w > left ? static_cast<unsigned>(w - left) : 0);
    Place(m_edit, left, h / 2 - static_cast<int>(m_edit->GetHeight()) / 2);
    m_error->SetWidth(m_ok->GetWidth());
    // Centres the message on the button row, starting where the edit field starts.
    Place(m_error, left,
          m_cancel->GetTop() + static_cast<int>(button_height) / 2 - static_cast<int>(m_error->GetHeight()) / 2);
    CDialog::OnResize();
}
