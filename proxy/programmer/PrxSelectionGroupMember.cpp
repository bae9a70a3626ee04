/*
 * Fills the selection from a group passed in at each call, or moves it to a neighbouring member;
 * no group is kept between calls.
 */
#include "proxy/programmer/PrxSelectionGroupMember.h"

#include "base/NotifyCode.h"
#include "proxy/PrxSelectionStep.h"
#include "proxy/programmer/PrxGroup.h"

CPrxSelectionGroupMember::CPrxSelectionGroupMember() : CPrxSelectionLocal<CPrxGroupMember>(c_limit) {}

void CPrxSelectionGroupMember::All(const CPrxGroup* group) {
    // Returning before Clear keeps the old selection when the group is null.
    if (group == nullptr) {
        return;
    }
    Clear(true);
    for (unsigned i = 0; i < group->GetCount(); ++i) {
        Add(group->GetItem(i), true);
    }
    Notify(ncList);
}

void CPrxSelectionGroupMember::Next(const CPrxGroup* group) {
    Step(group, true);
}

void CPrxSelectionGroupMember::Previous(const CPrxGroup* group) {
    Step(group, false);
}

void CPrxSelectionGroupMember::Step(const CPrxGroup* group, bool forward) {
    if (group == nullptr) {
        return;
    }
    const CPrxGroupMember* first = GetItem(0);
    // With three members and the one at position 0 selected first, a backward step wraps to 2.
    const long at = PrxSelectionStep(first != nullptr ? group->IndexOf(first) : -1, group->GetCount(), forward);
    if (at < 0) {
        return;
    }
    if (CPrxGroupMember* member = group->GetItem(static_cast<unsigned>(at))) {
        Set(member, false);
    }
}
