/*
 * Puts a beat display above a tempo key and a break key and ties all three to the tempo dashboard.
 * Key presses, from the screen or the keyboard, and tempo changes made on the display are written
 * to the dashboard; its notifications come back through UpdateObserver, which refreshes only the
 * part that changed where the code tells. Without a dashboard the area still lays itself out, but
 * sends nothing.
 */
#include "gui/screens/playback/AreaTempo.h"

#include "gui/screens/playback/DisplayBeat.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardTempo.h"

#include <algorithm>

namespace {

constexpr int c_tempo_gap = 3;
// The engine counts eight beat steps a lamp.
constexpr unsigned c_tempo_steps_per_dot = 8;
constexpr unsigned c_tempo_dots = 4;

} // namespace

CAreaTempo::CAreaTempo(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false), m_tempo(root != nullptr ? root->GetDashboardTempo() : nullptr) {
    m_class_name = "CAreaTempo";
    m_tempo_button = new CAreaButtonLed(this, false, false);
    // Both keys get their size before the area's own size is added up from them at the end of the
    // constructor.
    m_tempo_button->SetWidthAndHeight(c_key_size, c_key_size, false);
    m_tempo_button->SetLabel("Tempo", true, false);
    m_tempo_button->SetOnDown(this, &CAreaTempo::WrapperDown);
    m_tempo_button->SetOnUp(this, &CAreaTempo::WrapperUp);
    AddArea(m_tempo_button, false);
    m_break_button = new CAreaButtonLed(this, false, false);
    m_break_button->SetWidthAndHeight(c_key_size, c_key_size, false);
    m_break_button->SetLabel("Break", true, false);
    m_break_button->SetOnDown(this, &CAreaTempo::WrapperDown);
    m_break_button->SetOnUp(this, &CAreaTempo::WrapperUp);
    AddArea(m_break_button, false);
    m_display = new CDisplayBeat(this);
    m_display->SetOnChange(this, &CAreaTempo::WrapperChange);
    AddArea(m_display, false);
    if (m_tempo != nullptr) {
        AddSubject(m_tempo);
    }
    UpdateControls();
    // As wide as the two keys side by side, and as high as the display, the gap and one key.
    SetWidthAndHeight(m_tempo_button->GetWidth() + m_break_button->GetWidth(),
                      m_display->GetHeight() + m_break_button->GetHeight() + c_tempo_gap, true);
}

CAreaTempo::~CAreaTempo() = default;

void CAreaTempo::UpdateControls() {
    if (m_tempo == nullptr) {
        return;
    }
    m_tempo_button->SetDown(m_tempo->GetDown(dtbTap));
    // The tap key's lamp stays dark: the beat lamps show the tempo.
    m_tempo_button->SetOn(false);
    m_break_button->SetDown(m_tempo->GetDown(dtbBreak));
    m_break_button->SetOn(m_tempo->GetOn(dtbBreak));
    m_display->SetMidi(m_tempo->GetMidi());
    m_display->SetBpm(m_tempo->GetBpm());
    UpdateDot();
}

// Picks the lamp from the running beat count: step 17 gives 17 / 8 = 2, step 31 gives 3, and step
// 32 wraps to 0. While the tap button is not on, the display keeps the dot it had.
void CAreaTempo::UpdateDot() {
    if (m_tempo != nullptr && m_tempo->GetOn(dtbTap)) {
        m_display->SetDot((m_tempo->GetBeatNumber() / c_tempo_steps_per_dot) % c_tempo_dots);
    }
}

void CAreaTempo::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    if (m_tempo == nullptr) {
        return;
    }
    // A beat step, a new tempo and a clock change each touch one part of the display. Other codes,
    // such as a key going down, take the full refresh.
    switch (code) {
    case ncIndex:
        UpdateDot();
        break;
    case ncBeatDuration:
        m_display->SetBpm(m_tempo->GetBpm());
        break;
    case ncMidiClock:
        m_display->SetMidi(m_tempo->GetMidi());
        break;
    default:
        UpdateControls();
        break;
    }
}

// Translates Tab to the tap button and Pause to the break button. Both count as handled even
// without a dashboard; other keys are left to the rest of the screen.
bool CAreaTempo::Key(int key, bool down) {
    TDashTempoButton button;
    if (key == c_key_tab) {
        button = dtbTap;
    } else if (key == c_key_pause) {
        button = dtbBreak;
    } else {
        return false;
    }
    if (m_tempo != nullptr) {
        m_tempo->SetDown(button, down);
    }
    return true;
}

void CAreaTempo::OnKeyDown(int key, bool& handled) {
    // A key already taken elsewhere is not acted on a second time.
    if (!handled && Key(key, true)) {
        handled = true;
    }
}

void CAreaTempo::OnKeyUp(int key, bool& handled) {
    if (!handled && Key(key, false)) {
        handled = true;
    }
}

void CAreaTempo::OnResize() {
    // The display keeps inside the area: the bank's left column is narrower
    // than the display's picture on small windows.
    if (m_width > 0) {
        // Starts from the picture's width, not the display's current one, so a display cut down in
        // a small window grows back. A picture of 90 in an area of 80 gives 80.
        m_display->SetWidthAndHeight(std::min(m_display->GetPictureWidth(), m_width), m_display->GetHeight(), false);
    }
    m_display->SetLeft(0);
    // The order matters from here: the tempo key is placed from the display, then the break key
    // from the tempo key. A display at top 0 and 30 high puts both keys at 33.
    m_tempo_button->SetTop(m_display->GetTop() + static_cast<int>(m_display->GetHeight()) + c_tempo_gap);
    m_tempo_button->SetLeft(0);
    m_break_button->SetLeft(m_tempo_button->GetLeft() + static_cast<int>(m_tempo_button->GetWidth()));
    m_break_button->SetTop(m_tempo_button->GetTop());
}

void CAreaTempo::WrapperDown(void* user, CArea2* sender, int button) {
    (void)button;
    static_cast<CAreaTempo*>(user)->OnButton(sender, true);
}

void CAreaTempo::WrapperUp(void* user, CArea2* sender) {
    static_cast<CAreaTempo*>(user)->OnButton(sender, false);
}

void CAreaTempo::WrapperChange(void* user, CArea2* sender) {
    static_cast<CAreaTempo*>(user)->OnChange(sender);
}

void CAreaTempo::OnButton(CArea2* sender, bool down) {
    if (m_tempo == nullptr) {
        return;
    }
    // Only the break key is tested for, so a press from the other key counts as a tap.
    m_tempo->SetDown(sender == m_break_button ? dtbBreak : dtbTap, down);
}

// Runs when the display reports a change, and hands its tempo to the dashboard.
void CAreaTempo::OnChange(CArea2* sender) {
    (void)sender;
    if (m_tempo != nullptr) {
        m_tempo->SetBpm(m_display->GetBpm());
    }
}
