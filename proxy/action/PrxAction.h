#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "base/Prefetch.h"
#include "engine/action/BaseAction.h"
#include "engine/common/BaseActionTrigger.h"
#include "proxy/action/PrxActionTask.h"

#include <cstddef>
#include <string>
#include <vector>

class CCmdMacro;
class CObserver;
class CPrxActionManager;
class CPrxActionlist;
class CPrxClipboard;
class CPrxCue;
template <class T> class CSubjectList;

// The GUI-side mirror of one action: its touch-panel look, label, flags,
// trigger and tasks, read from the engine's replies. A show action belongs
// to an actionlist mirror (recipients 130 and 131), a cue's action to its
// cue mirror (147 and 148, on the cue's path). GUI thread only.
class CPrxAction final : public CSubject, public CBaseAction {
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
    // Storage kept per thread for the next action mirrors
    // (CPrxMirrorSpares): a show's mirror makes and deletes them by the
    // thousand.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    CPrxActionlist* GetActionlist() const { return m_actionlist; }
    CPrxCue* GetCue() const { return m_cue; }
    // The manager of its actionlist; null for a cue's action or without one.
    CPrxActionManager* GetManager() const;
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
    // Through its actionlist or cue; nothing without one. A macro handed
    // over by reference is copied on the way, a moved one taken over.
    void Send(const CCmdMacro& macro) const;
    void Send(CCmdMacro&& macro) const;

    // Action and CueAction to the action itself, ActionTask and
    // CueActionTask to the task at `IndexSubSub`; anything else, or a task
    // past the end, is dropped. The action's replies of the wrong kind for their row are counted and
    // store nothing, and those no row stores are counted as unknown. In
    // line, as a show's replies come action after action.
    void Receive(const CCmdItem& item) {
        switch (item.GetRecepient()) {
        case TCmdRecepient::Action:
        case TCmdRecepient::CueAction:
            Process(item);
            return;
        case TCmdRecepient::ActionTask:
        case TCmdRecepient::CueActionTask:
            if (item.GetIndexSubSub() >= 0) {
                const auto index = static_cast<unsigned>(item.GetIndexSubSub());
                if (CPrxActionTask* task = GetItem(index)) {
                    // Replies come task after task: the next is fetched
                    // while this one takes its own.
                    if (const CPrxActionTask* next = GetItem(index + 1)) {
                        PrefetchRange(next, sizeof(CPrxActionTask));
                    }
                    task->Receive(item);
                }
            }
            return;
        default:
            return;
        }
    }
    const SMirrorCounters& GetCounters() const { return m_counters; }
    // Adds what the change report `report` asks for (4 and 6 nothing).
    void Ask(const CCmdItem& report, CCmdMacro& requests) const;
    // The requests a code of no row adds: what a new mirror asks for.
    static unsigned AskedForAll();
    // Adds those requests on the path of `where`, so that the actionlist's
    // count reply asks for all its actions at once.
    static void AskForAll(const CCmdItem& where, CCmdMacro& requests);
    // Notify, except that a mirror nobody watches only marks its digest
    // stale, and that a watched one has the manager send its deferred wave
    // first (CPrxActionManager::Tell).
    void Tell(unsigned code) {
        if (m_observers.empty()) {
            InvalidateDigest();
        } else {
            TellWatched(code);
        }
    }

    // Ask the engine for a new value, the mirrored one as undo; nothing
    // when the value is the mirrored one (a value of another type differs)
    // or without an owner.
    void SetLabel(const std::string& label);
    void SetColour(const CColour8& colour);
    void SetConfirm(bool confirm);
    void SetLearn(bool learn);
    void SetTriggerType(TActionTriggerType type);
    void SetTriggerFlank(TActionFlank flank);
    void SetTriggerValue(const CArg& value);
    // The flank of `trigger` alone; its type and value are not sent.
    void SetTrigger(const CBaseActionTrigger& trigger);
    // Runs the action with `value` (command 516); not recorded for undo.
    void Execute(float value) const;

    // Asks for a task of that type at `position`, undone by removing the
    // place it lands on (`position` inside the list, else the end). Nothing
    // while the action holds c_max_tasks mirrors: the engine refuses it,
    // and the undo would remove a task that was there.
    void Add(TActionTaskType type, int position);
    // Pastes the clipboard's task snapshots at `position` (past the end:
    // appended), each added and given its settings, undone by removing
    // `position` once per snapshot. Items of other kinds are skipped and
    // take no place; snapshots beyond c_max_tasks are left out.
    void Add(const CPrxClipboard* clipboard, unsigned position);
    // Removes the tasks, the highest position first, undone by re-adding
    // them from the lowest up with their settings; null mirrors and other
    // actions' tasks are skipped, each task counts once.
    void Remove(const std::vector<CPrxActionTask*>& tasks);
    // Removes every task, undone by re-adding each in order.
    void Clear();
    // Moves the task by `offset` places, undone by the move back; nothing
    // for a null task or another action's.
    void Move(const CPrxActionTask* task, int offset);
    // Appends the undo items that give a show action re-added at this
    // action's position its settings and tasks: colour, label, flank,
    // trigger type and value (the type resets the value), then each task
    // appended with its settings. The re-add carries the touch-panel type.
    void AddUndos(CCmdMacro& macro) const;

    // Every task of `action`, the observer attached once to each; a null
    // action or observer leaves the list empty.
    static void SubjectListBuild(const CPrxAction* action, CObserver* observer, CSubjectList<CPrxActionTask>* list);

private:
    // The trigger the base keeps by value; only stores.
    struct STrigger : CBaseActionTrigger {};

    const CBaseActionTrigger* MirroredTrigger() const override { return &m_trigger; }
    CBaseActionTrigger* MirroredTrigger() override { return &m_trigger; }

    void Process(const CCmdItem& item);
    // Sends what the change report asks for; apart from the replies.
    void TakeReport(const CCmdItem& report);
    void Resize(const CCmdItem& item);
    void TellWatched(unsigned code);
    TCmdRecepient GetTaskRecipient() const;
    bool HasOwner() const { return m_actionlist != nullptr || m_cue != nullptr; }
    // One macro of `command` with `value` and its undo with `old`.
    void SendSet(TCmdCommand command, const CArg& value, const CArg& old) const;
    // The action's own path with `command`, the task at `task` when it is
    // not negative.
    CCmdItem Where(TCmdCommand command, int task = -1) const;
    // Appends the re-add of the task at `position` and its settings.
    void AddRestore(CCmdMacro& macro, unsigned position) const;

    COwningList<CPrxActionTask> m_tasks;
    CPrxActionlist* m_actionlist = nullptr;
    CPrxCue* m_cue = nullptr;
    STrigger m_trigger;
    SMirrorCounters m_counters;
};
