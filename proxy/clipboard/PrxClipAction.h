#pragma once

#include "engine/action/BaseAction.h"
#include "engine/common/BaseActionTrigger.h"
#include "proxy/clipboard/PrxClipActionTask.h"

#include <vector>

class CCmdMacro;
class CPrxAction;

// A copied action: touch-panel type, label, colour, its tasks in order and
// its trigger's type, flank, value and identifier; a plain value that keeps
// no pointer into the mirrors. Learn, activity and confirm stay false: a
// paste must not arm learning or a confirmation nobody asked for.
class CPrxClipAction : public CBaseAction {
public:
    // Touch-panel type 16, no label, the default colour, no tasks, trigger
    // type 0 with flank Down, no value and identifier Unsigned 0.
    CPrxClipAction() = default;
    // The look and label of any action, its trigger and its task snapshots;
    // the three flags are not taken.
    CPrxClipAction(const CBaseAction& action, const CBaseActionTrigger& trigger, std::vector<CPrxClipActionTask> tasks);

    // Refills the tasks in the mirror's order, then takes touch-panel type,
    // label, colour and the trigger's four values; nothing is sent.
    CPrxClipAction& operator=(const CPrxAction& action);

    const CBaseActionTrigger& GetTrigger() const { return m_trigger; }
    unsigned GetCount() const { return static_cast<unsigned>(m_tasks.size()); }
    // A copy; beyond the end a new task snapshot.
    CPrxClipActionTask GetItem(unsigned index) const {
        return index < m_tasks.size() ? m_tasks[index] : CPrxClipActionTask();
    }

    // Appends, for the show action at that path, which the caller has just
    // added: type, label, colour, trigger type, flank and value (the type
    // first, since a new type resets the value), then each task's add and
    // its settings; no undo items. The trigger's identifier is not sent.
    void SetCommands(CCmdMacro& macro, unsigned actionlist, unsigned action) const;
    // Appends, for the new cue's own action at that path, each task's add
    // and its settings; a cue's action keeps no look or trigger of its own.
    void SetCommandsCue(CCmdMacro& macro, unsigned cuelist, unsigned cue) const;

private:
    // The base keeps its value semantics to its heirs.
    struct STrigger : CBaseActionTrigger {};

    void TakeTrigger(const CBaseActionTrigger& trigger);
    // Each task's add on `item` and its settings to `task_recipient`, the
    // path extended by the task's place.
    void AddTasks(CCmdMacro& macro, CCmdItem item, TCmdRecepient task_recipient) const;

    std::vector<CPrxClipActionTask> m_tasks;
    STrigger m_trigger;
};
