#pragma once

#include "app/Arg.h"
#include "app/MirrorEntries.h"
#include "base/Attribute.h"

#include <string>
#include <vector>

// What one attribute wheel of the programmer dashboard shares with its GUI
// mirror: the attribute it sets, the wheel's value per selected fixture, its
// label and whether the attribute is in the programmer (active), supported by
// the selection (enabled) and in the visible window of wheels (ready).
class CBaseDashboardProgWheel {
public:
    const std::vector<CArg>& GetValues() const { return m_values; }
    unsigned GetCount() const { return static_cast<unsigned>(m_values.size()); }
    // An empty argument beyond the list.
    CArg GetItem(unsigned index) const { return index < m_values.size() ? m_values[index] : CArg(); }
    const std::string& GetLabel() const { return m_label; }
    TAttribute GetAttribute() const { return m_attribute; }
    bool GetActive() const { return m_active; }
    bool GetEnabled() const { return m_enabled; }
    bool GetWheelReady() const { return m_wheel_ready; }

    // The properties the mirror keeps, asked in this order. The values are
    // numbered by sub-index and follow their count, and the two ends keep
    // the fixture type in types of their own: each end handles those.
    static const CMirrorEntries<CBaseDashboardProgWheel>& MirrorTable() {
        using B = CBaseDashboardProgWheel;
        using C = TCmdCommand;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntryMember<&B::m_label>(ncLabel, C::GetLabel),
            MirrorEntryMember<&B::m_attribute>(ncAttributeBase, C::GetAttribute),
            MirrorEntryMember<&B::m_active>(ncGridActiveBase, C::GetActive),
            MirrorEntryMember<&B::m_enabled>(ncEnabled, C::ccGetEnabled),
            MirrorEntryMember<&B::m_wheel_ready>(ncWheelReady, C::ccGetWheelReady),
            {{ncPersonality, C::ccGetPersonality, SMirrorRow::c_no_set, arString}},
        };
        static constexpr CMirrorEntries<B> c_table(c_entries);
        return c_table;
    }

protected:
    std::vector<CArg> m_values;
    std::string m_label;
    // No attribute yet.
    TAttribute m_attribute = atParked;
    bool m_active = false;
    bool m_enabled = false;
    bool m_wheel_ready = false;
};
