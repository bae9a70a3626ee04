#pragma once

#include "app/MirrorTable.h"
#include "engine/common/PatternType.h"

#include <cstdint>
#include <string>

// The data a pattern shares with its GUI mirror: its kind, the length of one
// cycle and its label.
class CBasePattern {
public:
    // The kind's name as the label, a cycle of 5 seconds.
    explicit CBasePattern(TPatternType type = patUnknown);

    TPatternType GetType() const { return m_type; }
    // Seconds of one cycle; set by the kind at creation, never stored.
    float GetDuration() const { return m_duration; }
    std::string GetLabel() const { return m_label; }

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for all of them. The count is the parameter
    // list's, which each end keeps its own way.
    static const CMirrorTable<CBasePattern>& MirrorTable() {
        using B = CBasePattern;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
            {{ncList, C::GetCount, SMirrorRow::c_no_set, arUnsigned}},
            MirrorMember<&B::m_type>(ncType, C::ccGetType),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

    // Above 31 the empty text.
    static std::string TypeToString(TPatternType type);
    // Ignores case and takes the older names too; 31 when nothing matches.
    static TPatternType StringToType(const std::string& text);

protected:
    TPatternType m_type;
    float m_duration = 5.0f;
    std::string m_label;
};
