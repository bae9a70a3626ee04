#pragma once

#include "app/MirrorEntries.h"
#include "engine/cue/BasePlayback.h"

#include <bitset>
#include <cstdint>
#include <string>

// The two buttons of a dashboard bank; any other value is none.
enum TDashBankButton : uint32_t {
    dbbUp = 0,   // the next page
    dbbDown = 1, // the previous page
};

// What a dashboard bank shares with its GUI mirror: the two bank buttons
// (on and held) and the label of the playback bank shown. Nothing sets the on
// states; buttons beyond the second read as off.
class CBaseDashboardBank {
public:
    static constexpr unsigned c_buttons = 2;

    explicit CBaseDashboardBank(TPlaybackType type) : m_type(type) {}

    bool GetOn(TDashBankButton button) const { return button < c_buttons && m_on[button]; }
    bool GetDown(TDashBankButton button) const { return button < c_buttons && m_down[button]; }
    TPlaybackType GetType() const { return m_type; }
    std::string GetLabel() const { return m_label; }

    // Here only the held flag; the engine object adds the press.
    virtual void SetDown(TDashBankButton button, bool down) {
        if (button < c_buttons) {
            m_down[button] = down;
        }
    }
    // The index of the playback bank shown.
    virtual unsigned GetPage() const = 0;

    // The values the mirror keeps; a code 0 asks for the buttons' states.
    // The page lives in each end's own class: the engine answers it through
    // GetPage, the mirror stores it itself.
    static const CMirrorEntries<CBaseDashboardBank>& MirrorTable() {
        using B = CBaseDashboardBank;
        using C = TCmdCommand;
        using A = SMirrorEntry<B>::TAsked;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase, C::ccGetOn),
            MirrorEntrySet<&B::GetDown, &B::m_down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
            MirrorEntryMember<&B::m_label>(ncLabel, C::GetLabel, SMirrorRow::c_no_set, A::OnItsCode),
            {{ncPage, C::ccGetPage, SMirrorRow::c_no_set, arUnsigned},
             0,
             A::OnItsCode,
             [](const B& bank, unsigned /*number*/) { return CArg(bank.GetPage()); },
             nullptr},
        };
        static constexpr CMirrorEntries<B> c_table(c_entries);
        return c_table;
    }

protected:
    ~CBaseDashboardBank() = default;

    std::bitset<c_buttons> m_on;
    std::bitset<c_buttons> m_down;
    TPlaybackType m_type;
    std::string m_label;
};
