#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/action/BaseActionTask.h"

class CCmdMacro;
class CPrxAction;

// The GUI-side mirror of one task of an action: its type, feature,
// function, parameters and identifier, read from the engine's replies, and
// the checks the task grid marks cells by. GUI thread only.
class CPrxActionTask : public CSubject, public CBaseActionTask {
public:
    // Type 42, feature and function 0, parameters of no type and identifier
    // Unsigned 0 until the engine replies. `recipient` is 131 for a task of
    // a show action, 148 for one of a cue's action.
    explicit CPrxActionTask(CPrxAction* action = nullptr, TCmdRecepient recipient = TCmdRecepient::ActionTask);
    // Tells its observers 6, so that lists and selections let go.
    ~CPrxActionTask() override;
    CPrxActionTask(const CPrxActionTask&) = delete;
    CPrxActionTask& operator=(const CPrxActionTask&) = delete;

    CPrxAction* GetAction() const { return m_action; }
    TCmdRecepient GetRecipient() const { return m_recipient; }
    // The position in its action; -1 without one.
    int GetIndex() const;
    // Its recipient with its action's path and its own position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the action; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // A change report asks for what its code names (4 and 6 nothing); a
    // reply is converted to its field's type, stored and its code told when
    // it changed. Anything else, a digest included, is ignored.
    void Receive(const CCmdItem& item);

    // Runs this one task with `value` (command 516); not recorded for undo.
    void Execute(float value) const;

    // Whether the identifier and the first parameter suit the type, feature
    // and function; the task grid marks the cells that do not.
    bool GetValidIdentifier() const;
    bool GetValidParameter1() const;

private:
    friend struct SPrxActionTaskRows;

    CPrxAction* m_action;
    TCmdRecepient m_recipient;
};
