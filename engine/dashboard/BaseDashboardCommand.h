#pragma once

#include "app/MirrorEntries.h"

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

    // The three flags of every key, asked key by key on code 0; requests
    // carry only the key. The engine part answers no active request, so the
    // active flags fill only when reported.
    static const CMirrorEntries<CBaseDashboardCommand>& MirrorTable() {
        using B = CBaseDashboardCommand;
        using C = TCmdCommand;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase, C::ccGetOn),
            MirrorEntrySet<&B::GetDown, &B::m_down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
            [] {
                SMirrorEntry<B> active = MirrorEntrySet<&B::GetActive, &B::m_active>(ncGridActiveBase, C::GetActive);
                active.read = nullptr;
                return active;
            }(),
        };
        static constexpr CMirrorEntries<B> c_table(c_entries, CMirrorEntries<B>::TRequests::Bare);
        return c_table;
    }

protected:
    // Never deleted through the base.
    ~CBaseDashboardCommand() = default;

    std::bitset<c_max_buttons> m_on;
    std::bitset<c_max_buttons> m_down;
    std::bitset<c_max_buttons> m_active;
};
