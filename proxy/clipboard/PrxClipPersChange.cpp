/*
 * Copies a change log entry from its mirror into plain values and turns those values back into
 * four commands. The macro is only filled here, not sent.
 */
#include "proxy/clipboard/PrxClipPersChange.h"

#include "app/CmdItem.h"
#include "proxy/personality/PrxPersChange.h"

CPrxClipPersChange& CPrxClipPersChange::operator=(const CPrxPersChange& change) {
    m_user = change.GetUserName();
    m_notes = change.GetNotes();
    m_date = change.GetDate();
    m_time = change.GetTime();
    return *this;
}

void CPrxClipPersChange::SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned change) const {
    CCmdItem item(TCmdRecepient::PersChange, TCmdCommand::SetUser);
    // The three indices address the entry and are set once; the later items change only command
    // and argument, so all four go to the same entry.
    item.SetIndex(0, static_cast<int>(manufacturer));
    item.SetIndex(1, static_cast<int>(model));
    item.SetIndex(2, static_cast<int>(change));
    item.SetArgument1(CArg(m_user));
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccSetNotes);
    item.SetArgument1(CArg(m_notes));
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccSetDate);
    item.SetArgument1(CArg(m_date));
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccSetTime);
    item.SetArgument1(CArg(m_time));
    macro.Add(item);
}
