/*
 * Shows a tempo with its beat and mode, and turns wheel, drag and right click into new tempo
 * values. Operator input ends in ChangeByOperator, which stores the value, refreshes the children
 * and then calls back, while the setters stop after the refresh. UpdateControls pushes the stored
 * values into the digits, dots and indicators. OnResize sizes the parts through SizeParts before
 * it places them, since most positions are derived from a neighbour's size.
 */
#include "gui/screens/playback/DisplayBeat.h"

#include "gui/screens/ScreenSkin.h"
#include "gui/screens/playback/Digit.h"
#include "gui/screens/playback/Dot.h"
#include "gui/toolkit/AreaImage.h"
#include "gui/toolkit/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr unsigned c_beat_skin_size = 32;
constexpr unsigned c_beat_digit_width = 18;
constexpr unsigned c_beat_digit_height = 22;
constexpr unsigned c_beat_dot_size = 8;
// DragBpm multiplies the distance in pixels by this: 5 pixels make one beat per minute.
constexpr double c_beat_pixels_per_bpm = 0.2;
constexpr double c_beat_positive_angle = 45.0;

} // namespace

CDisplayBeat::CDisplayBeat(CArea2* parent) : CArea2(parent, false) {
    m_class_name = "CDisplayBeat";
    for (CDigit*& digit : m_digits) {
        digit = new CDigit(this);
        AddArea(digit, false);
    }
    for (CDot*& dot : m_dots) {
        dot = new CDot(this);
        AddArea(dot, false);
    }
    m_manual = new CAreaImage(this, COrvelImage(), false);
    AddArea(m_manual, true);
    m_midi_image = new CAreaImage(this, COrvelImage(), false);
    AddArea(m_midi_image, true);
    // All children must exist by now, since this hands pictures to both indicators and sizes the
    // digits and dots. The stored size is still ssUnknown, so the call gets past the check for an
    // unchanged size.
    SetScreenSize(ssSxga);
    UpdateControls();
}

CDisplayBeat::~CDisplayBeat() = default;

void CDisplayBeat::SetBpm(unsigned bpm) {
    if (bpm != m_bpm) {
        m_bpm = bpm;
        UpdateControls();
    }
}

void CDisplayBeat::SetDot(unsigned dot) {
    if (dot != m_dot) {
        m_dot = dot;
        UpdateControls();
    }
}

void CDisplayBeat::SetMidi(bool midi) {
    if (midi != m_midi) {
        m_midi = midi;
        UpdateControls();
    }
}

void CDisplayBeat::SetScreenSize(TScreenSize size) {
    if (size == m_screen_size) {
        return;
    }
    m_screen_size = size;
    // Every screen size uses the same pictures; the digits and lamps scale.
    m_background = CScreenSkin::Get("area_beat_xga", c_beat_skin_size);
    m_manual->SetImage(CScreenSkin::Get("segment_bpm_manual_xga", c_beat_skin_size));
    m_midi_image->SetImage(CScreenSkin::Get("segment_bpm_midi_xga", c_beat_skin_size));
    m_origin = CPoint(2, 4);
    m_dot_gap = 1;
    SetWidthAndHeight(m_background.GetWidth(), m_background.GetHeight(), true);
    // The new background's width is what SizeParts takes as full size, so the parts are measured
    // against it again.
    SizeParts();
}

void CDisplayBeat::SizeParts() {
    // A narrower display than its picture (the tempo area of a small window)
    // shrinks the digits and lamps in proportion, rounded down, so that the
    // fourth lamp stays inside it.
    const unsigned full = m_background.GetWidth();
    const double share = full != 0 && m_width < full ? static_cast<double>(m_width) / full : 1.0;
    // For a background 100 wide and a display 75 wide the share is 0.75: digits of 18 by 22 become
    // 13 by 16, and dots of 8 become 6. Heights shrink by the same share as widths, whatever the
    // display's height.
    auto scaled = [share](unsigned size) { return static_cast<unsigned>(size * share); };
    for (CDigit* digit : m_digits) {
        digit->SetWidthAndHeight(scaled(c_beat_digit_width), scaled(c_beat_digit_height), false);
    }
    for (CDot* dot : m_dots) {
        dot->SetWidthAndHeight(scaled(c_beat_dot_size), scaled(c_beat_dot_size), false);
    }
    // Emptied first, because a width of 0 tells OnPaint to draw the full background; otherwise a
    // display that is wide again would keep its old stretched copy.
    m_background_narrow = COrvelImage();
    if (share < 1.0 && m_width > 0 && m_height > 0) {
        m_background_narrow = COrvelImage(m_width, m_height, CColour8(0, 0, 0, 0));
        m_background_narrow.StretchDraw(m_background, true);
    }
}

void CDisplayBeat::UpdateControls() {
    char text[16] = "---";
    // Zero stands for no tempo and leaves the dashes; 7 is shown as "007".
    if (m_bpm != 0) {
        std::snprintf(text, sizeof(text), "%03u", m_bpm);
    }
    for (unsigned i = 0; i < m_digits.size(); ++i) {
        m_digits[i]->Set(static_cast<unsigned char>(text[i]));
    }
    for (unsigned i = 0; i < m_dots.size(); ++i) {
        // At most one dot is lit; a stored value of 4 or more turns all four off.
        m_dots[i]->Set(m_dot == i);
    }
    // Combined with the display's own visibility, so that a refresh while it is hidden does not
    // switch an indicator on.
    const bool shown = GetVisible();
    m_midi_image->SetVisible(m_midi && shown);
    m_manual->SetVisible(!m_midi && shown);
}

double CDisplayBeat::DragAngle(double dx, double dy) {
    const double length = std::sqrt(dx * dx + dy * dy);
    // A drag of no length has no direction, and the division below would be by zero.
    if (length == 0.0) {
        return 0.0;
    }
    // Against straight up (0, -1): the dot product is -dy.
    const double cosine = std::max(-1.0, std::min(1.0, -dy / length));
    // The cosine was clamped because rounding can push it just outside -1 to 1, where acos returns
    // NaN.
    return std::acos(cosine) * 180.0 / M_PI;
}

// The whole length of the drag counts, and its direction only gives the sign. From 120, 50 pixels
// straight up give 120 + 0.2 * 50 = 130, while 50 pixels sideways or down give 110.
unsigned CDisplayBeat::DragBpm(unsigned start, double dx, double dy) {
    double distance = std::sqrt(dx * dx + dy * dy);
    if (!(DragAngle(dx, dy) < c_beat_positive_angle)) {
        distance = -distance;
    }
    const double value = std::trunc(static_cast<double>(start) + c_beat_pixels_per_bpm * distance);
    if (value > static_cast<double>(c_bpm_max)) {
        return c_bpm_max;
    }
    // Truncation has already turned a value such as 0.6 into 0, so this catches everything below 1
    // and the cast below never sees a negative number.
    if (value <= 0.0) {
        return c_bpm_min;
    }
    return static_cast<unsigned>(value);
}

void CDisplayBeat::ChangeByOperator(unsigned bpm) {
    if (bpm == m_bpm) {
        return;
    }
    // Shown before the engine echoes it, so the echo changes nothing.
    m_bpm = bpm;
    UpdateControls();
    // A callback registered with a null user is not called.
    if (m_on_change.user != nullptr && m_on_change.function != nullptr) {
        m_on_change.function(m_on_change.user, this);
    }
}

void CDisplayBeat::OnPaint(CTexture& target) {
    const COrvelImage& background = m_background_narrow.GetWidth() != 0 ? m_background_narrow : m_background;
    if (background.GetWidth() != 0 && background.GetHeight() != 0) {
        target.Draw(background);
    }
}

void CDisplayBeat::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    // A disabled display still takes the press, whereas it leaves the wheel unhandled.
    handled = true;
    if (!GetEnabled()) {
        return;
    }
    if (button == mbLeft) {
        m_dragging = true;
        // Moves are measured from this point and this tempo, not from the previous move, so
        // truncation does not add up over a long drag. Dragging back to the press point restores
        // the starting tempo if that was within 1 to 512.
        m_press = point;
        m_press_bpm = m_bpm;
    } else if (button == mbRight) {
        ChangeByOperator(c_bpm_reset);
    }
}

void CDisplayBeat::OnMouseMove(const CPoint& point) {
    if (!m_dragging || !GetEnabled()) {
        return;
    }
    const double dx = static_cast<double>(point.GetX() - m_press.GetX());
    const double dy = static_cast<double>(point.GetY() - m_press.GetY());
    ChangeByOperator(DragBpm(m_press_bpm, dx, dy));
}

void CDisplayBeat::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    (void)handled;
    // The release does not say which button it was, so any release ends the drag.
    m_dragging = false;
}

void CDisplayBeat::OnMouseWheel(const CPoint& point, int delta, bool& handled) {
    (void)point;
    if (!GetEnabled()) {
        return;
    }
    handled = true;
    // Computed in a signed 64-bit type so that a result below zero does not wrap: 3 with a delta
    // of -5 gives -2, which is clamped to 1.
    const long long wanted = static_cast<long long>(m_bpm) + delta;
    const long long clamped = std::max<long long>(c_bpm_min, std::min<long long>(c_bpm_max, wanted));
    ChangeByOperator(static_cast<unsigned>(clamped));
}

void CDisplayBeat::OnTimer(float /*delta*/) {
    // The beat's dots follow the tempo mirror's notices, not the frames.
    TimerIdle();
}

void CDisplayBeat::OnVisible() {
    UpdateControls();
}

void CDisplayBeat::OnResize() {
    SizeParts();
    const int width = static_cast<int>(m_width);
    CDigit* first = m_digits[0];
    first->SetTopLeft(m_origin);
    for (unsigned i = 1; i < m_digits.size(); ++i) {
        CRect rect;
        rect.Init(m_digits[i - 1]->GetLeft() + static_cast<int>(m_digits[i - 1]->GetWidth()), first->GetTop(),
                  static_cast<int>(m_digits[i]->GetWidth()), static_cast<int>(m_digits[i]->GetHeight()));
        m_digits[i]->SetRect(rect);
    }
    const CDigit* third = m_digits[2];
    // The dots stand on the digits' bottom edge: at full size 4 + 22 - 8 = 18.
    const int dotTop =
        first->GetTop() + static_cast<int>(first->GetHeight()) - static_cast<int>(m_dots[0]->GetHeight());
    // At full size the digits start at 2, 20 and 38, so the first dot is at 38 + 18 + 2 = 58 and
    // the others follow every 9 pixels, at 67, 76 and 85.
    int left = third->GetLeft() + static_cast<int>(third->GetWidth()) + 2;
    for (CDot* dot : m_dots) {
        dot->SetTopLeft(CPoint(left, dotTop));
        left += static_cast<int>(dot->GetWidth()) + m_dot_gap;
    }
    m_manual->SetTopLeft(CPoint(width - static_cast<int>(m_manual->GetWidth()) - 3, m_origin.GetY()));
    m_midi_image->SetTopLeft(CPoint(width - static_cast<int>(m_midi_image->GetWidth()) - 1, m_origin.GetY()));
}
