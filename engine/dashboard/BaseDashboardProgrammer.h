#pragma once

#include "app/MirrorEntries.h"
#include "engine/programmer/ProgrammerButton.h"
#include "engine/programmer/ProgrammerPage.h"

#include <bitset>
#include <cstdint>
#include <string>

// What the programmer dashboard shares with its GUI mirror: per button its
// mode (on), whether it is held (down) and, for a page button, whether the
// programmer holds values of that page for the selection (active); and the
// page of wheels shown. Buttons beyond the last read as off.
class CBaseDashboardProgrammer {
public:
    static constexpr unsigned c_buttons = 20;

    bool GetOn(TDashProgButton button) const { return button < c_buttons && m_on[button]; }
    bool GetDown(TDashProgButton button) const { return button < c_buttons && m_down[button]; }
    bool GetActive(TDashProgButton button) const { return button < c_buttons && m_active[button]; }
    TProgrammerPage GetPage() const { return m_page; }

    // The page's name; empty beyond "None".
    static std::string ProgrammerPageToString(TProgrammerPage page);
    // Ignores case; any text that names no page of wheels, "None" included,
    // gives ppNone.
    static TProgrammerPage StringToProgrammerPage(const std::string& text);

    // Here only the held flag; the engine object and the mirror add the press.
    virtual void SetDown(TDashProgButton button, bool down) {
        if (button < c_buttons) {
            m_down[button] = down;
        }
    }

    // The values the mirror keeps, in the order a code 0 asks for them.
    static const CMirrorEntries<CBaseDashboardProgrammer>& MirrorTable() {
        using B = CBaseDashboardProgrammer;
        using C = TCmdCommand;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase, C::ccGetOn),
            MirrorEntrySet<&B::GetDown, &B::m_down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
            MirrorEntrySet<&B::GetActive, &B::m_active>(ncGridActiveBase, C::GetActive),
            MirrorEntryMember<&B::m_page>(ncPage, C::ccGetPage, C::ccSetPage),
        };
        static constexpr CMirrorEntries<B> c_table(c_entries);
        return c_table;
    }

protected:
    ~CBaseDashboardProgrammer() = default;

    std::bitset<c_buttons> m_on;
    std::bitset<c_buttons> m_down;
    std::bitset<c_buttons> m_active;
    TProgrammerPage m_page = ppBeam;
};
