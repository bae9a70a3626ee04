#pragma once

#include <bitset>
#include <cstdint>
#include <string>

// What a playback grid shares with its GUI mirror: 72 buttons, each on,
// held, active and labelled. Button n stands for playback n mod 8 of bank
// n / 8. Nothing sets the on, active and label states; buttons beyond the
// last read as off and unlabelled. `TButton` is the grid's own numbering.
template <class TButton> class CBaseDashboardPlaybackGrid {
public:
    static constexpr unsigned c_buttons = 72;

    bool GetOn(TButton button) const { return button < c_buttons && m_on[button]; }
    bool GetDown(TButton button) const { return button < c_buttons && m_down[button]; }
    bool GetActive(TButton button) const { return button < c_buttons && m_active[button]; }
    std::string GetLabel(TButton button) const { return button < c_buttons ? m_labels[button] : std::string(); }

    // Here only the bits; the engine object adds the reports and the press.
    virtual void SetDown(TButton button, bool down) {
        if (button < c_buttons) {
            m_down[button] = down;
        }
    }
    virtual void SetOn(TButton button, bool on) {
        if (button < c_buttons) {
            m_on[button] = on;
        }
    }

protected:
    ~CBaseDashboardPlaybackGrid() = default;

    std::bitset<c_buttons> m_on;
    std::bitset<c_buttons> m_down;
    std::bitset<c_buttons> m_active;
    std::string m_labels[c_buttons];
};
