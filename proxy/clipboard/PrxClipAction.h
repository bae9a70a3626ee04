#pragma once

#include "engine/action/BaseAction.h"
#include "engine/action/BaseActionTrigger.h"
#include "proxy/clipboard/PrxClipActionTask.h"

#include <utility>
#include <vector>

class CCmdMacro;

// A copied show action: touch-panel type, label, colour, trigger type,
// flank and value, and its tasks in order; a plain value that keeps no
// pointer into the mirrors.
class CPrxClipAction : public CBaseAction {
public:
    // The settings of a new action without tasks.
    CPrxClipAction() = default;
    // The look and label of any action, its trigger and its task snapshots.
    CPrxClipAction(const CBaseAction& action, const CBaseActionTrigger& trigger, std::vector<CPrxClipActionTask> tasks)
        : CBaseAction(action), m_tasks(std::move(tasks)) {
        m_trigger.SetType(trigger.GetType());
        m_trigger.SetFlank(trigger.GetFlank());
        m_trigger.SetValue(trigger.ReadValue());
        m_trigger.SetIdentifier(trigger.GetIdentifier());
    }

    const CBaseActionTrigger& GetTrigger() const { return m_trigger; }
    unsigned GetCount() const { return static_cast<unsigned>(m_tasks.size()); }
    // Null beyond the end.
    const CPrxClipActionTask* GetItem(unsigned index) const {
        return index < m_tasks.size() ? &m_tasks[index] : nullptr;
    }

    // Appends, for the show action at that path, which the caller has just
    // added: type, label, colour, trigger type, flank and value (the type
    // first, since a new type resets the value), then each task's add and
    // its settings; no undo items.
    void SetCommands(CCmdMacro& macro, unsigned actionlist, unsigned action) const;

private:
    // The base keeps its value semantics to its heirs.
    struct STrigger : CBaseActionTrigger {};

    STrigger m_trigger;
    std::vector<CPrxClipActionTask> m_tasks;
};
