#pragma once

#include "app/Subject.h"

class CPrxAction;

// The GUI-side mirror of an action's task, a shell until the action mirrors
// are built out. GUI thread only.
class CPrxActionTask : public CSubject {
public:
    explicit CPrxActionTask(CPrxAction* action = nullptr) : m_action(action) {}
    // Tells its observers 6, so that lists and selections let go.
    ~CPrxActionTask() override;
    CPrxActionTask(const CPrxActionTask&) = delete;
    CPrxActionTask& operator=(const CPrxActionTask&) = delete;

    CPrxAction* GetAction() const { return m_action; }
    // Not mirrored in an action yet: -1.
    int GetIndex() const { return -1; }

private:
    CPrxAction* m_action;
};
