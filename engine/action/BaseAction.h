#pragma once

#include <string>

// The data an action shares with its GUI mirror.
class CBaseAction {
public:
    std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }

private:
    std::string m_label;
};
