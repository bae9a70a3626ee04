/*
 * Fills and steps a selection that lives in the GUI alone, so changes apply here at once through
 * Clear, Add and Set instead of going out as items.
 */
#include "proxy/cue/PrxSelectionCueTarget.h"

#include "base/NotifyCode.h"
#include "proxy/PrxSelectionStep.h"
#include "proxy/cue/PrxCuelist.h"

CPrxSelectionCueTarget::CPrxSelectionCueTarget() : CPrxSelectionLocal<CPrxCueTarget>(c_limit) {}

void CPrxSelectionCueTarget::All(const CPrxCuelist* cuelist) {
    // A null cuelist leaves the selection as it was, while one without targets still empties it
    // and notifies.
    if (cuelist == nullptr) {
        return;
    }
    // Clear and Add run with true so that observers hear the one Notify after the loop, not one
    // for each target.
    Clear(true);
    for (unsigned i = 0; i < cuelist->GetCountTarget(); ++i) {
        Add(cuelist->GetItemTarget(i), true);
    }
    Notify(ncList);
}

void CPrxSelectionCueTarget::Next(const CPrxCuelist* cuelist) {
    Step(cuelist, true);
}

void CPrxSelectionCueTarget::Previous(const CPrxCuelist* cuelist) {
    Step(cuelist, false);
}

void CPrxSelectionCueTarget::Step(const CPrxCuelist* cuelist, bool forward) {
    if (cuelist == nullptr) {
        return;
    }
    const CPrxCueTarget* first = GetItem(0);
    // With 5 targets and -1 as the start, a forward step gives 0 and a backward step gives 4.
    const long at =
        PrxSelectionStep(first != nullptr ? cuelist->IndexOf(first) : -1, cuelist->GetCountTarget(), forward);
    if (at < 0) {
        return;
    }
    if (CPrxCueTarget* target = cuelist->GetItemTarget(static_cast<unsigned>(at))) {
        Set(target, false);
    }
}
