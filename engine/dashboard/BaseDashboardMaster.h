#pragma once

#include "app/MirrorEntries.h"

#include <cstdint>

// The one button of the grand master section; any other value is none.
enum TDashMasterButton : uint32_t { dmbBlackout = 0 };

// The one level of the grand master section; any other value is none.
enum TDashMasterLevel : uint32_t { dmlIntensity = 0 };

// What the grand master shares with its GUI mirror: blackout and the grand
// master level. Buttons and levels that do not exist read as off and 0.
class CBaseDashboardMaster {
public:
    bool GetOn(TDashMasterButton button) const { return button == dmbBlackout && m_on; }
    bool GetDown(TDashMasterButton button) const { return button == dmbBlackout && m_down; }
    float GetLevel(TDashMasterLevel level) const { return level == dmlIntensity ? m_level : 0.0f; }

    virtual void SetDown(TDashMasterButton button, bool down) {
        if (button == dmbBlackout) {
            m_down = down;
        }
    }

    // The values the mirror keeps; a code 0 asks for the button's states.
    static const CMirrorEntries<CBaseDashboardMaster>& MirrorTable() {
        using B = CBaseDashboardMaster;
        using C = TCmdCommand;
        using A = SMirrorEntry<B>::TAsked;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase, C::ccGetOn),
            MirrorEntrySet<&B::GetDown, &B::m_down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
            MirrorEntrySet<&B::GetLevel, &B::m_level>(ncMasterBase, C::GetLevel, C::SetLevel, A::OnItsCode),
        };
        static constexpr CMirrorEntries<B> c_table(c_entries);
        return c_table;
    }

protected:
    ~CBaseDashboardMaster() = default;

    bool m_on = false;
    bool m_down = false;
    float m_level = 1.0f;
};
