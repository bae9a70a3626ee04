#include "proxy/clipboard/PrxClipMode.h"

#include "app/CmdItem.h"

void CPrxClipMode::SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode) const {
    CCmdItem item(TCmdRecepient::PersMode, TCmdCommand::ccSetMatrixMapping);
    item.SetIndex(0, static_cast<int>(manufacturer));
    item.SetIndex(1, static_cast<int>(model));
    item.SetIndex(2, static_cast<int>(mode));
    item.SetArgument1(CArg(static_cast<unsigned>(m_mapping)));
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccSetMatrixWidth);
    item.SetArgument1(CArg(m_width));
    macro.Add(item);
    // Each appended to the empty mode, so its place is its copy's.
    item.SetCommand(TCmdCommand::AddSub);
    item.SetArgument1(CArg(1u));
    for (unsigned i = 0; i < m_subs.size(); ++i) {
        macro.Add(item);
        m_subs[i].SetCommands(macro, manufacturer, model, mode, i);
    }
    item.SetCommand(TCmdCommand::ccAddWheel);
    item.SetArgument2(CArg(false));
    for (unsigned i = 0; i < m_wheels.size(); ++i) {
        item.SetArgument1(CArg(static_cast<unsigned>(m_wheels[i].GetPart())));
        macro.Add(item);
        m_wheels[i].SetCommandsMode(macro, manufacturer, model, mode, i);
    }
}
