#pragma once

#include "app/MirrorTable.h"

#include <string>

// What a palette shares with its GUI mirror: its label. The streams are
// each end's own list.
class CBasePalette {
public:
    // Streams a palette holds at most, at both ends.
    static constexpr int c_max_stream = 256;

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for all of them. The count is the stream
    // list's, which each end keeps its own way.
    static const CMirrorTable<CBasePalette>& MirrorTable() {
        using B = CBasePalette;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
            {{ncList, C::GetCount, SMirrorRow::c_no_set, arUnsigned}},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBasePalette() = default;
    explicit CBasePalette(const std::string& label) : m_label(label) {}
    ~CBasePalette() = default;

    std::string m_label;
};
