/*
 * Keeps a bounded universe number that typed digits, arrow taps and held arrows can change, while
 * the checkbox and both buttons report to the one handler OnChange. A typed digit changes the
 * counter at once; an arrow press only starts a hold time, OnTimer steps while it runs, and the
 * release adds a single step. Digits and arrow presses wake the timers, and OnTimer lets them idle
 * again once no arrow is held and no digit entry is open.
 */
#include "gui/screens/patch/DialogSAcn.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaUpDownTriple.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int c_sacn_gap = 4;
constexpr unsigned c_sacn_font_size = 14;

CAreaButtonSoft* SAcnButton(CDialogSAcn* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogSAcn::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogSAcn::CDialogSAcn(CArea2* parent) : CDialog(parent, c_width, c_height) {
    m_class_name = "CDialogSAcn";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("sACN Settings", true, true, true);
    AddArea(m_caption, false);
    m_enabled = new CAreaCheckbox(this, true);
    m_enabled->SetLabel("Enabled", true, false, false);
    m_enabled->SetOnChange(this, AreaCallback<&CDialogSAcn::OnChange>);
    AddArea(m_enabled, false);
    m_counter = new CAreaUpDownTriple(this);
    m_counter->SetLoop(false);
    m_counter->SetMax(c_max_universe);
    m_counter->SetMin(c_min_universe);
    m_counter->SetFontSize(c_sacn_font_size);
    AddArea(m_counter, false);
    m_ok = SAcnButton(this, "Ok");
    m_cancel = SAcnButton(this, "Cancel");
    UpdateControls();
}

CDialogSAcn::~CDialogSAcn() = default;

void CDialogSAcn::SetSAcnEnabled(bool enabled) {
    m_enabled->SetOn(enabled);
    UpdateControls();
}

bool CDialogSAcn::GetSAcnEnabled() const {
    return m_enabled->GetOn();
}

void CDialogSAcn::SetUniverse(unsigned universe) {
    m_counter->SetValue(universe);
}

unsigned CDialogSAcn::GetUniverse() const {
    return m_counter->GetValue();
}

void CDialogSAcn::UpdateControls() {
    m_counter->SetEnabled(m_enabled->GetOn());
}

void CDialogSAcn::OnChange(CArea2* sender) {
    if (sender == m_ok) {
        m_modal_result = mrOk;
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    } else if (sender == m_enabled) {
        UpdateControls();
    }
}

// m_digits counts the digits of the number being typed, and 0 makes the next digit start afresh.
// Typing 1, 2, 3 gives 1, 12 and 123.
void CDialogSAcn::TypeDigit(unsigned digit) {
    m_digit_time_left = c_digit_time;
    WakeTimers();
    uint64_t value = digit;
    if (m_digits == 0) {
        m_digits = 1;
    } else {
        // Widened to 64 bits so that the product cannot wrap before the clamp: 63999 followed by 5
        // gives 639995, which becomes 63999.
        value += uint64_t{m_counter->GetValueForced()} * 10;
        // The sixth digit sets the count back to 0, so a seventh begins a new number.
        m_digits = m_digits + 1 >= c_max_digits ? 0 : m_digits + 1;
    }
    if (m_enabled->GetOn()) {
        m_counter->SetValue(static_cast<unsigned>(std::min<uint64_t>(value, c_max_universe)));
    }
    UpdateControls();
}

void CDialogSAcn::OnKeyDown(int key, bool& handled) {
    if (PressForKey(key, m_ok, m_cancel)) {
        handled = true;
    } else if (key >= SDLK_0 && key <= SDLK_9) {
        TypeDigit(static_cast<unsigned>(key - SDLK_0));
        handled = true;
    } else if (key == SDLK_UP || key == SDLK_DOWN) {
        // A repeat of a held key is left to others.
        float& hold = key == SDLK_UP ? m_hold_up : m_hold_down;
        if (hold < 0.0f) {
            hold = c_hold_start;
            WakeTimers();
            handled = true;
        }
    }
}

void CDialogSAcn::OnKeyUp(int key, bool& handled) {
    if (ClickForKey(key, m_ok, m_cancel)) {
        handled = true;
        return;
    }
    if (key != SDLK_UP && key != SDLK_DOWN) {
        return;
    }
    // A release steps by one while the box is on, so a tap too short for the hold steps still
    // counts.
    const unsigned value = m_counter->GetValue();
    unsigned next = value;
    if (key == SDLK_UP) {
        m_hold_up = -1.0f;
        next = std::min(value + 1, m_counter->GetMax());
    } else {
        m_hold_down = -1.0f;
        next = value > c_min_universe ? value - 1 : c_min_universe;
    }
    if (m_enabled->GetOn()) {
        m_counter->SetValue(next);
    }
    handled = true;
}

void CDialogSAcn::StepHeld(float& hold, int sign, float delta) {
    const int step = hold < c_hold_fast ? 10 : (hold < c_hold_slow ? 1 : 0);
    // Signed arithmetic lets a step go below zero: 5 - 10 is -5, which the clamp turns into the
    // minimum instead of a wrapped huge number.
    const int64_t value = int64_t{m_counter->GetValue()} + sign * step;
    m_counter->SetValue(static_cast<unsigned>(std::clamp<int64_t>(value, m_counter->GetMin(), m_counter->GetMax())));
    // Stops at 0 because a negative hold means the key is up; at 0 the steps of 10 go on until the
    // release.
    hold = std::max(0.0f, hold - delta);
}

void CDialogSAcn::OnTimer(float delta) {
    // With both arrows down only Up steps, and the hold time of Down waits unchanged.
    if (m_hold_up >= 0.0f) {
        StepHeld(m_hold_up, 1, delta);
    } else if (m_hold_down >= 0.0f) {
        StepHeld(m_hold_down, -1, delta);
    }
    if (m_digit_time_left > 0.0f) {
        m_digit_time_left -= delta;
        if (m_digit_time_left <= 0.0f) {
            m_digits = 0;
        }
    }
    // A held arrow key or a typed digit wakes the timers again.
    if (m_hold_up < 0.0f && m_hold_down < 0.0f && !(m_digit_time_left > 0.0f)) {
        TimerIdle();
    }
}

void CDialogSAcn::OnResize() {
    // m_cancel is the last child made, so once it is set the others exist too; an earlier resize
    // has nothing to lay out.
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_sacn_gap;
    m_caption->SetHeight(m_height);
    const int caption = static_cast<int>(m_caption->GetWidth());
    // Three columns with four gaps of 4 share the width beside the caption bar, and four rows with
    // five gaps the height: 230 high gives rows of (230 - 20) / 4 = 52. The clamp keeps a negative
    // size out of the unsigned casts below.
    const int bw = std::max(0, (w - 16 - caption) / 3);
    const int bh = std::max(0, (h - 20) / 4);
    m_cancel->SetWidthAndHeight(static_cast<unsigned>(bw), static_cast<unsigned>(bh), false);
    Place(m_cancel, w - gap - bw, h - gap - bh);
    m_ok->SetWidthAndHeight(static_cast<unsigned>(bw), static_cast<unsigned>(bh), false);
    Place(m_ok, m_cancel->GetLeft() - gap - bw, m_cancel->GetTop());
    m_counter->SetWidthAndHeight(static_cast<unsigned>(2 * bw + gap), static_cast<unsigned>(3 * bh + 2 * gap), false);
    Place(m_counter, m_ok->GetLeft(), gap);
    m_enabled->SetWidthAndHeight(static_cast<unsigned>(bw), static_cast<unsigned>(bh), false);
    Place(m_enabled, caption + gap, gap);
    CDialog::OnResize();
}
