#pragma once

#include "base/Version.h"

#include <filesystem>

// The "version.txt" of a data library's folder: which program version last
// filled its "Factory" copy.
class CVersionFile {
public:
    explicit CVersionFile(const std::filesystem::path& folder);

    // Records the running program's version; false when the file could not be written.
    bool Save() const;
    // Takes the file's text as a version; keeps the stored one when the file cannot be read.
    void Load();
    // True when the running program is newer than the recorded version.
    bool OutOfDate();

    const std::filesystem::path& GetPath() const { return m_path; }
    const CVersion& GetVersion() const { return m_version; }

private:
    std::filesystem::path m_path;
    CVersion m_version;
};
