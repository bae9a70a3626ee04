#pragma once

#include "app/CmdItem.h"
#include "proxy/PrxSelection.h"
#include "proxy/action/PrxActionTask.h"

#include <vector>

class CProxyCue;
class CPrxActionManager;
class CPrxCueManager;

// The GUI-side mirror of the engine's selection of action tasks (recipient
// 157): tasks of show actions and of cues' actions, named by their action's
// path (as the action selection names it) and their own position. A reply
// naming no task turns its entry null. GUI thread only.
class CPrxSelectionActionTask : public CPrxSelection<CPrxActionTask> {
public:
    // The manager mirrors are the root's at this moment: the root makes
    // them first.
    explicit CPrxSelectionActionTask(CProxyCue* root);

    using CPrxSelection<CPrxActionTask>::Set;

    // Writes the task's path from `Index` on; false, and nothing named, for
    // a null task or one outside its action.
    static bool SetItem(const CPrxActionTask* task, CCmdItem& item);

    // As the template's, except that an empty vector on an empty selection
    // sends nothing.
    void Set(const std::vector<CPrxActionTask*>& tasks) override;

protected:
    bool Address(TCmdCommand command, const CPrxActionTask* task, CCmdItem& named) const override;
    CPrxActionTask* Resolve(const CCmdItem& reply) const override;
    // The action: its task list orders the task.
    CSubject* ListOf(const CPrxActionTask* task) const override { return task->GetAction(); }
    bool ForgetsUnresolved() const override { return true; }

private:
    CPrxActionManager* m_actions;
    CPrxCueManager* m_cues;
};
