#pragma once

#include "app/MirrorTable.h"

#include <algorithm>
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

    // The count of lines, asked on codes 0 and 3; the engine pushes each
    // line's text (15) and every new line (46) unasked.
    static const CMirrorTable<CBaseCommandLine>& MirrorTable() {
        static constexpr SMirrorField<CBaseCommandLine> c_fields[] = {
            {{ncList, TCmdCommand::GetCount, SMirrorRow::c_no_set, arUnsigned},
             [](const CBaseCommandLine& lines) { return CArg(lines.GetCount()); },
             &CBaseCommandLine::StoreCount},
        };
        static constexpr CMirrorTable<CBaseCommandLine> c_table(c_fields);
        return c_table;
    }

protected:
    // Drops the oldest lines or pads empty ones at the old end. A count
    // that reads negative means none; the engine never holds more than the
    // history keeps, so a larger count is held to that.
    static bool StoreCount(CBaseCommandLine& lines, const CArg& count) {
        const int32_t reading = static_cast<int32_t>(count.GetUnsigned());
        const size_t wanted = reading < 0 ? 0 : std::min<size_t>(static_cast<size_t>(reading), c_max_lines);
        if (wanted == lines.m_lines.size()) {
            return false;
        }
        lines.m_lines.resize(wanted);
        return true;
    }

    std::deque<std::string> m_lines;
};
