#pragma once

#include "app/Arg.h"
#include "app/MirrorTable.h"

#include <string>

// The data a pattern parameter shares with its GUI mirror: a label, by which
// the kinds find it, and a typed value.
class CBasePatternParameter {
public:
    CBasePatternParameter() = default;
    CBasePatternParameter(const std::string& label, const CArg& value) : m_value(value), m_label(label) {}

    TArgumentType GetType() const { return m_value.GetType(); }
    CArg GetValue() const { return m_value; }
    // Without a copy, for the kinds that read a text or path every frame.
    const CArg& GetValueRef() const { return m_value; }
    std::string GetLabel() const { return m_label; }

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for both. The value comes in any kind, so the
    // mirror stores it by its own code; the engine takes no label.
    static const CMirrorTable<CBasePatternParameter>& MirrorTable() {
        using B = CBasePatternParameter;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel),
            {{ncValue, C::GetValue, C::SetValue, arUnknown}, [](const B& parameter) { return parameter.m_value; }},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CArg m_value;
    std::string m_label;
};
