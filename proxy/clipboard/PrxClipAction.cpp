#include "proxy/clipboard/PrxClipAction.h"

#include "app/CmdMacro.h"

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
    item.SetCommand(TCmdCommand::Add);
    for (unsigned t = 0; t < m_tasks.size(); ++t) {
        item.SetIndexSubSub(static_cast<int>(t));
        item.SetArgument1(CArg(static_cast<unsigned>(m_tasks[t].GetType())));
        macro.Add(item);
        m_tasks[t].SetCommands(macro, TCmdRecepient::ActionTask, actionlist, action, t);
    }
}
