#pragma once

#include "app/Arg.h"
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

protected:
    std::vector<CArg> m_values;
    std::string m_label;
    // No attribute yet.
    TAttribute m_attribute = atParked;
    bool m_active = false;
    bool m_enabled = false;
    bool m_wheel_ready = false;
};
