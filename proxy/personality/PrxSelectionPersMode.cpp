/*
 * Steps the picked mode through a cycle in which the empty selection is one of the stops. Leaving
 * either end of the model's modes clears the selection, and a step from empty enters at the end
 * that fits the direction.
 */
#include "proxy/personality/PrxSelectionPersMode.h"

#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"

CPrxSelectionPersMode::CPrxSelectionPersMode() : CSelection<CPrxPersMode>(c_limit) {}

void CPrxSelectionPersMode::Next(const CPrxPersModel* model) {
    Step(model, true);
}

void CPrxSelectionPersMode::Previous(const CPrxPersModel* model) {
    Step(model, false);
}

void CPrxSelectionPersMode::Step(const CPrxPersModel* model, bool forward) {
    if (model == nullptr) {
        return;
    }
    const long count = model->GetCountMode();
    const CPrxPersMode* first = GetItem(0);
    if (first == nullptr) {
        if (count > 0) {
            Set(model->GetItemMode(forward ? 0 : static_cast<unsigned>(count - 1)), false);
        }
        return;
    }
    const long at = model->IndexOf(first) + (forward ? 1 : -1);
    // With three modes, Next from mode 2 gives 3 and Previous from mode 0 gives -1; both end in
    // the empty selection.
    if (at < 0 || at >= count) {
        Clear(false);
        return;
    }
    Set(model->GetItemMode(static_cast<unsigned>(at)), false);
}
