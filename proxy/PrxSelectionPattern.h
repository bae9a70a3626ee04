#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CPrxPattern;

// A GUI-only selection of patterns; the engine never sees it.
class CPrxSelectionPattern : public CSelection<CPrxPattern> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionPattern();
};
