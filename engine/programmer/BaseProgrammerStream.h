#pragma once

#include "app/MirrorTable.h"

// What a programmer stream shares with its GUI mirror, in the order a code
// 0 asks for them: its changes, a list each end keeps in its own way (a
// count of any number kind is taken, a fraction cut off), and its fixture
// or cell by label, which the engine reads from its fixture sub and the
// mirror resolves through the patch mirror.
class CBaseProgrammerStream {
public:
    static const CMirrorTable<CBaseProgrammerStream>& MirrorTable() {
        using B = CBaseProgrammerStream;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncList, C::GetCount, SMirrorRow::c_no_set, arUnsigned, SMirrorRow::TAccepts::AnyNumber}},
            MirrorOwnRow<B>(ncCell, C::GetFixture, SMirrorRow::c_no_set, arString),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }
};
