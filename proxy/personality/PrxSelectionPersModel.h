#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CPrxPersModel;

// A GUI-only selection of the model picked in a manufacturer; the engine never sees it.
class CPrxSelectionPersModel : public CSelection<CPrxPersModel> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionPersModel();
};
