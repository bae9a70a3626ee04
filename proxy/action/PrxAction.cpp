/*
 * Mirrors one action of an actionlist or of a cue: its own fields, its trigger and its list of
 * tasks. Change reports come in through Process and are answered with requests, and the replies to
 * those fill the fields or resize the task list. The setters and edit methods leave the mirror as
 * it is: they build a macro, mostly with its undo, and send it through the owner. Which owner is
 * set decides the address of each command, the route it takes and whether requests can be deferred
 * with a manager. Without an owner nothing is sent.
 */
#include "proxy/action/PrxAction.h"

#include "app/CmdMacro.h"
#include "proxy/SubjectList.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionShared.h"
#include "proxy/action/PrxActionlist.h"
#include "proxy/action/PrxMirrorSpares.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCue.h"

#include <algorithm>
#include <memory>
#include <utility>

// Storage comes from the spares kept for this class, and operator delete hands the block back to
// the same spares with the same size, so the two must stay a pair.
void* CPrxAction::operator new(size_t size) {
    return CPrxMirrorSpares::Of<CPrxAction>().Take(size);
}

void CPrxAction::operator delete(void* block, size_t size) {
    CPrxMirrorSpares::Of<CPrxAction>().Give(block, size);
}

CPrxAction::CPrxAction(CPrxActionlist* actionlist) : m_actionlist(actionlist) {}

CPrxAction::CPrxAction(CPrxCue* cue) : m_cue(cue) {}

CPrxAction::~CPrxAction() {
    // The tasks go while the action's other members are still alive, and before the observers hear
    // of the release.
    m_tasks.ClearReverse();
    if (!m_observers.empty()) {
        Notify(ncRelease);
    }
}

// The position is looked up in the list at each call rather than stored, so it stays right when
// the list changes. A cue's action is at 0, and one without an owner gives -1.
int CPrxAction::GetIndex() const {
    if (m_actionlist != nullptr) {
        return m_actionlist->IndexOf(this);
    }
    return m_cue != nullptr ? 0 : -1;
}

// The source of the actionlist sets the rule, so a cue's action, having no source, passes. For
// asGpi a channel must be 1 to 8 (0 and 9 fail) and a binary value at most 255, while other
// trigger types pass. For asOsc the text must start with a slash, and the test for empty comes
// first because front() needs a character.
bool CPrxAction::GetValidTrigger() const {
    if (m_actionlist == nullptr) {
        return true;
    }
    const CArg& value = m_trigger.ReadValue();
    switch (m_actionlist->GetSource()) {
    case asGpi:
        if (m_trigger.GetType() == attChannel) {
            return value.GetUnsigned() >= 1 && value.GetUnsigned() <= 8;
        }
        return m_trigger.GetType() != attBinary || value.GetUnsigned() <= 255;
    case asOsc:
        return !value.GetString().empty() && value.GetString().front() == '/';
    default:
        return true;
    }
}

void CPrxAction::InitializeCommand(CCmdItem& item) const {
    if (m_cue != nullptr) {
        m_cue->InitializeCommand(item);
        // Set after the cue has filled in the item, so that the command goes to the cue's action
        // whatever recipient the cue wrote.
        item.SetRecepient(TCmdRecepient::CueAction);
        return;
    }
    item.SetRecepient(TCmdRecepient::Action);
    item.SetIndex(m_actionlist != nullptr ? m_actionlist->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
}

void CPrxAction::Send(const CCmdMacro& macro) const {
    if (m_actionlist != nullptr) {
        m_actionlist->Send(macro);
    } else if (m_cue != nullptr) {
        m_cue->Send(macro);
    }
}

void CPrxAction::Send(CCmdMacro&& macro) const {
    if (m_actionlist != nullptr) {
        m_actionlist->Send(std::move(macro));
    } else if (m_cue != nullptr) {
        m_cue->Send(macro);
    }
}

// A report carries no value to store but leads to requests. The count is kept apart from the other
// replies because it changes the task list, and one that does not fit its row is dropped.
void CPrxAction::Process(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        TakeReport(item);
        return;
    case TCmdCommand::GetCount:
        if (MirrorFitsRow(MirrorTable(), item, m_counters)) {
            Resize(item);
        }
        return;
    default:
        PrxActionTake(TMirrorRows{}, *this, item, m_counters);
        return;
    }
}

// Out of line: its macro would weigh on every reply's call, and replies
// come by the hundred thousand.
[[gnu::noinline]] void CPrxAction::TakeReport(const CCmdItem& report) {
    CCmdMacro requests;
    Ask(report, requests);
    if (requests.GetCount() != 0) {
        Send(std::move(requests));
    }
}

// The number of rows in the table, counted whether or not a row has a store.
unsigned CPrxAction::AskedForAll() {
    return static_cast<unsigned>(MirrorTable().GetFields().size());
}

void CPrxAction::AskForAll(const CCmdItem& where, CCmdMacro& requests) {
    PrxActionAskAll(MirrorTable(), where, requests);
}

void CPrxAction::Ask(const CCmdItem& report, CCmdMacro& requests) const {
    PrxActionAsk(MirrorTable(), report, requests);
}

// Deferred requests leave before the observers are told, so whatever an observer sends in response
// comes after them. A cue's action has no manager and only notifies.
void CPrxAction::TellWatched(unsigned code) {
    if (const CPrxActionManager* manager = GetManager()) {
        manager->SendDeferred();
    }
    Notify(code);
}

CPrxActionManager* CPrxAction::GetManager() const {
    return m_actionlist != nullptr ? m_actionlist->GetManager() : nullptr;
}

TCmdRecepient CPrxAction::GetTaskRecipient() const {
    return m_cue != nullptr ? TCmdRecepient::CueActionTask : TCmdRecepient::ActionTask;
}

// Brings the task list to the reported count, then asks for the values of every position, even
// when the count is unchanged. Surplus tasks leave from the front: going from 5 to 3, the first
// two objects go and the third now stands at 0. The objects kept may thus stand for other tasks
// than before, and the full set of requests is what makes them right again.
void CPrxAction::Resize(const CCmdItem& item) {
    const unsigned count = PrxActionCount(item);
    const bool changed = count != m_tasks.GetCount();
    CPrxActionManager* manager = GetManager();
    if (m_tasks.GetCount() > count && manager != nullptr) {
        // What was asked before goes before the tasks' goodbyes.
        manager->SendDeferred();
    }
    while (m_tasks.GetCount() > count) {
        m_tasks.RemoveAt(0);
    }
    m_tasks.reserve(count);
    while (m_tasks.GetCount() < count) {
        m_tasks.Add(std::make_unique<CPrxActionTask>(this, GetTaskRecipient()));
    }
    // A list's action takes the reply's path, by which it was reached, rather
    // than looking its position up again: a show's mirror asks for every
    // action's count at once.
    if (manager == nullptr || !manager->Defer(TCmdRecepient::ActionTask, item.GetIndex(), item.GetIndexSub(), count)) {
        // Reached when there is no manager or it declines to defer: the requests for all tasks are
        // then built here and sent as one macro.
        CCmdItem where(GetTaskRecipient(), TCmdCommand::Notify);
        if (m_cue != nullptr) {
            // InitializeCommand leaves the recipient at CueAction, so the recipient for tasks has
            // to be put back after it.
            InitializeCommand(where);
            where.SetRecepient(GetTaskRecipient());
        } else {
            where.SetIndex(item.GetIndex());
            where.SetIndexSub(item.GetIndexSub());
        }
        CCmdMacro asked;
        // The cast comes before the multiplication so that the product is worked out in size_t.
        asked.Reserve(static_cast<size_t>(count) * CPrxActionTask::AskedForAll());
        for (unsigned i = 0; i < count; ++i) {
            where.SetIndexSubSub(static_cast<int>(i));
            CPrxActionTask::AskForAll(where, asked);
        }
        if (asked.GetCount() != 0) {
            Send(std::move(asked));
        }
    }
    if (changed) {
        Tell(ncList);
    }
    // A cue asks its action for the count alone, so the count brings the
    // rest along.
    if (m_cue != nullptr) {
        CCmdItem own(TCmdRecepient::CueAction, TCmdCommand::Notify);
        InitializeCommand(own);
        CCmdMacro requests;
        for (const SMirrorField<CBaseAction>& field : MirrorTable().GetFields()) {
            // Rows without a store are passed over. The count must not be asked for here, since
            // its reply would run Resize again, and so on in a circle.
            if (field.store != nullptr) {
                MirrorRequestOn(own, field.row.get, requests);
            }
        }
        Send(std::move(requests));
    }
}

// The address of this action, or of one of its tasks. A negative task leaves the third index
// unset, and for a cue's action InitializeCommand replaces the recipient given here.
CCmdItem CPrxAction::Where(TCmdCommand command, int task) const {
    CCmdItem item(TCmdRecepient::Action, command);
    InitializeCommand(item);
    if (task >= 0) {
        item.SetIndexSubSub(task);
    }
    return item;
}

// Common path of the setters. An unchanged value sends nothing, so no empty step reaches the undo.
// The new value is not stored here: getters return the old one until a reply brings the change.
void CPrxAction::SendSet(TCmdCommand command, const CArg& value, const CArg& old) const {
    if (!HasOwner() || PrxActionSame(value, old)) {
        return;
    }
    CCmdMacro macro;
    PrxActionSet(Where(command), command, value, old, macro);
    Send(std::move(macro));
}

void CPrxAction::SetLabel(const std::string& label) {
    SendSet(TCmdCommand::SetLabel, CArg(label), CArg(GetLabel()));
}

void CPrxAction::SetColour(const CColour8& colour) {
    SendSet(TCmdCommand::SetColour, CArg(colour), CArg(GetColour()));
}

void CPrxAction::SetConfirm(bool confirm) {
    SendSet(TCmdCommand::ccSetConfirm, CArg(confirm), CArg(GetConfirm()));
}

void CPrxAction::SetLearn(bool learn) {
    SendSet(TCmdCommand::ccSetLearn, CArg(learn), CArg(GetLearn()));
}

void CPrxAction::SetTriggerType(TActionTriggerType type) {
    SendSet(TCmdCommand::ccSetTriggerType, CArg(static_cast<unsigned>(type)),
            CArg(static_cast<unsigned>(m_trigger.GetType())));
}

void CPrxAction::SetTriggerFlank(TActionFlank flank) {
    SendSet(TCmdCommand::ccSetFlank, CArg(static_cast<unsigned>(flank)),
            CArg(static_cast<unsigned>(m_trigger.GetFlank())));
}

void CPrxAction::SetTriggerValue(const CArg& value) {
    SendSet(TCmdCommand::SetValue, value, m_trigger.ReadValue());
}

void CPrxAction::SetTrigger(const CBaseActionTrigger& trigger) {
    SetTriggerFlank(trigger.GetFlank());
}

void CPrxAction::Add(TActionTaskType type, int position) {
    if (!HasOwner() || GetCount() >= c_max_tasks) {
        return;
    }
    CCmdItem item = Where(TCmdCommand::Add, position);
    item.SetArgument1(CArg(static_cast<unsigned>(type)));
    CCmdItem undo = Where(TCmdCommand::Remove, position);
    // The landing place is worked out from the count before the add. With a negative position the
    // address names no task, so the argument alone tells the undo which one to remove.
    undo.SetArgument1(CArg(PrxActionLanding(position, GetCount())));
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(std::move(undo));
    Send(std::move(macro));
}

void CPrxAction::Add(const CPrxClipboard* clipboard, unsigned position) {
    if (!HasOwner() || clipboard == nullptr) {
        return;
    }
    // A position beyond the end means the end: 5 with 3 tasks becomes 3.
    const unsigned at = std::min(position, GetCount());
    const CCmdItem where = Where(TCmdCommand::Add);
    const unsigned index = static_cast<unsigned>(where.GetIndex());
    const unsigned sub = static_cast<unsigned>(where.GetIndexSub());
    CCmdMacro macro;
    unsigned pasted = 0;
    // The mirror's count does not move while the macro is built, so the tasks pasted so far are
    // added to it to keep the limit.
    for (unsigned i = 0; i < clipboard->GetCount() && GetCount() + pasted < c_max_tasks; ++i) {
        const CPrxClip clip = clipboard->GetItem(i);
        if (clip.GetType() != ctActionTask) {
            continue;
        }
        const CPrxClipActionTask task = clip.GetActionTask();
        // Clips of other types were skipped above without using up a place, so the pasted tasks
        // land side by side.
        const unsigned landing = at + pasted++;
        CCmdItem item = Where(TCmdCommand::Add, static_cast<int>(landing));
        item.SetArgument1(CArg(static_cast<unsigned>(task.GetType())));
        macro.Add(item);
        task.SetCommands(macro, GetTaskRecipient(), index, sub, landing);
        CCmdItem undo = Where(TCmdCommand::Remove, static_cast<int>(landing));
        // Each undo carries the first landing place, not its own. With two tasks pasted at 3 and
        // 4, removing the one at 3 moves the other to 3, where the second undo finds it.
        undo.SetArgument1(CArg(at));
        macro.AddUndo(std::move(undo));
    }
    Send(std::move(macro));
}

// Writes the undo that brings back one task: first the Add with its type, then its values, which
// need the task to exist. The position must be below the count, as the task is used without a null
// test.
void CPrxAction::AddRestore(CCmdMacro& macro, unsigned position) const {
    const CPrxActionTask* task = GetItem(position);
    PrxActionUndo(Where(TCmdCommand::Add, static_cast<int>(position)), TCmdCommand::Add,
                  CArg(static_cast<unsigned>(task->GetType())), macro);
    task->AddUndos(macro);
}

void CPrxAction::Remove(const std::vector<CPrxActionTask*>& tasks) {
    const std::vector<unsigned> positions = PrxActionPositions(*this, tasks);
    if (!HasOwner() || positions.empty()) {
        return;
    }
    CCmdMacro macro;
    macro.ReserveUndo(positions.size() * 7);
    // Removal runs from the highest position down, so the lower ones stay valid. For 1 and 3,
    // taking 1 first would move the other task to 2. The restores below are written upwards, so
    // that 1 is in place before 3 is put back.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        CCmdItem item = Where(TCmdCommand::Remove, static_cast<int>(*it));
        item.SetArgument1(CArg(*it));
        macro.Add(item);
    }
    for (const unsigned position : positions) {
        AddRestore(macro, position);
    }
    Send(std::move(macro));
}

void CPrxAction::Clear() {
    if (!HasOwner()) {
        return;
    }
    CCmdMacro macro;
    macro.Add(Where(TCmdCommand::Clear));
    macro.ReserveUndo(GetCount() * 7);
    // One command empties the list, but the undo needs an Add and the values for each task,
    // written from position 0 upwards.
    for (unsigned t = 0; t < GetCount(); ++t) {
        AddRestore(macro, t);
    }
    Send(std::move(macro));
}

void CPrxAction::Move(const CPrxActionTask* task, int offset) {
    const int position = task != nullptr ? IndexOf(task) : -1;
    if (!HasOwner() || position < 0) {
        return;
    }
    // The second address is where the task stands after the move and where the way back starts:
    // from 4 with offset -2 that is 2.
    Send(PrxActionMove(Where(TCmdCommand::Move, position), Where(TCmdCommand::Move, position + offset), offset));
}

// Writes the undos that rebuild this action's content: its own values first, then each task in
// list order, its Add ahead of its values. The address names no task, so the order of the Adds is
// what keeps the tasks in sequence.
void CPrxAction::AddUndos(CCmdMacro& macro) const {
    const CCmdItem where = Where(TCmdCommand::Notify);
    PrxActionUndo(where, TCmdCommand::SetColour, CArg(GetColour()), macro);
    PrxActionUndo(where, TCmdCommand::SetLabel, CArg(GetLabel()), macro);
    PrxActionUndo(where, TCmdCommand::ccSetFlank, CArg(static_cast<unsigned>(m_trigger.GetFlank())), macro);
    PrxActionUndo(where, TCmdCommand::ccSetTriggerType, CArg(static_cast<unsigned>(m_trigger.GetType())), macro);
    PrxActionUndo(where, TCmdCommand::SetValue, m_trigger.ReadValue(), macro);
    for (const CPrxActionTask* task : m_tasks) {
        PrxActionUndo(where, TCmdCommand::Add, CArg(static_cast<unsigned>(task->GetType())), macro);
        task->AddUndos(macro);
    }
}

// Carries no undo, since running an action changes no field of it here. There is no test for an
// owner because Send drops the macro without one.
void CPrxAction::Execute(float value) const {
    CCmdItem item(TCmdRecepient::Action, TCmdCommand::ccExecute);
    InitializeCommand(item);
    item.SetArgument1(CArg(value));
    CCmdMacro macro;
    macro.Add(item);
    Send(std::move(macro));
}

void CPrxAction::SubjectListBuild(const CPrxAction* action, CObserver* observer, CSubjectList<CPrxActionTask>* list) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    // The null test sits in the loop condition, after the restart, so a null action leaves the
    // list empty instead of showing the tasks of the previous one.
    for (unsigned i = 0; action != nullptr && i < action->GetCount(); ++i) {
        list->Visit(observer, action->GetItem(i));
    }
}
