/*
 * Edits a float level with a fader, three preset buttons for minimum, middle and maximum, and
 * digits typed as whole percent. The fader holds the value and its range, so getters, presets and
 * typing all go through it. Typed digits build up in m_typed, while m_digits and m_timeout decide
 * whether the next digit extends that entry or starts another. OnTimer ends an entry after a
 * pause, and a move of the fader or a preset discards its text.
 */
#include "gui/toolkit/dialogs/DialogFloat.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <SDL_keycode.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned c_dialog_float_preset = 60;

CAreaButtonSoft* DialogFloatButton(CDialogFloat* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    // The presets pass null, as UpdateControls writes their percent labels.
    if (label != nullptr) {
        button->SetLabel(label, true, false, false);
    }
    button->SetOnClick(dialog, AreaCallback<&CDialogFloat::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

std::string DialogFloatPercent(float level) {
    // A float has at most 39 digits before the point, so sign, digits and percent sign fit in the
    // buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(level * 100.0f));
    return text;
}

// A range end in whole percent, fractions dropped, kept inside int.
long long DialogFloatWholePercent(float level) {
    const double percent = std::trunc(static_cast<double>(level) * 100.0);
    // Written as a negated comparison so that NaN also ends here and does not reach the integer
    // cast, which would be undefined. Ordinary values are cut towards zero: 0.755 gives 75 and
    // -0.755 gives -75.
    if (!(percent > -1e12)) {
        return -1000000000000LL;
    }
    return percent < 1e12 ? static_cast<long long>(percent) : 1000000000000LL;
}

} // namespace

CDialogFloat::CDialogFloat(CArea2* parent) : CArea2(parent, false, c_width, c_height) {
    m_class_name = "CDialogFloat";
    m_colour_brush = CDialog::c_colour_dialog;
    m_colour_pen = CDialog::c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_caption->SetLabel("set value", true, true, true);
    // The fader must exist before UpdateControls at the end, which reads the range for the preset
    // labels.
    m_fader = new CAreaFaderSoft(this, TPossetAttribute{0}, true, 1);
    AddArea(m_fader, false);
    m_fader->SetOnChange(this, AreaCallback<&CDialogFloat::OnChange>);
    m_ok = DialogFloatButton(this, "Ok");
    m_cancel = DialogFloatButton(this, "Cancel");
    m_preset_min = DialogFloatButton(this, nullptr);
    m_preset_middle = DialogFloatButton(this, nullptr);
    m_preset_max = DialogFloatButton(this, nullptr);
    UpdateControls();
}

CDialogFloat::~CDialogFloat() = default;

void CDialogFloat::SetLabel(const std::string& text) {
    m_caption->SetLabel(text, true, true, true);
}

void CDialogFloat::SetMin(float minimum) {
    m_fader->SetMin(minimum);
    // The middle preset depends on both ends, so a change of either one rewrites the labels.
    UpdateControls();
}

void CDialogFloat::SetMax(float maximum) {
    m_fader->SetMax(maximum);
    UpdateControls();
}

void CDialogFloat::SetValue(float value) {
    if (value != m_fader->GetLevel()) {
        m_fader->SetLevel(value);
        UpdateControls();
    }
}

float CDialogFloat::GetValue() const {
    return m_fader->GetLevel();
}
float CDialogFloat::GetMin() const {
    return m_fader->GetMin();
}
float CDialogFloat::GetMax() const {
    return m_fader->GetMax();
}

float CDialogFloat::Middle() const {
    // Half the span is added to the lower end: a range from -1 to 3 gives -1 + 0.5 * 4 = 1.
    return m_fader->GetMin() + 0.5f * (m_fader->GetMax() - m_fader->GetMin());
}

void CDialogFloat::UpdateControls() {
    m_preset_min->SetLabel(DialogFloatPercent(m_fader->GetMin()), false, false, false);
    m_preset_middle->SetLabel(DialogFloatPercent(Middle()), false, false, false);
    m_preset_max->SetLabel(DialogFloatPercent(m_fader->GetMax()), false, false, false);
}

void CDialogFloat::OnChange(CArea2* source) {
    if (source == nullptr) {
        return;
    }
    // A source that EndOn accepts ends the handling here, before presets and labels are looked at.
    if (EndOn(source, m_ok, m_cancel)) {
        return;
    }
    if (source == m_preset_min) {
        m_fader->SetLevel(m_fader->GetMin());
    } else if (source == m_preset_max) {
        m_fader->SetLevel(m_fader->GetMax());
    } else if (source == m_preset_middle) {
        m_fader->SetLevel(Middle());
    }
    if (source == m_preset_min || source == m_preset_max || source == m_preset_middle || source == m_fader) {
        // The emptied text makes TypeDigit start afresh, even if m_digits still counts an entry in
        // progress.
        m_typed.clear();
    }
    UpdateControls();
}

void CDialogFloat::TypeDigit(int digit) {
    // After the fader or a preset emptied the text there is no number to
    // extend: the digit starts a new entry.
    if (m_digits == 0 || m_typed.empty() || m_typed == "-") {
        m_typed = (m_negative ? "-" : "") + std::to_string(digit);
        // The sign is used up by the digit that starts an entry; later digits take it from
        // m_typed.
        m_negative = false;
        m_digits = 0;
    } else {
        long long number = std::strtoll(m_typed.c_str(), nullptr, 10);
        const long long low = DialogFloatWholePercent(m_fader->GetMin());
        const long long high = DialogFloatWholePercent(m_fader->GetMax());
        // The number is held within the range before it grows, which also bounds the product
        // below: at most 1e12 * 10 + 9, well inside long long.
        number = number > high ? high : number;
        number = number < low ? low : number;
        // The digit extends the magnitude: "-" 2 5 is -25, "-" 0 5 is -5.
        const bool negative = number < 0 || (number == 0 && m_typed[0] == '-');
        const long long magnitude = std::llabs(number) * 10 + digit;
        m_typed = (negative ? "-" : "") + std::to_string(magnitude);
    }
    // The text is whole percent and the fader takes a level: "1", "2", "5" set 0.01, 0.12 and 1.25
    // in turn.
    m_fader->SetLevel(static_cast<float>(std::strtoll(m_typed.c_str(), nullptr, 10)) / 100.0f);
    // Counts 1, 2, 0: an entry holds three digits, and a fourth starts a new one.
    m_digits = m_digits >= 2 ? 0 : m_digits + 1;
    m_timeout = c_entry_timeout;
    WakeTimers();
}

void CDialogFloat::OnKeyDown(int key, bool& handled) {
    if (key == CDialog::c_key_return) {
        // Return and Escape merely press the button here; the click follows in OnKeyUp.
        m_ok->ClickDown();
    } else if (key == CDialog::c_key_escape) {
        m_cancel->ClickDown();
    } else if (key == SDLK_UP || key == SDLK_RIGHT) {
        m_fader->SetLevel(m_fader->GetLevel() + c_step);
    } else if (key == SDLK_DOWN || key == SDLK_LEFT) {
        m_fader->SetLevel(m_fader->GetLevel() - c_step);
    } else if (key == c_key_minus) {
        // Just remembers the sign for the next entry and returns with handled untouched, since the
        // level has not changed yet.
        m_negative = true;
        return;
    } else if (key >= SDLK_0 && key <= SDLK_9) {
        // The digit keycodes are consecutive, so the difference is the digit itself.
        TypeDigit(key - SDLK_0);
    } else {
        return;
    }
    handled = true;
}

void CDialogFloat::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogFloat::OnTimer(float delta) {
    // A typed digit wakes the timers again.
    if (!(m_timeout > 0.0f)) {
        TimerIdle();
    } else {
        m_timeout -= delta;
        if (m_timeout <= 0.0f) {
            // The pause is over: the next digit starts a new entry, and a minus sign not yet used
            // is forgotten.
            m_digits = 0;
            m_negative = false;
        }
    }
}

void CDialogFloat::OnResize() {
    // m_preset_max is the last child the constructor creates, so once it is set the others exist
    // as well.
    if (m_preset_max == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    // The test keeps the unsigned subtraction from wrapping at small heights. A height of 250
    // gives (250 - 16) / 5 = 46.
    const unsigned button_height = m_height > 16 ? (m_height - 16) / 5 : 0;
    m_cancel->SetHeight(button_height);
    m_ok->SetWidthAndHeight(m_cancel->GetWidth(), button_height, false);
    CDialog::Place(m_cancel, w - 4 - static_cast<int>(m_cancel->GetWidth()), h - 4 - static_cast<int>(button_height));
    // Placed from the left edge of "Cancel", which therefore has to be in position first.
    CDialog::Place(m_ok, m_cancel->GetLeft() - 4 - static_cast<int>(m_ok->GetWidth()), m_cancel->GetTop());
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4;
    // A third of the height up to 100: 250 gives 83, 302 gives 100, and taller dialogs stay there.
    const unsigned fader_height = m_height > 302 ? 100 : m_height / 3;
    const int fader_width = w - 1 - left;
    // A narrow dialog can make the width negative, which the cast to unsigned would turn into a
    // huge one.
    m_fader->SetWidthAndHeight(fader_width > 0 ? static_cast<unsigned>(fader_width) : 0, fader_height, false);
    CDialog::Place(m_fader, left, h / 2 - static_cast<int>(fader_height) / 2);
    for (CAreaButtonSoft* preset : {m_preset_min, m_preset_middle, m_preset_max}) {
        preset->SetWidthAndHeight(c_dialog_float_preset, c_dialog_float_preset, false);
    }
    const int half = static_cast<int>(c_dialog_float_preset) / 2;
    CDialog::Place(m_preset_min, left, 4);
    // Centred on the fader rather than on the dialog, so the fader must be sized and placed before
    // this line.
    CDialog::Place(m_preset_middle, m_fader->GetLeft() + static_cast<int>(m_fader->GetWidth()) / 2 - half, 4);
    CDialog::Place(m_preset_max, w - 4 - static_cast<int>(c_dialog_float_preset), 4);
}
