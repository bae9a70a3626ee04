#pragma once

#include <array>

// The long-press timers of a dashboard's buttons: a press starts its
// button's timer and each cycle counts down the timers of the held buttons.
// Nearly always none runs, and then the cycle passes the set by.
template <unsigned N> class CHoldTimers {
public:
    // Seconds from a press to its long press.
    static constexpr float c_hold = 1.0f;

    void Start(unsigned button) {
        if (button < N) {
            m_timers[button] = c_hold;
            m_running = true;
        }
    }
    // For every held button (`held(button)`) whose timer is above 0:
    // `step(button, timer)` counts the timer down and acts on its end. The
    // step may start timers.
    // Whether OnClock has a timer to count down.
    bool Running() const { return m_running; }
    template <class THeld, class TStep> void OnClock(const THeld& held, const TStep& step) {
        if (!m_running) {
            return;
        }
        m_running = false;
        for (unsigned b = 0; b < N; ++b) {
            if (held(b) && m_timers[b] > 0.0f) {
                step(b, m_timers[b]);
                // A timer of a button let go runs again only from a new press.
                m_running = m_running || m_timers[b] > 0.0f;
            }
        }
    }

private:
    std::array<float, N> m_timers{};
    // Some held button's timer may be above 0.
    bool m_running = false;
};
