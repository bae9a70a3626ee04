#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/action/BaseAction.h"
#include "engine/action/BaseActionTrigger.h"
#include "proxy/action/PrxActionTask.h"

#include <cstddef>
#include <string>

class CCmdMacro;
class CObserver;
class CPrxActionlist;
class CPrxCue;
template <class T> class CSubjectList;

// The GUI-side mirror of one action: its touch-panel look, label, flags,
// trigger and tasks, read from the engine's replies. A show action belongs
// to an actionlist mirror (recipients 130 and 131), a cue's action to its
// cue mirror (147 and 148, on the cue's path). GUI thread only.
class CPrxAction : public CSubject, public CBaseAction {
public:
    // Touch-panel type 16, grey, trigger 0 with flank Down and no tasks
    // until the engine replies.
    explicit CPrxAction(CPrxActionlist* actionlist);
    explicit CPrxAction(CPrxCue* cue);
    // Without an owner: it sends nothing.
    explicit CPrxAction(std::nullptr_t) {}
    // Tasks go last first, then its observers are told 6.
    ~CPrxAction() override;
    CPrxAction(const CPrxAction&) = delete;
    CPrxAction& operator=(const CPrxAction&) = delete;

    CPrxActionlist* GetActionlist() const { return m_actionlist; }
    CPrxCue* GetCue() const { return m_cue; }
    // The position in its actionlist; a cue's action is 0; -1 without an
    // owner.
    int GetIndex() const;
    unsigned GetCount() const { return m_tasks.GetCount(); }
    CPrxActionTask* GetItem(unsigned index) const { return m_tasks.GetItem(index); }
    int IndexOf(const CPrxActionTask* task) const { return m_tasks.IndexOf(task); }

    const CBaseActionTrigger& GetTrigger() const { return m_trigger; }
    TActionTriggerType GetTriggerType() const { return m_trigger.GetType(); }
    CArg GetTriggerValue() const { return m_trigger.GetValue(); }
    // Whether the trigger's value suits its actionlist's source; a cue's
    // action is always valid.
    bool GetValidTrigger() const;

    // Its recipient (130 or 147) and its owner's path.
    void InitializeCommand(CCmdItem& item) const;
    // Through its actionlist or cue; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // 130 and 147 to the action itself, 131 and 148 to the task at
    // `IndexSubSub`; anything else, or a task past the end, is dropped.
    void Receive(const CCmdItem& item);

    // Asks for a relabel (command 16, the mirrored label as undo); nothing
    // when unchanged or without an owner.
    void SetLabel(const std::string& label);
    // Runs the action with `value` (command 516); not recorded for undo.
    void Execute(float value) const;

    // Every task of `action`, the observer attached once to each; a null
    // action or observer leaves the list empty.
    static void SubjectListBuild(const CPrxAction* action, CObserver* observer, CSubjectList<CPrxActionTask>* list);

private:
    friend struct SPrxActionRows;
    // The trigger the base keeps by value; only stores.
    struct STrigger : CBaseActionTrigger {};

    void Process(const CCmdItem& item);
    void Resize(const CCmdItem& item);
    TCmdRecepient GetTaskRecipient() const;

    COwningList<CPrxActionTask> m_tasks;
    CPrxActionlist* m_actionlist = nullptr;
    CPrxCue* m_cue = nullptr;
    STrigger m_trigger;
};
