#pragma once

#include "app/MirrorEntries.h"

#include <bitset>
#include <cstdint>

// The selection dashboard's buttons: step back and forth through the patch,
// select all, select none, and two without a function.
enum TDashSelectionButton : uint32_t {
    dsbPrevious = 0,
    dsbNext = 1,
    dsbAll = 2,
    dsbNone = 3,
};

// What the selection dashboard shares with its GUI mirror: per button whether
// it is lit (on) and held (down). Buttons beyond the last read as off.
class CBaseDashboardSelection {
public:
    static constexpr unsigned c_buttons = 6;

    bool GetOn(TDashSelectionButton button) const { return button < c_buttons && m_on[button]; }
    bool GetDown(TDashSelectionButton button) const { return button < c_buttons && m_down[button]; }

    // Here only the held flag; the engine object and the mirror add the press.
    virtual void SetDown(TDashSelectionButton button, bool down) {
        if (button < c_buttons) {
            m_down[button] = down;
        }
    }

    // The values the mirror keeps. Having no levels, codes from 900 up still
    // name held states.
    static const CMirrorEntries<CBaseDashboardSelection>& MirrorTable() {
        using B = CBaseDashboardSelection;
        using C = TCmdCommand;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase, C::ccGetOn),
            MirrorEntrySet<&B::GetDown, &B::m_down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
        };
        static constexpr CMirrorEntries<B> c_table(c_entries);
        return c_table;
    }

protected:
    ~CBaseDashboardSelection() = default;

    std::bitset<c_buttons> m_on;
    std::bitset<c_buttons> m_down;
};
