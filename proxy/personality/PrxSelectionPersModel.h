#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CPrxPersManufacturer;
class CPrxPersModel;

// A GUI-only selection of the model picked in a manufacturer; the engine never sees it.
class CPrxSelectionPersModel : public CSelection<CPrxPersModel> {
public:
    static constexpr uint32_t c_limit = 512;

    CPrxSelectionPersModel();

    // The model after (before) the first selected one, wrapping at the ends;
    // from an empty selection, or one whose first model is not the
    // manufacturer's, the first (last). Nothing for a null manufacturer or
    // one without models. GUI thread only.
    void Next(const CPrxPersManufacturer* manufacturer);
    void Previous(const CPrxPersManufacturer* manufacturer);

private:
    void Step(const CPrxPersManufacturer* manufacturer, bool forward);
};
