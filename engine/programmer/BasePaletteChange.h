#pragma once

#include "app/MirrorTable.h"
#include "engine/programmer/BaseChange.h"

// What a palette change shares with its GUI mirror beyond any change, in
// the order a code 0 asks for them; a code no row names asks for both. The
// engine answers both from the rows; the mirror keeps the attribute with
// the stream's lists in step and the value of any kind as it comes, by code
// of its own. None of them is deleted through this base.
class CBasePaletteChange : public CBaseChange {
public:
    static const CMirrorTable<CBasePaletteChange>& MirrorTable() {
        using B = CBasePaletteChange;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncAttributeBase, C::GetAttribute, SMirrorRow::c_no_set, arUnsigned},
             [](const B& state) { return CArg(static_cast<unsigned>(state.m_attribute)); }},
            {{ncArgument, C::GetArgument, C::ccSetArgument, arUnknown, SMirrorRow::TAccepts::AnyKind},
             [](const B& state) { return state.m_argument; }},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    explicit CBasePaletteChange(TAttribute attribute) : CBaseChange(attribute) {}
    CBasePaletteChange(const CBasePaletteChange&) = default;
    CBasePaletteChange& operator=(const CBasePaletteChange&) = default;
    ~CBasePaletteChange() = default;
};
