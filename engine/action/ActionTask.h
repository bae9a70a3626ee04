#pragma once

#include "engine/action/BaseActionTask.h"

class CAction;
class CEngine;

// One task of an action; owned by the action.
class CActionTask : public CBaseActionTask {
public:
    CActionTask(CAction* action, CEngine* engine);
    // Leaves the task selection.
    ~CActionTask();
    CActionTask(const CActionTask&) = delete;
    CActionTask& operator=(const CActionTask&) = delete;

    CAction* GetAction() const { return m_action; }
    // The position in its action, -1 without one.
    int GetIndex() const;

private:
    CAction* m_action;
    CEngine* m_engine;
};
