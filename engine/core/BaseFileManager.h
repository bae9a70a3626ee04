#pragma once

#include <string>

// What the GUI's file-manager mirror shares: the progress of a visible load
// and the sections an import reads.
class CBaseFileManager {
public:
    // Every section letter: universes, fixtures, cuelists, actions, matrix,
    // patterns, palettes, playbacks, groups.
    static const char* const c_all_filter;

    CBaseFileManager() = default;

    float GetProgress() const { return m_progress; }
    const std::string& GetImportFilter() const { return m_import_filter; }

protected:
    // -1 while no load runs; the GUI shows its progress from 0 up.
    float m_progress = -1.0f;
    std::string m_import_filter = c_all_filter;
};
