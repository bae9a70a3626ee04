/*
 * Takes a library's prefix and notes from the first two lines of a text file that are not empty.
 * ReadLibraryText sets the members only when both were found, so a failed read leaves the old
 * values.
 */
#include "engine/personality/BaseGoboLibrary.h"

#include "base/Tvar.h"

#include <fstream>
#include <istream>

bool CBaseGoboLibrary::ReadText(std::istream& in, std::string& prefix, std::string& notes) {
    std::string lines[2];
    size_t found = 0;
    std::string line;
    char c = 0;
    while (found < 2 && in.get(c)) {
        if (c != '\n') {
            line += c;
        } else if (!line.empty()) {
            lines[found++].swap(line);
            line.clear();
        }
    }
    // The last line may end without a newline; what was gathered up to the end of the input then
    // counts.
    if (found < 2 && !line.empty()) {
        lines[found++].swap(line);
    }
    if (found < 2) {
        prefix.clear();
        notes.clear();
        return false;
    }
    FilterLastCompoundFromString(lines[0]);
    FilterLastCompoundFromString(lines[1]);
    prefix = std::move(lines[0]);
    notes = std::move(lines[1]);
    return true;
}

bool CBaseGoboLibrary::ReadLibraryText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string prefix;
    std::string notes;
    if (!ReadText(in, prefix, notes)) {
        return false;
    }
    m_prefix = std::move(prefix);
    m_notes = std::move(notes);
    return true;
}
