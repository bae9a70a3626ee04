#pragma once

#include "app/CmdItem.h"
#include "proxy/PrxSelection.h"
#include "proxy/action/PrxAction.h"

class CProxyCue;
class CPrxActionManager;
class CPrxCueManager;

// The GUI-side mirror of the engine's selection of actions (recipient 156):
// show actions and cues' actions, found through the action manager and the
// cue manager mirrors. An action is named by its path (kind 0 with its
// list's and its own position, kind 1 with its cue's cuelist's and cue's
// positions), except in Toggle, which carries its position alone. A reply
// naming no action turns its entry null. GUI thread only.
class CPrxSelectionAction : public CPrxSelection<CPrxAction> {
public:
    // The manager mirrors are the root's at this moment: the root makes
    // them first.
    explicit CPrxSelectionAction(CProxyCue* root);

    // Writes the action's path from `Index` on; false, and nothing named,
    // for a null action or one outside its list or cue.
    static bool SetItem(const CPrxAction* action, CCmdItem& item);
    // The action a position reply names after its position (kind,
    // container, position); null when any step finds nothing.
    static CPrxAction* Find(const CPrxActionManager* actions, const CPrxCueManager* cues, const CCmdItem& reply);

protected:
    bool Address(TCmdCommand command, const CPrxAction* action, CCmdItem& named) const override;
    CPrxAction* Resolve(const CCmdItem& reply) const override;
    // The list or cuelist whose order the path names.
    CSubject* ListOf(const CPrxAction* action) const override;
    bool ForgetsUnresolved() const override { return true; }

private:
    CPrxActionManager* m_actions;
    CPrxCueManager* m_cues;
};
