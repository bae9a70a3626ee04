#pragma once

#include "app/Arg.h"
#include "base/Attribute.h"
#include "base/Time.h"

class CCmdMacro;
class CPrxCueChange;
class CPrxProgrammerChange;

// A copied change of a cue or programmer stream: the attribute and its
// value, its own times, and the palette it came from (-1 for a plain
// value). Plain values; the clipboard fills them when it copies.
class CPrxClipCueChange {
public:
    // No attribute (60), zero times, an empty value, palette -1.
    CPrxClipCueChange() = default;
    // A snapshot of the mirror as it stands: times, attribute, value and
    // palette.
    explicit CPrxClipCueChange(const CPrxCueChange& change);
    CPrxClipCueChange(TAttribute attribute, const CArg& argument, int palette_index = -1)
        : m_attribute(attribute), m_argument(argument), m_palette_index(palette_index) {}

    // The attribute and the value only; times and palette stay.
    CPrxClipCueChange& operator=(const CPrxProgrammerChange& change);

    void SetTimes(const CTime& delay, const CTime& fade_in, const CTime& fade_out) {
        m_delay = delay;
        m_fade_in = fade_in;
        m_fade_out = fade_out;
    }

    TAttribute GetAttribute() const { return m_attribute; }
    const CArg& GetArgument() const { return m_argument; }
    int GetPaletteIndex() const { return m_palette_index; }
    const CTime& GetDelay() const { return m_delay; }
    const CTime& GetFadeIn() const { return m_fade_in; }
    const CTime& GetFadeOut() const { return m_fade_out; }

    // The items that give the change at (cuelist, cue, stream, change) this
    // copy's delay, fade in, fade out and palette (as a float, -1.0 for a
    // plain value); no undo items. The stream's add carries the attribute
    // and the value before them.
    void SetCommands(CCmdMacro& macro, unsigned cuelist, unsigned cue, unsigned stream, unsigned change) const;

private:
    CTime m_delay;
    CTime m_fade_in;
    CTime m_fade_out;
    TAttribute m_attribute = atParked;
    CArg m_argument;
    int m_palette_index = -1;
};
