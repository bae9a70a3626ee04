#pragma once

#include "app/EnginePart.h"
#include "base/OrvelImage.h"
#include "engine/action/ActionTarget.h"
#include "engine/action/BaseAction.h"
#include "engine/common/ActionTrigger.h"
#include "engine/cue/CueAction.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CActionManager;
class CActionTask;
class CActionlist;
class CArg;
class CCmdItem;
class CCmdMacro;
class CCue;
class CFixtureManager;
class CFixtureSub;
class CSelectionActionTask;
class TiXmlElement;
class TiXmlNode;
struct SActionContext;

// An action of the show, owned by its actionlist (recipient Action) or by a
// cue (CueAction): a trigger that says which event starts it and the tasks
// it runs. Engine thread, except QueEvent.
class CAction : public CEnginePart, public CBaseAction, public CActionTriggerOwner, public CCueAction {
public:
    // The first nesting depth that no longer runs.
    static constexpr unsigned c_stack_overflow = 5;
    static constexpr unsigned c_action_max_image_size = 16;
    static constexpr bool c_default_image_present = false;

    // Takes its list's source as trigger enforcer and that source's
    // default trigger.
    explicit CAction(CActionlist* actionlist);
    // A cue's action reaches the parts through the context, null outside an
    // engine.
    CAction(CCue* cue, const SActionContext* context);
    // Leaves the action selection; its tasks leave theirs.
    ~CAction() override;
    CAction(const CAction&) = delete;
    // The touch type, trigger, target, image switch, label, show-label
    // switch and colour, then a new task of each type of the other's, copied
    // from it; marks modified.
    CAction& operator=(const CAction& other);

    CActionlist* GetActionlist() const { return m_actionlist; }
    CCue* GetCue() const { return m_cue; }
    // The position in its actionlist; 0 for the action of a cue, -1 for
    // neither.
    int GetIndex() const;
    CActionManager* GetManager() const;

    // A report of its own kind with its list and position (or cuelist and
    // cue); nothing without either.
    void Notify(unsigned code);
    // Its trigger's changes are reported as its own.
    void OnTriggerChanged(unsigned code) override { Notify(code); }
    // The value with the same two index levels; nothing without either.
    void UpdateProxy(TCmdCommand command, const CArg& value) override;
    using CEnginePart::UpdateProxy;

    // Runs when the trigger matches; a timecode event runs once on reaching
    // the trigger and re-arms when time goes back before it.
    void OnEvent(const CActionTrigger& event, const CArg& value, unsigned depth);
    // Logs, lights and hands the value to every task at depth + 1; nothing
    // at c_stack_overflow or more.
    void Execute(const CArg& value, unsigned depth) final;
    // On: the pulse starts again and the list is lit.
    void SetActivity(bool on);
    void DecrementActivity(float delta);

    // Each notifies only on change. The changes a touch panel may read take
    // the action manager's list lock, so that a panel's request never sees
    // them half done.
    void SetLabel(const std::string& label);
    // Faders, axis and colour pickers take any edge; a "Dummy" is labelled so.
    void SetType(TActionTouchScreenType type);
    void SetColour(const CColour8& colour);
    void SetConfirm(bool confirm);
    void SetLearn(bool learn);
    void SetImagePresent(bool present);
    bool GetImagePresent() const { return m_image_present; }
    void SetShowLabel(bool show);
    bool GetShowLabel() const { return m_show_label; }
    // Larger than 16 pixels a side: shrunk to the image's proportion.
    void SetImage(const COrvelImage& image);
    const COrvelImage& GetImage() const { return m_image; }
    const CActionTrigger& GetTrigger() const { return m_trigger; }
    // Differing only in the identifier changes nothing; else notifies
    // ncTriggerType, ncValue and ncFlank unless silent.
    void SetTrigger(const CActionTrigger& trigger, bool silent = false);
    void SetTriggerType(TActionTriggerType type);
    void SetTriggerFlank(TActionFlank flank);

    // Touch-panel server thread, with the action manager's list lock held:
    // when `event` matches the trigger, keeps the value for the engine
    // thread's next OnClock. Only actions of a touch-panel list keep any.
    void QueEvent(const CActionTrigger& event, const CArg& value);
    // Values kept and not yet run.
    unsigned GetCountQueued() const;
    // Engine thread: runs every kept value, oldest first, at depth 0, then
    // the tasks' clock, then the activity countdown.
    void OnClock(float delta);

    // A walk over a list's actions (a mirror asking each for all it holds)
    // asks memory ahead for what answering an action reads, one stage per
    // action ahead, each stage reading only what the one before asked for:
    // the action itself, its task list and trigger value's block, its
    // tasks, their identifiers' blocks. Each is an object of its own in the
    // heap.
    enum TFetchStage : unsigned { fsAction, fsTaskList, fsTasks, fsTaskBlocks };
    static constexpr unsigned c_fetch_stages = fsTaskBlocks + 1;
    void Fetch(TFetchStage stage) const;

    unsigned GetCount() const final { return static_cast<unsigned>(m_tasks.size()); }
    // Null beyond the count.
    CActionTask* GetItem(unsigned index) const;
    // The first task of the type, or null.
    CActionTask* GetItem(TActionTaskType type) const;
    // -1 when the task is not one of this action.
    int IndexOf(const CActionTask* task) const;
    // A task of the type for this action, not added; null above 36.
    std::unique_ptr<CActionTask> Create(TActionTaskType type);
    // Before the task at `position`, else (-1 included) at the end; null at
    // c_max_tasks or for a type without a task. Quiet adds report nothing;
    // either way the task selection becomes the new task, unless the action
    // is not part of the show (a list without a manager).
    CActionTask* Add(TActionTaskType type, int position = -1, bool quiet = false);
    // Takes a task made elsewhere (tests); as Add otherwise.
    CActionTask* Add(std::unique_ptr<CActionTask> task, int position = -1, bool quiet = false);
    // A task not of this action changes nothing, nor does an action retired
    // (it keeps its tasks until it goes). The task is deleted once the tasks
    // running now are done (CRunScope).
    void Remove(const CActionTask* task);
    // Last to first, as Remove; nothing on an empty list.
    void Clear();
    // Let go by its list, or its list by the list's owner, or being deleted:
    // it runs no further.
    bool IsRetired() const;
    // By `offset` places, negative towards the front, those between
    // shifting one place; an offset that lands beyond either end, or 0,
    // changes nothing.
    void Move(const CActionTask* task, int offset);
    // Marks or unmarks the device an IpAddress identifier names.
    void SetUsedAsIdentifer(const CArg& identifier, bool used) const;
    // The two index levels of the reports; false without list or cue.
    bool Path(int& index, int& sub) const;
    // Also when only the target changed.
    bool GetModified() const final { return m_modified || m_target.GetModified(); }
    // False clears the trigger's and the target's mark too.
    void SetModified(bool modified) final;

    // Bound to the context's fixture manager and fixture selection.
    const CActionTarget& GetTarget() const { return m_target; }
    // Copies; notifies ncTarget and marks modified.
    void SetTarget(const CActionTarget& target);
    // Links bind again after a patch change; the manager is the target's own.
    void Refresh(const CFixtureManager* fixtures);
    // Links to the sub-fixture about to go keep only its label.
    void Release(const CFixtureSub* sub);
    // Each passes to every task in order.
    void RefreshReferences() final;
    void Dereference(const CActionlist* actionlist);
    void Dereference(const CAction* action);

    void Receive(const CCmdItem& item) final;
    void Save(TiXmlElement* element) final;
    void Load(TiXmlNode* node, unsigned version) final;
    // The cue's view of a cue's action is the action itself.
    CAction* AsAction() final { return this; }
    // The manager that made a cue's action keeps it until it goes, and is
    // told so; null when the manager goes first.
    void SetKeeper(CActionManager* keeper) {
        m_keeper = keeper;
        m_kept = true;
    }

private:
    // Keeps m_list_position.
    friend class CActionlist;

    const CBaseActionTrigger* MirroredTrigger() const override { return &m_trigger; }
    CBaseActionTrigger* MirroredTrigger() override { return &m_trigger; }
    std::unique_lock<std::mutex> LockLists() const;
    // The list lock for an action of a touch-panel list, whose trigger the
    // panel's thread matches too; else an empty lock.
    std::unique_lock<std::mutex> TouchPanelLock() const;
    void SetDefaultTrigger(TActionSource source);
    void Process(const CCmdItem& item);
    // Offers the working trigger as an event, as OnEvent does.
    void ExecuteFromGui(const CArg& value);
    void LogExecution() const;
    // Its list clocks it while idle only when it has tasks.
    void TasksChanged();
    // Deleted while still listed, so that it reports its own position.
    void DeleteTask(size_t index);
    // As DeleteTask while no task runs; else taken out, and deleted once the
    // tasks running now are done.
    void RetireTask(size_t index);
    // Logs the tasks after `task` that its deletion left unrun.
    void LogRetired(size_t task) const;
    // Tasks of actions outside the show leave the task selection alone.
    CSelectionActionTask* TaskSelection() const;

    CActionlist* m_actionlist = nullptr;
    // Where its list last placed it, so that every answer need not search
    // the list; written by the list under its lock.
    size_t m_list_position = 0;
    CCue* m_cue = nullptr;
    const SActionContext* m_context = nullptr;
    std::vector<std::unique_ptr<CActionTask>> m_tasks;
    CActionTrigger m_trigger;
    CActionTarget m_target;
    COrvelImage m_image;
    float m_activity_countdown = 0.0f;
    bool m_modified = false;
    bool m_show_label = true;
    bool m_image_present = c_default_image_present;
    // Set while a timecode event has reached the trigger.
    bool m_passed = false;
    // Set by its list as it lets it go, and as it is deleted.
    bool m_retired = false;
    CActionManager* m_keeper = nullptr;
    bool m_kept = false;
    // Guards the kept values only; the engine thread swaps them out and
    // runs them without it, so a task may touch the lists meanwhile.
    mutable std::mutex m_queue_lock;
    // Vectors, not deques: an action that never queues makes nothing, and
    // the remote and map builders make thousands.
    std::vector<CArg> m_queued;
    std::vector<CArg> m_running;
    // Spares the engine thread the lock while nothing is kept.
    std::atomic<bool> m_has_queued{false};
};
