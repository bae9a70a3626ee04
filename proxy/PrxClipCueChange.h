#pragma once

#include "app/Arg.h"
#include "base/Attribute.h"

class CPrxCueChange;

// A copied change of a cue stream: the attribute and its value, and the
// palette it came from (-1 for a plain value). Plain values; the clipboard
// fills them when it copies.
class CPrxClipCueChange {
public:
    // An empty item: no attribute (60), no value, no palette.
    CPrxClipCueChange() : m_attribute(atParked), m_palette_index(-1) {}
    // A snapshot of the mirror as it stands: attribute, value and palette.
    explicit CPrxClipCueChange(const CPrxCueChange& change);
    CPrxClipCueChange(TAttribute attribute, const CArg& argument, int palette_index = -1)
        : m_attribute(attribute), m_argument(argument), m_palette_index(palette_index) {}

    TAttribute GetAttribute() const { return m_attribute; }
    const CArg& GetArgument() const { return m_argument; }
    int GetPaletteIndex() const { return m_palette_index; }

private:
    TAttribute m_attribute;
    CArg m_argument;
    int m_palette_index;
};
