/*
 * Translates between action mirrors and the numbers that name them in items. `SetItem` writes
 * kind, container and position; `Find` reads them back one place further on, as a reply starts
 * with the entry's position in the selection. `Address` and `Resolve` plug the two into the
 * selection template.
 */
#include "proxy/action/PrxSelectionAction.h"

#include "proxy/ProxyCue.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"

namespace {

// Where an action's path starts: a show action's list, a cue's cuelist.
enum TPrxActionKind : int {
    pakActionlist = 0,
    pakCue = 1,
};

} // namespace

CPrxSelectionAction::CPrxSelectionAction(CProxyCue* root)
    : CPrxSelection<CPrxAction>(root, TCmdRecepient::SelectionAction),
      m_actions(root != nullptr ? root->GetActionManager() : nullptr),
      m_cues(root != nullptr ? root->GetCueManager() : nullptr) {
    FollowList(m_actions);
    FollowList(m_cues);
}

bool CPrxSelectionAction::SetItem(const CPrxAction* action, CCmdItem& item) {
    if (action == nullptr) {
        return false;
    }
    int kind = pakActionlist;
    int container = -1;
    int position = -1;
    // A cue's action is named by where the cue stands, not by a position of its own. A cue outside
    // any cuelist leaves `container` at -1 and is refused below.
    if (const CPrxCue* cue = action->GetCue()) {
        kind = pakCue;
        container = cue->GetCuelist() != nullptr ? cue->GetCuelist()->GetIndex() : -1;
        position = cue->GetIndex();
    } else if (const CPrxActionlist* actionlist = action->GetActionlist()) {
        container = actionlist->GetIndex();
        position = action->GetIndex();
    }
    // Checked before the first write, so that a refused action leaves `item` untouched.
    if (container < 0 || position < 0) {
        return false;
    }
    // Action 4 of list 2 is written as 0, 2, 4; the action of cue 7 in cuelist 1 as 1, 1, 7.
    item.SetIndex(0, kind);
    item.SetIndex(1, container);
    item.SetIndex(2, position);
    return true;
}

CPrxAction* CPrxSelectionAction::Find(const CPrxActionManager* actions, const CPrxCueManager* cues,
                                      const CCmdItem& reply) {
    const int kind = reply.GetIndexSub();
    const int container = reply.GetIndexSubSub();
    const int position = reply.GetIndexSubSubSub();
    // Negative numbers must go before the casts below, which would turn them into huge positions.
    if (container < 0 || position < 0) {
        return nullptr;
    }
    if (kind == pakActionlist && actions != nullptr) {
        const CPrxActionlist* actionlist = actions->GetItem(static_cast<unsigned>(container));
        return actionlist != nullptr ? actionlist->GetItem(static_cast<unsigned>(position)) : nullptr;
    }
    if (kind == pakCue && cues != nullptr) {
        const CPrxCuelist* cuelist = cues->GetItem(static_cast<unsigned>(container));
        const CPrxCue* cue = cuelist != nullptr ? cuelist->GetItemCue(static_cast<unsigned>(position)) : nullptr;
        return cue != nullptr ? cue->GetAction() : nullptr;
    }
    return nullptr;
}

bool CPrxSelectionAction::Address(TCmdCommand command, const CPrxAction* action, CCmdItem& named) const {
    if (command != TCmdCommand::Toggle) {
        return SetItem(action, named);
    }
    // `action` must not be null here; for the other commands `SetItem` turns null away.
    const int position = action->GetIndex();
    if (position < 0) {
        return false;
    }
    named.SetIndex(0, position);
    return true;
}

CPrxAction* CPrxSelectionAction::Resolve(const CCmdItem& reply) const {
    return Find(m_actions, m_cues, reply);
}

CSubject* CPrxSelectionAction::ListOf(const CPrxAction* action) const {
    // The cue is tested first, as in `SetItem`, so that the list returned is the one the path was
    // built from.
    if (const CPrxCue* cue = action->GetCue()) {
        return cue->GetCuelist();
    }
    return action->GetActionlist();
}
