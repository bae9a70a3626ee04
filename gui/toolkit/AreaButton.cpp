/*
 * Runs a skinned push button whose pointer events change the state and whose timer handles
 * everything that depends on time. OnMouseDown and OnMouseUp set m_down, play the sound and run
 * the callbacks. While the button is down or hovered over, OnTimer counts towards the long press,
 * the repeats and the hover callback, and lets the timers go idle once neither holds. OnPaint
 * picks the face from m_on and m_down, looking skin images up when they are first needed.
 */
#include "gui/toolkit/AreaButton.h"

#include "app/App.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

// Skin images of any size variant are asked for at this size.
constexpr unsigned c_button_skin_size = 32;
// The label must fit the width less this when shrunk.
constexpr unsigned c_button_shrink_margin = 8;

// The auto-repeat's steps, fastest first: beyond the held time, the interval.
struct SButtonRepeatStep {
    float beyond;
    float interval;
};
// Must stay sorted from the longest time down, because the search stops at the first match: 5
// seconds held passes over 8 and 6 and takes 0.05.
constexpr std::array<SButtonRepeatStep, 4> c_button_repeat_steps = {
    {{8.0f, 0.002f}, {6.0f, 0.02f}, {4.0f, 0.05f}, {2.0f, 0.1f}}};
constexpr float c_button_repeat_slow = 0.5f;

} // namespace

CAreaButton::CAreaButton(CArea2* parent, const std::string& skinName, bool copyBackground)
    : CArea2(parent, copyBackground), m_skin_name(CToolkitHost::Get().AppendDeviceForButton(skinName)) {
    m_class_name = "CAreaButton";
    // The button takes its size from this face. When neither name is found, the size given by the
    // base class remains.
    if (!CToolkitPages::i_skin_man.Get(&m_image_off_up, m_skin_name + "_off_up", c_button_skin_size)) {
        CToolkitPages::i_skin_man.Get(&m_image_off_up, m_skin_name + "_up", c_button_skin_size);
    }
    if (m_image_off_up != nullptr) {
        SetWidthAndHeight(*m_image_off_up);
    }
}

CAreaButton::~CAreaButton() = default;

// upperCase matters only together with translate. Shrinking replaces the font but leaves
// m_font_size alone, so a later, shorter label starts from the full size again.
void CAreaButton::SetLabel(const std::string& text, bool translate, bool upperCase, bool shrink) {
    const std::string label = translate ? CApp::Translate(text, upperCase) : text;
    if (label != m_label) {
        m_label = label;
        Invalidate();
    }
    if (shrink) {
        unsigned size = m_font_size;
        // The test keeps the unsigned subtraction from wrapping on a button narrower than the
        // margin.
        const unsigned room = m_width > c_button_shrink_margin ? m_width - c_button_shrink_margin : 0;
        ShrinkTextByReducingFontSize(room, size, m_label);
        m_font = CToolkitHost::Get().Font(m_font_name, size, 0);
    }
}

void CAreaButton::SetOn(bool on) {
    if (on != m_on) {
        m_on = on;
        Invalidate();
    }
}

// Plays no sound and runs no callback itself, but the timer then counts the hold as it does for a
// pointer press.
void CAreaButton::SetDown(bool down) {
    if (down != m_down) {
        m_down = down;
        WakeTimers();
        OnResize();
        Invalidate();
    }
}

void CAreaButton::SetRepeatTime(float& accumulator, float& interval, float heldTime) {
    for (const SButtonRepeatStep& step : c_button_repeat_steps) {
        if (heldTime > step.beyond) {
            // Time gathered under a longer interval is dropped when the pace changes, so it cannot
            // be paid out as a run of quick repeats.
            if (interval != step.interval) {
                accumulator = 0.0f;
            }
            interval = step.interval;
            return;
        }
    }
    interval = c_button_repeat_slow;
}

void CAreaButton::SetIcon(const COrvelImage& icon) {
    if (icon != m_icon) {
        m_icon = icon;
        Invalidate();
    }
}

void CAreaButton::SetIconHeightRestriction(int height) {
    if (height != m_icon_height_restriction) {
        m_icon_height_restriction = height;
        Invalidate();
    }
}

// Goes through the pointer handler, so a press from code gets the same sound, toggling and
// callbacks, and is ignored when disabled or inert. It lasts until ClickUp.
void CAreaButton::ClickDown() {
    bool handled = false;
    OnMouseDown(CPoint(), mbLeft, handled);
}

void CAreaButton::ClickUp() {
    bool handled = false;
    OnMouseUp(CPoint(), handled);
}

// Chooses by the current m_down, so callers change the state first.
void CAreaButton::PlaySound() {
    CToolkitHost::Get().Play(m_down ? "hw_down" : "hw_up");
}

const COrvelImage* CAreaButton::GetStateImage() {
    // Each state's names in the order tried; the first found is kept.
    const auto lookUp = [this](const COrvelImage*& kept, std::initializer_list<const char*> suffixes) {
        for (const char* suffix : suffixes) {
            if (kept != nullptr) {
                break;
            }
            // kept refers to the member itself, so a found image serves later paints too, while a
            // missing one is looked for again.
            CToolkitPages::i_skin_man.Get(&kept, m_skin_name + suffix, c_button_skin_size);
        }
        return kept;
    };
    if (!m_on) {
        return m_down ? lookUp(m_image_off_down, {"_off_down", "_on_down", "_down"})
                      : lookUp(m_image_off_up, {"_off_up", "_up"});
    }
    return m_down ? lookUp(m_image_on_down, {"_on_down", "_down"}) : lookUp(m_image_on_up, {"_on_up", "_up"});
}

void CAreaButton::OnPaint(CTexture& target) {
    if (const COrvelImage* face = GetStateImage(); face != nullptr) {
        target.Blend(CPoint(), *face);
    }
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    if (!m_label.empty()) {
        // A label wider than its button is shrunk, then cut, rather than
        // sliced at the edge beside the next button's.
        RenderTextShrunk(target, m_label, m_colour_font, CPoint(width / 2, height / 2), m_width);
    }
    if (m_icon.GetWidth() != 0) {
        target.Blend(CPoint(width / 2 - m_icon.GetWidth() / 2, height / 2 - m_icon.GetHeight() / 2), m_icon);
    }
}

void CAreaButton::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    // An inert button leaves handled untouched, whereas a disabled one below claims the press.
    if (m_behaviour == c_inert) {
        return;
    }
    if (!m_enabled) {
        handled = true;
        return;
    }
    if (!m_down) {
        // A hold starts its ramp afresh: an accumulator carried over from a
        // long hold would fire a burst of repeats.
        m_held_time = 0.0f;
        m_repeat_accumulator = 0.0f;
        m_down = true;
        WakeTimers();
        OnResize();
        Invalidate();
        PlaySound();
    }
    // Flips on the press and not on the release, and before m_on_down runs, so the callback sees
    // the new state.
    if (m_behaviour == c_toggle) {
        m_on = !m_on;
        Invalidate();
    }
    if (m_on_down.Bound()) {
        m_mouse_button = button;
        m_on_down.Call(this);
    }
    handled = true;
}

// The state changes before the callbacks, and a click is reported before the up. A release after a
// long press gives only the up. The button must outlive its callbacks, as m_long_press is written
// after them.
void CAreaButton::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    if (m_down) {
        m_down = false;
        OnResize();
        Invalidate();
        PlaySound();
        if (!m_long_press) {
            m_on_click.Call(this);
        }
        m_on_up.Call(this);
    }
    m_long_press = false;
    handled = true;
}

void CAreaButton::OnMouseHoover(const CPoint& point) {
    (void)point;
    if (!m_hoover) {
        WakeTimers();
    }
    m_hoover = true;
}

void CAreaButton::OnMouseHooverStop() {
    m_on_hoover_stop.Call(this);
}

void CAreaButton::OnTimer(float delta) {
    if (m_down) {
        RepeatStep(delta);
    }
    // Also called without a hover, since that is when it resets the hover time before the timers
    // go idle.
    HooverStep(delta);
    // A press or a hover wakes the timers again.
    if (!m_down && !m_hoover) {
        TimerIdle();
    }
}

void CAreaButton::RepeatStep(float delta) {
    m_held_time += delta;
    if (m_held_time >= c_long_click_time && !m_long_press) {
        // Set also without a callback: a long press never clicks on release.
        m_long_press = true;
        m_on_click_long.Call(this);
    }
    // m_down is tested again because the long-press callback may have released the button.
    if (!m_repetition || m_held_time < c_long_click_time || !m_down) {
        return;
    }
    SetRepeatTime(m_repeat_accumulator, m_repeat_interval, m_held_time);
    m_repeat_accumulator += delta;
    // The rest is carried over to keep the average pace: 0.51 against an interval of 0.5 leaves
    // 0.01 for the next round.
    if (m_repeat_accumulator >= m_repeat_interval) {
        // At most one repeat per frame, however short the interval.
        m_repeat_accumulator -= m_repeat_interval;
        m_on_click.Call(this);
    }
}

// Time counts only during a hover and returns to 0 without one, so a new hover waits the full
// delay.
void CAreaButton::HooverStep(float delta) {
    if (!m_hoover) {
        m_hoover_time = 0.0f;
        return;
    }
    m_hoover_time += delta;
    if (m_hoover_time > m_hoover_delay) {
        m_on_hoover_start.Call(this);
    }
}
