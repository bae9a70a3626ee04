#pragma once

#include "app/MirrorTable.h"

// What the pattern manager shares with its GUI mirror.
class CBasePatternManager {
public:
    // The pages the editing screens let the user create; the engine itself
    // takes any number, from commands and from files.
    static constexpr unsigned c_max_items = 32;

    // The values the mirror keeps; every code asks for the count, the page
    // list's, which each end keeps its own way.
    static const CMirrorTable<CBasePatternManager>& MirrorTable() {
        using B = CBasePatternManager;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncList, TCmdCommand::GetCount, SMirrorRow::c_no_set, arUnsigned}},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }
};
