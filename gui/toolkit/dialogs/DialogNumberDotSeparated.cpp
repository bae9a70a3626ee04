/*
 * Keeps two numbers beside the edit field's text and moves data both ways between them. Typed text
 * is parsed into the numbers by UpdateControls; a step button changes a number, limits it, writes
 * both back as text and has that text parsed again. The field has no change callback here, so
 * OnTimer finds typing by comparing its text with m_text. A long click, the timer and the button's
 * release together control the step size.
 */
#include "gui/toolkit/dialogs/DialogNumberDotSeparated.h"

#include "app/App.h"
#include "base/StdRegex.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogNumber.h"

#include <cinttypes>
#include <cstdio>

namespace {

CAreaButtonSoft* DialogDotButton(CDialogNumberDotSeparated* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogNumberDotSeparated::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

// Works on signed 64-bit values so that a step below zero arrives as a negative number instead of
// a huge one: 0 stepped down by 11 is -11 and comes back as low. The lower limit is applied last
// and wins if the two are crossed.
int64_t DialogDotLimit(int64_t value, uint32_t low, uint32_t high) {
    if (value > static_cast<int64_t>(high)) {
        value = high;
    }
    return value < static_cast<int64_t>(low) ? static_cast<int64_t>(low) : value;
}

// Digits, one point, digits. Texts too long for any two 32-bit numbers
// with sensible leading zeros are refused before the expression, whose
// matcher recurses once per character.
bool DialogDotWellFormed(const std::string& text) {
    static const std::regex dotted("\\d+\\.\\d+", std::regex::ECMAScript);
    return text.size() <= 2 * CDialogNumber::c_match_limit && std::regex_match(text, dotted);
}

} // namespace

// The three callbacks belong together: OnChange makes the step, OnLongClick starts the timing of a
// hold, and OnMouseUp ends it and restores the step of 1.
CAreaButtonSoft* CDialogNumberDotSeparated::MakeStepButton(const char* icon) {
    auto* button = new CAreaButtonSoft(this, false);
    button->SetIcon(CToolkitPages::i_glyph_man.Get("display", icon, c_icon_size));
    button->SetRepetition(true);
    button->SetOnClick(this, AreaCallback<&CDialogNumberDotSeparated::OnChange>);
    button->SetOnClickLong(this, AreaCallback<&CDialogNumberDotSeparated::OnLongClick>);
    button->SetOnUp(this, WrapperOnMouseUp);
    AddArea(button, false);
    return button;
}

// m_minor_down has to stay the last child created, because OnResize uses it to tell that the
// others are there.
CDialogNumberDotSeparated::CDialogNumberDotSeparated(CArea2* parent) : CDialog(parent, c_width, c_height) {
    m_class_name = "CDialogNumberDotSeparated";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_caption->SetLabel("Number", true, true, true);
    m_edit = new CAreaEditField(this, false, true);
    AddArea(m_edit, false);
    m_edit->SetFontSize(c_font_size);
    m_edit->SetLabelWidth(0);
    m_edit->SetReleaseOnEnter(false);
    m_edit->SetFocus();
    m_ok = DialogDotButton(this, "Ok");
    m_cancel = DialogDotButton(this, "Cancel");
    m_major_up = MakeStepButton("up");
    m_minor_up = MakeStepButton("up");
    m_major_down = MakeStepButton("down");
    m_minor_down = MakeStepButton("down");
    UpdateControls();
}

CDialogNumberDotSeparated::~CDialogNumberDotSeparated() = default;

void CDialogNumberDotSeparated::SetValue(const std::string& text) {
    m_text = text;
    m_edit->SetText(text, false, true);
    m_edit->SelectAll();
    UpdateControls();
}

std::string CDialogNumberDotSeparated::GetValue() const {
    char text[64];
    // A 64-bit number takes at most 20 characters, so two of them with the point and the
    // terminator need 42 of the 64. Leading zeros are lost: "01.05" comes back as "1.5".
    std::snprintf(text, sizeof text, "%" PRId64 ".%" PRId64, m_major, m_minor);
    return text;
}

void CDialogNumberDotSeparated::SetLabel(const std::string& text) {
    m_caption->SetLabel(text, true, true, true);
}

// Called after a step only. Typed numbers are not pulled into range but reported as invalid, so
// the operator's text is left alone.
void CDialogNumberDotSeparated::ValidateValues() {
    m_major = DialogDotLimit(m_major, m_major_min, m_major_max);
    m_minor = DialogDotLimit(m_minor, m_minor_min, m_minor_max);
}

void CDialogNumberDotSeparated::UpdateControls() {
    // Remembered before parsing, whatever the outcome, so that OnTimer does not parse the same
    // text again on its next tick.
    m_text = m_edit->GetText();
    const bool well_formed = DialogDotWellFormed(m_text);
    const std::size_t point = m_text.find('.');
    const std::string major_part = m_text.substr(0, point);
    std::string minor_part;
    // Without a point the whole text is the first part and the second stays empty, so "7" sets the
    // first number and keeps the old second one. A second point ends the second part: "1.2.3"
    // reads 1 and 2, though the text is not well formed.
    if (point != std::string::npos) {
        const std::size_t next = m_text.find('.', point + 1);
        minor_part = m_text.substr(point + 1, next == std::string::npos ? std::string::npos : next - point - 1);
    }
    uint32_t number = 0;
    const bool major_read = CDialogNumber::ScanUnsigned(major_part, number);
    if (major_read) {
        m_major = number;
    }
    const bool minor_read = CDialogNumber::ScanUnsigned(minor_part, number);
    if (minor_read) {
        m_minor = number;
    }
    // A part too large to read keeps the old number, which the text no
    // longer shows: never valid.
    m_valid = well_formed && major_read && minor_read && m_major >= m_major_min && m_major <= m_major_max &&
              m_minor >= m_minor_min && m_minor <= m_minor_max;
    m_ok->SetEnabled(m_valid);
    m_edit->SetColourPen(m_valid ? m_colour_pen : c_colour_error);
}

void CDialogNumberDotSeparated::OnChange(CArea2* source) {
    if (EndOn(source, m_ok, m_cancel)) {
        return;
    }
    const bool step = source != nullptr && (source == m_major_up || source == m_major_down || source == m_minor_up ||
                                            source == m_minor_down);
    if (step) {
        // Steps start from the kept numbers, even when the text is malformed. The sum may leave
        // the range for a moment: 30 + 11 = 41 becomes 32 under the default maximum.
        if (source == m_major_up) {
            m_major += m_step;
        } else if (source == m_major_down) {
            m_major -= m_step;
        } else if (source == m_minor_up) {
            m_minor += m_step;
        } else {
            m_minor -= m_step;
        }
        ValidateValues();
        // Taken only while the field lacks the focus, which the press on
        // the button took from it.
        m_edit->SetText(GetValue(), false, false);
    }
    // Runs after a step too, so the kept numbers, m_text and "Ok" follow what the field really
    // holds.
    UpdateControls();
}

void CDialogNumberDotSeparated::OnLongClick(CArea2* source) {
    (void)source;
    // Only raises the flag; the seconds are counted in OnTimer.
    m_long_press = true;
}

void CDialogNumberDotSeparated::WrapperOnMouseUp(void* self, CArea2* source) {
    // self is the dialog that MakeStepButton registered with SetOnUp, which makes the cast valid.
    static_cast<CDialogNumberDotSeparated*>(self)->OnMouseUp(source);
}

void CDialogNumberDotSeparated::OnMouseUp(CArea2* source) {
    (void)source;
    m_long_press = false;
    // The time must go back to zero: left at c_fast_time or above, it would stop OnTimer from
    // counting the next hold, which would then stay at steps of 1.
    m_long_press_time = 0.0f;
    m_step = 1;
}

void CDialogNumberDotSeparated::KeyDown(int key, bool& handled) {
    if (key == c_key_return || key == c_key_escape) {
        m_edit->Deselect();
    }
    CDialog::KeyDown(key, handled);
}

void CDialogNumberDotSeparated::OnKeyDown(int key, bool& handled) {
    // The call stands before "|| handled" so that it runs even when the key is already handled,
    // and an earlier true is not lost.
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogNumberDotSeparated::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogNumberDotSeparated::OnTimer(float delta) {
    // Counting stops once the limit is reached, so the fast step is set once per hold. With ticks
    // of 0.5 s that is the sixth tick.
    if (m_long_press && m_long_press_time < c_fast_time) {
        m_long_press_time += delta;
        if (m_long_press_time >= c_fast_time) {
            m_step = c_fast_step;
        }
    }
    // During a long press the text is changed by OnChange, which parses it itself.
    if (!m_long_press && m_edit->GetText() != m_text) {
        UpdateControls();
    }
}

void CDialogNumberDotSeparated::OnResize() {
    if (m_minor_down == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4;
    // The 8 is a gap of 4 on each side of the field.
    const int width = w - static_cast<int>(m_caption->GetWidth()) - 8;
    const int row = static_cast<int>(c_row_height);
    CRect field;
    // At the default height of 250 the field's top is 125 - 50 = 75, the up buttons' 21, the down
    // buttons' 129 and the bottom row's 196. Each row is 50 high, so none overlap.
    field.Init(left, h / 2 - row, width > 0 ? width : 0, row);
    m_edit->SetRect(field);
    m_edit->SetLabelWidth(0);
    CRect buttons;
    buttons.Init(left, h - 4 - row, field.GetWidth(), row);
    ArrangeControls({m_ok, m_cancel}, buttons, 4, 1);
    CRect ups;
    ups.Init(left, field.GetTop() - 4 - row, field.GetWidth(), row);
    ArrangeControls({m_major_up, m_minor_up}, ups, 4, 1);
    CRect downs;
    downs.Init(left, field.GetTop() + row + 4, field.GetWidth(), row);
    ArrangeControls({m_major_down, m_minor_down}, downs, 4, 1);
    CDialog::OnResize();
}
