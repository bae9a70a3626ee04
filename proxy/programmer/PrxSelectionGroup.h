#pragma once

#include "app/CmdItem.h"
#include "proxy/PrxSelection.h"
#include "proxy/programmer/PrxGroup.h"

class CProxyCue;
class CPrxGroupManager;

// The GUI-side mirror of the engine's selection of groups (recipient 146),
// its entries the group mirrors of the group manager mirror, each named by
// its position there. GUI thread only.
class CPrxSelectionGroup : public CPrxSelection<CPrxGroup> {
public:
    // The manager mirror is the root's at this moment: the root makes it
    // first.
    explicit CPrxSelectionGroup(CProxyCue* root);

    CPrxGroupManager* GetGroupManager() const { return m_manager; }

    // Every group of the manager, in order.
    void All();
    // The group after (before) the first selected one, wrapping at the
    // ends; from an empty selection, or an unresolved first entry, group 0
    // (the last group). Nothing without a manager or without groups.
    void Next();
    void Previous();

protected:
    // A reply names the group by its position at level 1.
    CPrxGroup* ItemAt(unsigned index) const override;

private:
    void Step(bool forward);

    CPrxGroupManager* m_manager;
};
