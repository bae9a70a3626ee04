#pragma once

#include "proxy/PrxSelectionLocal.h"
#include "proxy/matrix/PrxPatternPage.h"

#include <cstdint>

class CProxyLantara;

// A GUI-only selection of pattern pages; the engine never sees it.
class CPrxSelectionPatternPage : public CPrxSelectionLocal<CPrxPatternPage> {
public:
    static constexpr uint32_t c_limit = 512;

    // The root is not used.
    explicit CPrxSelectionPatternPage(const CProxyLantara* root);

    // Selecting or stepping through all pages is not offered: the three
    // leave the selection and its observers alone.
    void All();
    void Next();
    void Previous();
};
