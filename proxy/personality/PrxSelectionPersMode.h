#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CPrxPersMode;

// A GUI-only selection of the mode picked in a model; the engine never sees it.
class CPrxSelectionPersMode : public CSelection<CPrxPersMode> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionPersMode();
};
