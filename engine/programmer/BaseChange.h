#pragma once

#include "app/Arg.h"
#include "base/Attribute.h"

// One attribute change: the attribute, its plain value and, instead of the
// value, an optional palette. Shared by the cue, programmer and palette
// changes and their GUI mirrors, which write the fields directly; none of
// them is deleted through this base.
class CBaseChange {
public:
    explicit CBaseChange(TAttribute attribute);

    virtual TAttribute GetAttribute() const { return m_attribute; }
    virtual CArg GetArgument() const { return m_argument; }
    // -1 for a plain value.
    int GetPaletteIndex() const { return m_palette_index; }

    // The rotation-like attributes run from -1: for them the value's minimum
    // becomes -1. Setting the attribute or the value afterwards bypasses the
    // constructor's rule, so callers that do so call this again. A minimum
    // is never raised back.
    void ApplyArgumentMin();

protected:
    CBaseChange(const CBaseChange&) = default;
    CBaseChange& operator=(const CBaseChange&) = default;
    ~CBaseChange() = default;

    // The two numbers first: they share the eight bytes the value's
    // alignment would otherwise pad, in every change of a show.
    TAttribute m_attribute;
    int m_palette_index = -1;
    CArg m_argument;
};
