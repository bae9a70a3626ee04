/*
 * Moves the picked manufacturer one place along the library's list. Both public moves run through
 * one step, which splits by application: the builders take a bounded step that stays among entries
 * with the same user flag, while the others leave the position to PrxSelectionStep. Either way the
 * step starts from the first selected entry and replaces the selection with its target.
 */
#include "proxy/personality/PrxSelectionPersManufacturer.h"

#include "app/App.h"
#include "proxy/PrxSelectionStep.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

CPrxSelectionPersManufacturer::CPrxSelectionPersManufacturer() : CSelection<CPrxPersManufacturer>(c_limit) {}

void CPrxSelectionPersManufacturer::Next(const CPrxPersManager* manager) {
    Step(manager, true);
}

void CPrxSelectionPersManufacturer::Previous(const CPrxPersManager* manager) {
    Step(manager, false);
}

void CPrxSelectionPersManufacturer::Step(const CPrxPersManager* manager, bool forward) {
    if (manager == nullptr) {
        return;
    }
    if (CApp::i_application == apMBuilder || CApp::i_application == apKBuilder) {
        StepWithinPart(manager, forward);
        return;
    }
    const CPrxPersManufacturer* first = GetItem(0);
    const long at = PrxSelectionStep(first != nullptr ? manager->IndexOf(first) : -1, manager->GetCount(), forward);
    if (at < 0) {
        return;
    }
    if (CPrxPersManufacturer* manufacturer = manager->GetItem(static_cast<unsigned>(at))) {
        Set(manufacturer, false);
    }
}

void CPrxSelectionPersManufacturer::StepWithinPart(const CPrxPersManager* manager, bool forward) {
    const CPrxPersManufacturer* first = GetItem(0);
    if (first == nullptr) {
        return;
    }
    // From an entry the library does not hold, forward gives 0 and backward -2, which the test
    // below keeps out of the unsigned cast.
    const long at = manager->IndexOf(first) + (forward ? 1 : -1);
    CPrxPersManufacturer* next = at >= 0 ? manager->GetItem(static_cast<unsigned>(at)) : nullptr;
    if (next != nullptr && next->GetUser() == first->GetUser()) {
        Set(next, false);
    }
}
