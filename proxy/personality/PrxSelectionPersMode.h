#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CPrxPersMode;
class CPrxPersModel;

// A GUI-only selection of the mode picked in a model; the engine never sees it.
class CPrxSelectionPersMode : public CSelection<CPrxPersMode> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionPersMode();

    // No mode counts as a step: Next runs no mode, mode 0, 1, ... the last,
    // no mode again, and Previous the other way. A first mode that is not
    // the model's counts as position -1. Nothing for a null model. GUI thread
    // only.
    void Next(const CPrxPersModel* model);
    void Previous(const CPrxPersModel* model);

private:
    void Step(const CPrxPersModel* model, bool forward);
};
