/*
 * Names a task by its action's path plus its own position, leaning on the action selection for the
 * first part in both directions.
 */
#include "proxy/action/PrxSelectionActionTask.h"

#include "proxy/ProxyCue.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/cue/PrxCueManager.h"

CPrxSelectionActionTask::CPrxSelectionActionTask(CProxyCue* root)
    : CPrxSelection<CPrxActionTask>(root, TCmdRecepient::SelectionActionTask),
      m_actions(root != nullptr ? root->GetActionManager() : nullptr),
      m_cues(root != nullptr ? root->GetCueManager() : nullptr) {
    FollowList(m_actions);
    FollowList(m_cues);
}

bool CPrxSelectionActionTask::SetItem(const CPrxActionTask* task, CCmdItem& item) {
    const int position = task != nullptr ? task->GetIndex() : -1;
    // The position is tested first: a null task ends here before it is dereferenced, and nothing
    // is written for a task without a place.
    if (position < 0 || !CPrxSelectionAction::SetItem(task->GetAction(), item)) {
        return false;
    }
    // Task 5 of action 4 in list 2 becomes 0, 2, 4, 5.
    item.SetIndex(3, position);
    return true;
}

void CPrxSelectionActionTask::Set(const std::vector<CPrxActionTask*>& tasks) {
    // An empty vector on a filled selection still goes through, as it has entries to clear.
    if (tasks.empty() && GetCount() == 0) {
        return;
    }
    CPrxSelection<CPrxActionTask>::Set(tasks);
}

// The command plays no part: `Toggle` too carries the full path, unlike in the action selection.
bool CPrxSelectionActionTask::Address(TCmdCommand /*command*/, const CPrxActionTask* task, CCmdItem& named) const {
    return SetItem(task, named);
}

CPrxActionTask* CPrxSelectionActionTask::Resolve(const CCmdItem& reply) const {
    const CPrxAction* action = CPrxSelectionAction::Find(m_actions, m_cues, reply);
    const int position = reply.GetIndexSubSubSubSub();
    return action != nullptr && position >= 0 ? action->GetItem(static_cast<unsigned>(position)) : nullptr;
}
