#pragma once

#include "app/MirrorTable.h"

#include <string>

// The data a pattern page shares with its GUI mirror.
class CBasePatternPage {
public:
    // The most patterns a page holds.
    static constexpr unsigned c_max_items = 32;

    CBasePatternPage() = default;
    explicit CBasePatternPage(const std::string& label) : m_label(label) {}

    std::string GetLabel() const { return m_label; }

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for all of them. The count is the pattern
    // list's, which each end keeps its own way.
    static const CMirrorTable<CBasePatternPage>& MirrorTable() {
        using B = CBasePatternPage;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, TCmdCommand::GetLabel, TCmdCommand::SetLabel),
            {{ncList, TCmdCommand::GetCount, SMirrorRow::c_no_set, arUnsigned}},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    std::string m_label;
};
