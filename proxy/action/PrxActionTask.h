#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/action/BaseActionTask.h"
#include "proxy/action/PrxActionShared.h"

#include <cstddef>

class CCmdMacro;
class CPrxAction;

// The GUI-side mirror of one task of an action: its type, feature,
// function, parameters and identifier, read from the engine's replies, and
// the checks the task grid marks cells by. GUI thread only.
class CPrxActionTask final : public CSubject, public CBaseActionTask {
public:
    // Type 42, feature and function 0, parameters of no type and identifier
    // Unsigned 0 until the engine replies. `recipient` is 131 for a task of
    // a show action, 148 for one of a cue's action.
    explicit CPrxActionTask(CPrxAction* action = nullptr, TCmdRecepient recipient = TCmdRecepient::ActionTask);
    // Tells its observers 6, so that lists and selections let go.
    ~CPrxActionTask() override;
    CPrxActionTask(const CPrxActionTask&) = delete;
    CPrxActionTask& operator=(const CPrxActionTask&) = delete;
    // Storage kept per thread for the next task mirrors (CPrxMirrorSpares):
    // a show's mirror makes and deletes them by the ten thousand.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    CPrxAction* GetAction() const { return m_action; }
    TCmdRecepient GetRecipient() const { return m_recipient; }
    // The position in its action; -1 without one.
    int GetIndex() const;
    // Its recipient with its action's path and its own position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the action; nothing without one. A macro handed over by
    // reference is copied on the way, a moved one taken over.
    void Send(const CCmdMacro& macro) const;
    void Send(CCmdMacro&& macro) const;

    // A change report asks for what its code names (4 and 6 nothing); a
    // reply is converted to its field's type, stored and its code told when
    // it changed. A reply of the wrong kind for its row is counted and
    // stores nothing; anything else, a digest included, is counted as
    // unknown. In line, as the action's replies come task after task.
    void Receive(const CCmdItem& item) {
        if (item.GetCommand() == TCmdCommand::Notify) {
            TakeReport(item);
            return;
        }
        PrxActionTake(TMirrorRows{}, *this, item, m_counters);
    }
    const SMirrorCounters& GetCounters() const { return m_counters; }
    // Adds what the change report `report` asks for (4 and 6 nothing).
    void Ask(const CCmdItem& report, CCmdMacro& requests) const;
    // The requests a code of no row adds: what a new mirror asks for.
    static unsigned AskedForAll();
    // Adds those requests on the path of `where`, so that the action's
    // count reply asks for all its tasks at once.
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

    // Runs this one task with `value` (command 516); not recorded for undo.
    void Execute(float value) const;

    // Ask the engine for a new value, the mirrored one as undo; nothing when
    // the value is the mirrored one (a value of another type differs) or
    // without an action. The engine may set up the parameters a new feature
    // needs; the undo restores the feature alone.
    void SetIdentifier(const CArg& identifier);
    void SetParameter1(const CArg& parameter);
    void SetParameter2(const CArg& parameter);
    void SetFeature(TActionTaskFeature feature);
    void SetFunction(TActionTaskFunction function);
    // Appends the undo items that give a task re-added at this task's
    // position its settings: type (241, which the engine ignores: the
    // re-add carries it), identifier, feature, function and both
    // parameters.
    void AddUndos(CCmdMacro& macro) const;

    // Whether the identifier and the first parameter suit the type, feature
    // and function; the task grid marks the cells that do not.
    bool GetValidIdentifier() const;
    bool GetValidParameter1() const;

private:
    // One macro of `command` with `value` and its undo with `old`.
    void SendSet(TCmdCommand command, const CArg& value, const CArg& old) const;
    // Sends what the change report asks for; apart from the replies.
    void TakeReport(const CCmdItem& report);
    void TellWatched(unsigned code);

    CPrxAction* m_action;
    TCmdRecepient m_recipient;
    SMirrorCounters m_counters;
};
