#pragma once

#include "proxy/PrxSelectionLocal.h"
#include "proxy/matrix/PrxPattern.h"

#include <cstdint>

class CPrxPatternPage;

// A GUI-only selection of patterns; the engine never sees it.
class CPrxSelectionPattern : public CPrxSelectionLocal<CPrxPattern> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionPattern();

    // Every pattern mirror of the page in page order, as far as the limit
    // allows; nothing without a page.
    void All(const CPrxPatternPage* page);
    // Stepping through a page is not offered: both leave the selection and
    // its observers alone.
    void Next(const CPrxPatternPage* page);
    void Previous(const CPrxPatternPage* page);
};
