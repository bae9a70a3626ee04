#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CProxyLantara;
class CPrxPatternPage;

// A GUI-only selection of pattern pages; the engine never sees it.
class CPrxSelectionPatternPage : public CSelection<CPrxPatternPage> {
public:
    static constexpr uint32_t c_limit = 512;

    explicit CPrxSelectionPatternPage(const CProxyLantara* root);
};
