#pragma once

#include "engine/matrix/BasePatternPage.h"
#include "proxy/clipboard/PrxClipPattern.h"

#include <vector>

class CCmdMacro;
class CPrxPatternPage;

// A copied pattern page: its label and its patterns in order. A plain value
// that keeps no pointer into the mirrors.
class CPrxClipPatternPage : public CBasePatternPage {
public:
    CPrxClipPatternPage() = default;
    // Label and every pattern in order from the mirror; nothing is sent.
    CPrxClipPatternPage& operator=(const CPrxPatternPage& page);

    unsigned GetCount() const { return static_cast<unsigned>(m_patterns.size()); }
    // A copy; an empty pattern at or beyond the count.
    CPrxClipPattern GetItem(unsigned index) const;

    // Appends, for the page at page, which the caller has just created
    // empty, its label, then per pattern an item that appends one of its
    // kind followed by that pattern's items; no undo items.
    void SetCommands(CCmdMacro& macro, unsigned page) const;

private:
    std::vector<CPrxClipPattern> m_patterns;
};
