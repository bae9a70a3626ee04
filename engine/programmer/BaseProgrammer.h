#pragma once

#include "app/MirrorTable.h"

// What the programmer shares with its GUI mirror: its streams, a list each
// end keeps in its own way, whose count any change report asks for. A count
// of any number kind is taken, a fraction cut off.
class CBaseProgrammer {
public:
    static const CMirrorTable<CBaseProgrammer>& MirrorTable() {
        using B = CBaseProgrammer;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncList, TCmdCommand::GetCount, SMirrorRow::c_no_set, arUnsigned, SMirrorRow::TAccepts::AnyNumber}},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }
};
