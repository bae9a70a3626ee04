#pragma once

#include "app/MirrorTable.h"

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

    // What a change report asks for, in this order. The show path is no
    // field here: the engine part answers it from its options and the
    // mirror keeps its own copy.
    static const CMirrorTable<CBaseFileManager>& MirrorTable() {
        using B = CBaseFileManager;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncAll, C::ccGetPath, SMirrorRow::c_no_set, arString}},
            MirrorMember<&B::m_import_filter>(ncImportFilter, C::ccGetFilter, C::ccSetFilter),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }
    // The progress, which the engine part sends as it changes and no report
    // asks for.
    static const CMirrorTable<CBaseFileManager>& ReportedTable() {
        using B = CBaseFileManager;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_progress>(ncProgress, TCmdCommand::ccGetProgress),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

protected:
    // -1 while no load runs; the GUI shows its progress from 0 up.
    float m_progress = -1.0f;
    std::string m_import_filter = c_all_filter;
};
