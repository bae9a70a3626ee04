#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CPrxCueTarget;

// A GUI-only selection of the cue targets picked in a cuelist; the engine never sees it.
class CPrxSelectionCueTarget : public CSelection<CPrxCueTarget> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionCueTarget();
};
