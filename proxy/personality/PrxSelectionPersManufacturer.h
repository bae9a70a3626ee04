#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CPrxPersManager;
class CPrxPersManufacturer;

// A GUI-only selection of the manufacturer picked in the fixture-type library; the engine never sees it.
class CPrxSelectionPersManufacturer : public CSelection<CPrxPersManufacturer> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionPersManufacturer();

    // The manufacturer after (before) the first selected one, wrapping at
    // the ends; from an empty selection, or one whose first entry is not the
    // library's, the first (last). The builder applications neither wrap nor
    // cross between user and factory manufacturers, and do nothing from an
    // empty selection; a first entry not the library's counts as position -1. Nothing for a null library. GUI thread
    // only.
    void Next(const CPrxPersManager* manager);
    void Previous(const CPrxPersManager* manager);

private:
    void Step(const CPrxPersManager* manager, bool forward);
    void StepWithinPart(const CPrxPersManager* manager, bool forward);
};
