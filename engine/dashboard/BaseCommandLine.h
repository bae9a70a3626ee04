#pragma once

#include <cstdint>
#include <deque>
#include <string>

// The lines of the command line, shared by the engine part and its GUI
// mirror. Line 0 is the input line; older lines follow, newest first.
class CBaseCommandLine {
public:
    static constexpr uint32_t c_max_lines = 8;

    unsigned GetCount() const { return static_cast<unsigned>(m_lines.size()); }
    // Empty beyond the count.
    std::string GetItem(unsigned i) const { return i < m_lines.size() ? m_lines[i] : std::string(); }

protected:
    std::deque<std::string> m_lines;
};
