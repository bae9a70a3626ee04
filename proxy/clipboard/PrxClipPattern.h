#pragma once

#include "engine/matrix/BasePattern.h"
#include "proxy/clipboard/PrxClipPatternParameter.h"

#include <vector>

class CCmdMacro;
class CPrxPattern;

// A copied pattern: kind, label and parameter values. The duration is
// neither copied nor pasted: a pasted pattern takes the one the engine gives
// its kind. A plain value that keeps no pointer into the mirrors.
class CPrxClipPattern : public CBasePattern {
public:
    // Kind 31 with its name as the label, no parameters.
    CPrxClipPattern() = default;
    // Kind, label and every parameter in order from the mirror; nothing is
    // sent.
    CPrxClipPattern& operator=(const CPrxPattern& pattern);

    unsigned GetCount() const { return static_cast<unsigned>(m_parameters.size()); }
    // A copy; an empty parameter at or beyond the count.
    CPrxClipPatternParameter GetItem(unsigned index) const;

    // Appends, for the pattern at (page, pattern), which the caller has just
    // created with this kind, its label, then each parameter's label and
    // value by position; no undo items.
    void SetCommands(CCmdMacro& macro, unsigned page, unsigned pattern) const;

private:
    std::vector<CPrxClipPatternParameter> m_parameters;
};
