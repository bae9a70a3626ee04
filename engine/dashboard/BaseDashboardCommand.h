#pragma once

#include <bitset>
#include <cstdint>

// The keys of the command keypad; the action system numbers its key
// triggers and features from these.
enum TDashCommandButton : int32_t {
    dcbKey0 = 0,
    dcbKey9 = 9,
    dcbBack = 10,
    dcbAll = 11,
    dcbMinus = 12,
    dcbPlus = 13,
    dcbThru = 14,
    dcbFull = 15,
    dcbAt = 16,
    dcbEnter = 17,
    dcbPeriod = 18,
};

// The keypad's key state shared by the engine part and its GUI mirror.
class CBaseDashboardCommand {
public:
    static constexpr int32_t c_max_buttons = 19;

    // False for keys outside 0 to 18.
    bool GetOn(TDashCommandButton key) const { return Valid(key) && m_on[static_cast<size_t>(key)]; }
    bool GetDown(TDashCommandButton key) const { return Valid(key) && m_down[static_cast<size_t>(key)]; }
    bool GetActive(TDashCommandButton key) const { return Valid(key) && m_active[static_cast<size_t>(key)]; }

    // Only the held flag here; the engine part and the mirror act on it.
    virtual void SetDown(TDashCommandButton key, bool down) {
        if (Valid(key)) {
            m_down[static_cast<size_t>(key)] = down;
        }
    }

    static bool Valid(TDashCommandButton key) { return key >= 0 && key < c_max_buttons; }

protected:
    // Never deleted through the base.
    ~CBaseDashboardCommand() = default;

    std::bitset<c_max_buttons> m_on;
    std::bitset<c_max_buttons> m_down;
    std::bitset<c_max_buttons> m_active;
};
