/*
 * Moves the picked model to a neighbour in its manufacturer's list, starting from the first
 * selected one. PrxSelectionStep works out the position from the current index, the count and the
 * direction.
 */
#include "proxy/personality/PrxSelectionPersModel.h"

#include "proxy/PrxSelectionStep.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"

CPrxSelectionPersModel::CPrxSelectionPersModel() : CSelection<CPrxPersModel>(c_limit) {}

void CPrxSelectionPersModel::Next(const CPrxPersManufacturer* manufacturer) {
    Step(manufacturer, true);
}

void CPrxSelectionPersModel::Previous(const CPrxPersManufacturer* manufacturer) {
    Step(manufacturer, false);
}

void CPrxSelectionPersModel::Step(const CPrxPersManufacturer* manufacturer, bool forward) {
    if (manufacturer == nullptr) {
        return;
    }
    const CPrxPersModel* first = GetItem(0);
    const long at =
        PrxSelectionStep(first != nullptr ? manufacturer->IndexOf(first) : -1, manufacturer->GetCount(), forward);
    // Negative means there is no model to step to; the selection then stays as it is.
    if (at < 0) {
        return;
    }
    if (CPrxPersModel* model = manufacturer->GetItem(static_cast<unsigned>(at))) {
        Set(model, false);
    }
}
