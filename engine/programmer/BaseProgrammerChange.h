#pragma once

#include "app/MirrorTable.h"
#include "engine/programmer/BaseChange.h"

// What a programmer change shares with its GUI mirror beyond any change,
// in the order a code 0 asks for them; a code no row names asks for both.
// The engine answers both from the rows, the value as a linked palette's
// when there is one; the mirror keeps the attribute with the stream's
// lists in step and the value of any kind as it comes, by code of its own.
// None of them is deleted through this base.
class CBaseProgrammerChange : public CBaseChange {
public:
    static const CMirrorTable<CBaseProgrammerChange>& MirrorTable() {
        using B = CBaseProgrammerChange;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncAttributeBase, C::GetAttribute, SMirrorRow::c_no_set, arUnsigned},
             [](const B& state) { return CArg(static_cast<unsigned>(state.GetAttribute())); }},
            {{ncArgument, C::GetValue, C::SetValue, arUnknown, SMirrorRow::TAccepts::AnyKind},
             [](const B& state) { return state.GetArgument(); }},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    explicit CBaseProgrammerChange(TAttribute attribute) : CBaseChange(attribute) {}
    CBaseProgrammerChange(const CBaseProgrammerChange&) = default;
    CBaseProgrammerChange& operator=(const CBaseProgrammerChange&) = default;
    ~CBaseProgrammerChange() = default;
};
