#pragma once

#include "base/Date.h"
#include "base/Version.h"
#include "engine/device/CoreTypes.h"

#include <cstdint>
#include <filesystem>
#include <string>

// What is known of one firmware file: where it lies, the device type it is
// for, its release date, its size and its version. Shared by the engine's
// descriptor record and the GUI's mirror of it, which fill the fields each
// from their own source; hence no setters.
class CBaseFirmware {
public:
    CBaseFirmware() = default;

    std::filesystem::path GetPath() const { return m_path; }
    // The file name with its extension; empty for an empty path and for one
    // that ends with a separator.
    std::string GetLabel() const;
    TCoreType GetCoreType() const { return m_core_type; }
    CDate GetDate() const { return m_date; }
    CVersion GetVersion() const { return m_version; }

    // Path order, component by component; versions and dates play no part.
    bool operator<(const CBaseFirmware& other) const;

protected:
    std::filesystem::path m_path;
    TCoreType m_core_type = dtNone;
    CDate m_date;
    uint32_t m_size = 0;
    CVersion m_version;
};
