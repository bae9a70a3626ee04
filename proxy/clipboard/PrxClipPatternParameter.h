#pragma once

#include "engine/matrix/BasePatternParameter.h"

class CCmdMacro;
class CPrxPatternParameter;

// A copied pattern parameter: its label and its value, of whatever type the
// pattern uses. A plain value that keeps no pointer into the mirrors.
class CPrxClipPatternParameter : public CBasePatternParameter {
public:
    CPrxClipPatternParameter() = default;
    // Label and value from the mirror; nothing is sent.
    CPrxClipPatternParameter& operator=(const CPrxPatternParameter& parameter);

    // Appends, for the parameter at (page, pattern, parameter), its label
    // and its value; no undo items.
    void SetCommands(CCmdMacro& macro, unsigned page, unsigned pattern, unsigned parameter) const;
};
