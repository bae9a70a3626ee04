#pragma once

#include <string>

// The data a pattern page shares with its GUI mirror.
class CBasePatternPage {
public:
    // The most patterns a page holds.
    static constexpr unsigned c_max_items = 32;

    CBasePatternPage() = default;
    explicit CBasePatternPage(const std::string& label) : m_label(label) {}

    std::string GetLabel() const { return m_label; }

protected:
    std::string m_label;
};
