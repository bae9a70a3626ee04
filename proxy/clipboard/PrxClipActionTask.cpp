/*
 * Copies a task's settings from its mirror and writes them out as commands addressed to one task
 * of an action.
 */
#include "proxy/clipboard/PrxClipActionTask.h"

#include "app/CmdMacro.h"
#include "proxy/action/PrxActionTask.h"

// Assigns the base part only, which is all this class holds; the base is named so that the call
// does not return to this operator.
CPrxClipActionTask& CPrxClipActionTask::operator=(const CPrxActionTask& task) {
    CBaseActionTask::operator=(task);
    return *this;
}

void CPrxClipActionTask::SetCommands(CCmdMacro& macro, TCmdRecepient recipient, unsigned index, unsigned sub,
                                     unsigned task) const {
    CCmdItem item(recipient, TCmdCommand::ccSetIdentifier);
    item.SetIndex(static_cast<int>(index));
    item.SetIndexSub(static_cast<int>(sub));
    item.SetIndexSubSub(static_cast<int>(task));
    const struct {
        TCmdCommand command;
        CArg value;
    } settings[] = {
        {TCmdCommand::ccSetIdentifier, m_identifier},
        {TCmdCommand::ccSetFeature, CArg(static_cast<unsigned>(m_feature))},
        {TCmdCommand::SetFunction, CArg(static_cast<unsigned>(m_function))},
        {TCmdCommand::ccSetParameter1, m_parameter1},
        {TCmdCommand::ccSetParameter2, m_parameter2},
    };
    // One item is refilled for each setting, so the path set above stays the same and five items
    // are appended in table order.
    for (const auto& setting : settings) {
        item.SetCommand(setting.command);
        item.SetArgument1(setting.value);
        macro.Add(item);
    }
}
