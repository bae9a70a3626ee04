#pragma once

#include "app/Arg.h"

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

protected:
    CArg m_value;
    std::string m_label;
};
