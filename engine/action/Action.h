#pragma once

#include "engine/action/ActionTrigger.h"
#include "engine/action/BaseAction.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CActionTask;
class CActionlist;
class CArg;
class CCmdItem;
class CCue;
class CEngine;
class TiXmlElement;
class TiXmlNode;

// An action of the show, owned by its actionlist or by a cue. Until its
// tasks are built, a cue's action keeps its show-file element as read so
// that saving gives it back unchanged, and counts its executions.
class CAction : public CBaseAction {
public:
    explicit CAction(CActionlist* actionlist);
    CAction(CCue* cue, CEngine* engine);
    // Leaves the action selection; its tasks leave theirs.
    ~CAction();
    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;

    CActionlist* GetActionlist() const { return m_actionlist; }
    CCue* GetCue() const { return m_cue; }
    // The position in its actionlist; 0 for the action of a cue, -1 for
    // neither.
    int GetIndex() const;

    // Nothing at depth 5 or more.
    void Execute(const CArg& value, unsigned depth);

    // The changes a touch panel may read take the action manager's list
    // lock, so that a panel's request never sees them half done.
    void SetLabel(const std::string& label);
    void SetType(TActionTouchScreenType type);
    void SetColour(const CColour8& colour);
    void SetConfirm(bool confirm);
    const CActionTrigger& GetTrigger() const { return m_trigger; }
    void SetTrigger(const CActionTrigger& trigger);

    // Any thread: when `event` matches the trigger, keeps the value for the
    // engine thread's next OnClock.
    void QueEvent(const CActionTrigger& event, const CArg& value);
    // Values kept and not yet run.
    unsigned GetCountQueued() const;
    // Engine thread: runs every kept value, oldest first, at depth 0.
    void OnClock(float delta);
    unsigned GetExecuteCount() const { return m_executed; }
    // The tasks, one for each task of the element kept.
    unsigned GetCount() const { return static_cast<unsigned>(m_tasks.size()); }
    // Null beyond the count.
    CActionTask* GetItem(unsigned index) const;
    // -1 when the task is not one of this action.
    int IndexOf(const CActionTask* task) const;
    // Appends a new task.
    CActionTask* AddTask();
    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    void RefreshReferences() {}
    void Receive(const CCmdItem& item);
    // Fills the element with what was read.
    void Save(TiXmlElement* element) const;
    void Load(TiXmlNode* node, unsigned version);

private:
    std::unique_lock<std::mutex> LockLists() const;

    CActionlist* m_actionlist = nullptr;
    CCue* m_cue = nullptr;
    CEngine* m_engine = nullptr;
    std::unique_ptr<TiXmlElement> m_element;
    std::vector<std::unique_ptr<CActionTask>> m_tasks;
    unsigned m_executed = 0;
    bool m_modified = false;
    CActionTrigger m_trigger;
    // Guards the kept values only; the engine thread swaps them out and
    // runs them without it, so a task may touch the lists meanwhile.
    mutable std::mutex m_queue_lock;
    std::deque<CArg> m_queued;
    std::deque<CArg> m_running;
    // Spares the engine thread the lock while nothing is kept.
    std::atomic<bool> m_has_queued{false};
};
