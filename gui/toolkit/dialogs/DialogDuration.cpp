/*
 * Edits a length of time as free text, such as "90", "1.5s", "1h30m" or "1:02:03.25". The text
 * field is the only store: Set writes it and Get parses it anew. Readable decides whether a text
 * has an accepted form, and UpdateControls uses that to colour the field and switch "Ok". Clicks
 * and edits in the field come back through OnButtonChange, which keeps the controls in step with
 * the text.
 */
#include "gui/toolkit/dialogs/DialogDuration.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int c_duration_gap = 4;

// Moves past a run of digits; false for none or more than `most`.
bool DurationDigits(const std::string& text, std::size_t& at, std::size_t most) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    return at > start && at - start <= most;
}

bool DurationDecimalMark(char mark) {
    return mark == '.' || mark == ',';
}

// After the first number: its letter, then a number and its letter, and so
// on, each letter after the one before (the parser drops a last number
// without its letter: "1h30" is one hour).
bool DurationUnits(const std::string& text, std::size_t at) {
    // The order of the letters is the rule: each search starts behind the last letter found, which
    // refuses repeats and wrong order. In "1h30m" the "h" leaves "ms" to search and "m" is found
    // there; in "5m2h" only "s" is left and "h" fails.
    static const char c_units[] = "hms";
    std::size_t next = 0;
    while (true) {
        const char* unit = std::strchr(c_units + next, text[at]);
        // strchr also finds the closing zero of the string, so a zero character in the text has to
        // be refused separately.
        if (unit == nullptr || *unit == '\0') {
            return false;
        }
        next = static_cast<std::size_t>(unit - c_units) + 1;
        if (++at == text.size()) {
            return true;
        }
        if (!DurationDigits(text, at, CDialogDuration::c_max_digits) || at == text.size()) {
            return false;
        }
    }
}

constexpr unsigned c_duration_button_width = 100;

CAreaButtonSoft* DurationButton(CDialogDuration* dialog, const char* label, bool translate) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, translate, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogDuration::OnButtonChange>);
    return button;
}

} // namespace

CDialogDuration::CDialogDuration(CArea2* parent)
    : CDialog(parent, CApp::GetRetina() ? 2 * c_width : c_width, CApp::GetRetina() ? 2 * c_height : c_height) {
    m_class_name = "CDialogDuration";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Edit Duration", true, true, true);
    AddArea(m_caption, false);
    m_field = new CAreaEditField(this, false, true);
    m_field->SetOnClick(this, AreaCallback<&CDialogDuration::OnButtonChange>);
    // From here on a change of the text can lead to UpdateControls, which uses m_ok and m_clear.
    // Set no text on the field before both exist.
    m_field->SetOnChange(this, AreaCallback<&CDialogDuration::OnButtonChange>);
    AddArea(m_field, false);
    m_field->SetFocus();
    m_ok = DurationButton(this, "Ok", true);
    AddArea(m_ok, false);
    m_cancel = DurationButton(this, "Cancel", true);
    AddArea(m_cancel, false);
    // "X" is a sign and not a word, so it is not translated.
    m_clear = DurationButton(this, "X", false);
    AddArea(m_clear, false);
    UpdateControls();
}

CDialogDuration::~CDialogDuration() = default;

void CDialogDuration::Set(const CTime& time) {
    m_field->SetText(time.GetStringSmart(), false, true);
    // With everything selected, the first key typed replaces the old duration.
    m_field->SelectAll();
    UpdateControls();
}

CTime CDialogDuration::Get() const {
    // The text is not checked here; whether it is readable shows only in the state of "Ok".
    return CTime(m_field->GetText());
}

void CDialogDuration::SetLabel(const std::string& text) {
    m_caption->SetLabel(text, true, true, true);
}

bool CDialogDuration::Readable(const std::string& text) {
    std::size_t at = 0;
    // An empty field counts as readable, so "Ok" stays available after clearing.
    if (text.empty()) {
        return true;
    }
    if (!DurationDigits(text, at, c_max_digits)) {
        return false;
    }
    if (at == text.size()) {
        return true;
    }
    // A decimal number may be followed by nothing or by "s" alone: "1.5" and "1.5s" pass, "1.5m"
    // does not.
    if (DurationDecimalMark(text[at])) {
        ++at;
        return DurationDigits(text, at, c_max_digits) && (at == text.size() || text.substr(at) == "s");
    }
    if (text[at] != ':') {
        return DurationUnits(text, at);
    }
    // Takes one or two further groups. In "1:02:03:04" the third colon is left over and fails the
    // test for a decimal mark below.
    for (int colons = 0; colons < 2 && at < text.size() && text[at] == ':'; ++colons) {
        ++at;
        if (!DurationDigits(text, at, c_max_digits)) {
            return false;
        }
    }
    if (at == text.size()) {
        return true;
    }
    // Hundredths: the parser refuses more than two digits.
    if (!DurationDecimalMark(text[at])) {
        return false;
    }
    ++at;
    // "1:02:03.25" passes; "1:02:03.255" has three digits after the mark and fails.
    return DurationDigits(text, at, 2) && at == text.size();
}

void CDialogDuration::UpdateControls() {
    const bool readable = Readable(m_field->GetText());
    m_ok->SetEnabled(readable);
    // Goes back to the dialog's own pen as soon as the text is readable again.
    m_field->SetColourPen(readable ? m_colour_pen : c_colour_error);
    m_clear->SetEnabled(!m_field->GetText().empty());
}

void CDialogDuration::OnButtonChange(CArea2* source) {
    if (source == nullptr || EndOn(source, m_ok, m_cancel)) {
        return;
    }
    if (source == m_clear) {
        // This branch does not refresh the controls itself; that is left to the branch below, when
        // the field reports its change.
        m_field->SetText("", false, false);
    } else if (source == m_field) {
        UpdateControls();
    }
}

void CDialogDuration::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogDuration::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogDuration::OnTimer(float /*delta*/) {
    TimerIdle();
}

void CDialogDuration::OnResize() {
    // The clear button is created last, so the controls used below all exist once it does.
    if (m_clear == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_duration_gap;
    // Never below 0, since the value is cast to unsigned. A height of 216 gives 200 / 5 = 40.
    const int b = std::max(0, (h - 16) / 5);
    const unsigned buttonWidth = CApp::GetRetina() ? 2 * c_duration_button_width : c_duration_button_width;
    m_caption->SetHeight(m_height);
    m_cancel->SetWidthAndHeight(buttonWidth, static_cast<unsigned>(b), false);
    Place(m_cancel, w - static_cast<int>(buttonWidth) - gap, h - b - gap);
    m_ok->SetWidthAndHeight(buttonWidth, static_cast<unsigned>(b), false);
    Place(m_ok, m_cancel->GetLeft() - static_cast<int>(buttonWidth) - gap, m_cancel->GetTop());
    // The field is centred in the space above the buttons.
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    const int top = m_cancel->GetTop() / 2 - static_cast<int>(m_field->GetHeight()) / 2;
    // The clear button is a square as high as the field. It is placed at the right edge first,
    // because the field's width is what remains between the caption and it.
    const unsigned side = m_field->GetHeight();
    m_clear->SetWidthAndHeight(side, side, false);
    Place(m_clear, w - static_cast<int>(side) - gap, top);
    // Limited to 0 before the cast, so a very narrow dialog does not produce an enormous width.
    m_field->SetWidth(static_cast<unsigned>(std::max(0, m_clear->GetLeft() - left - gap)));
    Place(m_field, left, top);
    CDialog::OnResize();
}
