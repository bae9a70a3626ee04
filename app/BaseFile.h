#pragma once

#include "app/MirrorTable.h"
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

    // The values the mirror keeps, in the order it asks for them. The path
    // travels as its text; the folder and valid flags are told as 0.
    static const CMirrorTable<CBaseFile>& MirrorTable() {
        using B = CBaseFile;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncLabel, C::GetLabel, SMirrorRow::c_no_set, arString},
             [](const B& file) { return CArg(file.m_path.string()); },
             [](B& file, const CArg& value) {
                 return MirrorStoreChanged(file.m_path, std::filesystem::path(value.GetString()));
             }},
            MirrorMember<&B::m_date>(ncDate, C::ccGetDate),
            MirrorMember<&B::m_time>(ncTime, C::ccGetTime),
            MirrorMember<&B::m_size>(ncSize, C::ccGetSize),
            MirrorMember<&B::m_directory>(ncAll, C::ccGetDirectory),
            MirrorMember<&B::m_valid>(ncAll, C::ccGetValid),
            MirrorMember<&B::m_read_only>(ncReadOnly, C::ccGetReadOnly),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

protected:
    std::filesystem::path m_path;
    CDate m_date;
    CTime m_time;
    uint32_t m_size = 0;
    bool m_directory = false;
    bool m_valid = false;
    bool m_read_only = false;
};
