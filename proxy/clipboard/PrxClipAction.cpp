/*
 * Copies an action with its tasks and trigger, and writes the copy out as commands for an action
 * that already exists at a new place. Both ways of filling it end in TakeTrigger; both ways of
 * writing it out end in AddTasks, which puts each task's add right before that task's settings.
 */
#include "proxy/clipboard/PrxClipAction.h"

#include "app/CmdMacro.h"
#include "proxy/action/PrxAction.h"

#include <utility>

CPrxClipAction::CPrxClipAction(const CBaseAction& action, const CBaseActionTrigger& trigger,
                               std::vector<CPrxClipActionTask> tasks)
    : m_tasks(std::move(tasks)) {
    SetType(action.GetType());
    SetLabel(action.GetLabel());
    SetColour(action.GetColour());
    TakeTrigger(trigger);
}

// Old tasks go first, so assigning to a filled snapshot replaces them rather than appending. Every
// index below GetCount must give an item, since it is dereferenced.
CPrxClipAction& CPrxClipAction::operator=(const CPrxAction& action) {
    m_tasks.clear();
    m_tasks.reserve(action.GetCount());
    for (unsigned t = 0; t < action.GetCount(); ++t) {
        m_tasks.emplace_back(*action.GetItem(t));
    }
    SetType(action.GetType());
    SetLabel(action.GetLabel());
    SetColour(action.GetColour());
    TakeTrigger(action.GetTrigger());
    return *this;
}

// Copies value by value through the setters, as CBaseActionTrigger offers its assignment to heirs
// only and the source is a plain base object.
void CPrxClipAction::TakeTrigger(const CBaseActionTrigger& trigger) {
    m_trigger.SetType(trigger.GetType());
    m_trigger.SetFlank(trigger.GetFlank());
    m_trigger.SetValue(trigger.ReadValue());
    m_trigger.SetIdentifier(trigger.GetIdentifier());
}

// Six settings, then six items per task (one add and five settings): an action with two tasks
// appends 6 + 2 * 6 = 18 items.
void CPrxClipAction::SetCommands(CCmdMacro& macro, unsigned actionlist, unsigned action) const {
    CCmdItem item(TCmdRecepient::Action, TCmdCommand::ccSetType);
    item.SetIndex(static_cast<int>(actionlist));
    item.SetIndexSub(static_cast<int>(action));
    const struct {
        TCmdCommand command;
        CArg value;
    } settings[] = {
        {TCmdCommand::ccSetType, CArg(static_cast<unsigned>(GetType()))},
        {TCmdCommand::SetLabel, CArg(GetLabel())},
        {TCmdCommand::SetColour, CArg(GetColour())},
        {TCmdCommand::ccSetTriggerType, CArg(static_cast<unsigned>(m_trigger.GetType()))},
        {TCmdCommand::ccSetFlank, CArg(static_cast<unsigned>(m_trigger.GetFlank()))},
        {TCmdCommand::SetValue, m_trigger.ReadValue()},
    };
    for (const auto& setting : settings) {
        item.SetCommand(setting.command);
        item.SetArgument1(setting.value);
        macro.Add(item);
    }
    AddTasks(macro, std::move(item), TCmdRecepient::ActionTask);
}

void CPrxClipAction::SetCommandsCue(CCmdMacro& macro, unsigned cuelist, unsigned cue) const {
    CCmdItem item(TCmdRecepient::CueAction, TCmdCommand::Add);
    item.SetIndex(static_cast<int>(cuelist));
    item.SetIndexSub(static_cast<int>(cue));
    AddTasks(macro, std::move(item), TCmdRecepient::CueActionTask);
}

// The action is new and empty, so each add, which appends, lands on the
// place the task's settings address.
void CPrxClipAction::AddTasks(CCmdMacro& macro, CCmdItem item, TCmdRecepient task_recipient) const {
    // SetCommands hands over the item with the command of its last setting, so the add is set here
    // for both callers.
    item.SetCommand(TCmdCommand::Add);
    const unsigned index = static_cast<unsigned>(item.GetIndex());
    const unsigned sub = static_cast<unsigned>(item.GetIndexSub());
    for (unsigned t = 0; t < m_tasks.size(); ++t) {
        // The add carries the task type, which the task's own settings leave out. For task 2 of
        // action 3 in actionlist 1 the add goes to (1, 3) and the settings to (1, 3, 2).
        item.SetArgument1(CArg(static_cast<unsigned>(m_tasks[t].GetType())));
        macro.Add(item);
        m_tasks[t].SetCommands(macro, task_recipient, index, sub, t);
    }
}
