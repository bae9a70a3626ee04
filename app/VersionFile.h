#pragma once

#include "base/Version.h"

#include <filesystem>

// The "version.txt" of a data library's folder: which program version made
// the library's factory copy, so that a newer program copies it again.
class CVersionFile {
public:
    explicit CVersionFile(const std::filesystem::path& folder);

    // Writes the running program's version, replacing the file; a file that
    // cannot be written is skipped.
    void Save() const;
    // Takes the whole file as a version; an unreadable file leaves the stored
    // version as it was.
    void Load();
    // Loads, then tells whether the running program is newer than the copy.
    bool OutOfDate();

    const CVersion& GetVersion() const { return m_version; }

private:
    std::filesystem::path m_path;
    CVersion m_version;
};
