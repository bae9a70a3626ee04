#pragma once

#include "engine/action/BaseActionTask.h"

class CAction;
class CArg;
class CEngine;

// One task of an action; owned by the action.
class CActionTask : public CBaseActionTask {
public:
    CActionTask(CAction* action, CEngine* engine);
    // Leaves the task selection.
    virtual ~CActionTask();
    CActionTask(const CActionTask&) = delete;
    CActionTask& operator=(const CActionTask&) = delete;

    CAction* GetAction() const { return m_action; }
    // The position in its action, -1 without one.
    int GetIndex() const;

    // Its action ran with that value, at that nesting depth (the action's
    // own + 1); a task that starts actions passes the depth on.
    virtual void OnEvent(const CArg& value, unsigned depth);
    // Every engine cycle, after the action's queued values ran.
    virtual void OnClock(float delta);

private:
    CAction* m_action;
    CEngine* m_engine;
};
