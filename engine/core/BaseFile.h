#pragma once

#include "base/Date.h"
#include "base/Time.h"

#include <cstdint>
#include <filesystem>
#include <string>

// What one entry of a listed folder shows: shared with the GUI's file mirror.
class CBaseFile {
public:
    CBaseFile() = default;

    // The last component of the path; empty when the path ends with a separator.
    std::string GetLabel() const;
    const std::filesystem::path& GetPath() const { return m_path; }
    CDate GetDate() const { return m_date; }
    CTime GetTime() const { return m_time; }
    // Display text: bytes below 1 kB, then whole kB, then whole MB.
    std::string GetSize() const;
    uint32_t GetSizeBytes() const { return m_size; }
    bool GetDirectory() const { return m_directory; }
    // The ".." entry that leads to the parent folder; its date and time are
    // never read, so they mean nothing.
    bool IsParentLink() const { return m_path.filename() == ".."; }
    bool GetValid() const { return m_valid; }
    bool GetReadOnly() const { return m_read_only; }

    static std::string SizeToString(uint32_t size);

protected:
    std::filesystem::path m_path;
    CDate m_date;
    CTime m_time;
    uint32_t m_size = 0;
    bool m_directory = false;
    bool m_valid = false;
    bool m_read_only = false;
};
