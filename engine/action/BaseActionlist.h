#pragma once

#include <string>

// The data an actionlist shares with its GUI mirror.
class CBaseActionlist {
public:
    std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }

private:
    std::string m_label;
};
