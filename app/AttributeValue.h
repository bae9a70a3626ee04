/*
 * Pairs an attribute with its argument and compares the two together; setting one leaves the other
 * as it was.
 */
#pragma once

#include "app/Arg.h"
#include "base/Attribute.h"

// A fixture attribute with its value.
class CAttributeValue {
public:
    CAttributeValue() = default;
    explicit CAttributeValue(TAttribute attribute) : m_attribute(attribute) {}

    TAttribute GetAttribute() const { return m_attribute; }
    void SetAttribute(TAttribute attribute) { m_attribute = attribute; }
    // Returns a copy, so a change to it reaches this object only through SetArgument.
    CArg GetArgument() const { return m_argument; }
    void SetArgument(const CArg& argument) { m_argument = argument; }

    bool operator==(const CAttributeValue& other) const {
        return m_attribute == other.m_attribute && m_argument == other.m_argument;
    }
    bool operator!=(const CAttributeValue& other) const { return !(*this == other); }

private:
    TAttribute m_attribute = atParked;
    CArg m_argument;
};
