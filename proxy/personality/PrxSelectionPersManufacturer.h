#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CPrxPersManufacturer;

// A GUI-only selection of the manufacturer picked in the fixture-type library; the engine never sees it.
class CPrxSelectionPersManufacturer : public CSelection<CPrxPersManufacturer> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionPersManufacturer();
};
