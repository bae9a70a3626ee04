/*
 * Copies a mode with its sub-fixtures and wheels, and writes the items that rebuild them.
 * Assignment replaces both lists, so nothing of an earlier copy remains. SetCommands sends the
 * matrix settings first, then alternates between adding a child and letting that child append its
 * own items. The mode itself must already have been created by the caller.
 */
#include "proxy/clipboard/PrxClipMode.h"

#include "app/CmdItem.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersWheel.h"

CPrxClipMode& CPrxClipMode::operator=(const CPrxPersMode& mode) {
    m_subs.assign(mode.GetCountSub(), CPrxClipSub());
    for (unsigned i = 0; i < mode.GetCountSub(); ++i) {
        m_subs[i] = *mode.GetItemSub(i);
    }
    m_wheels.assign(mode.GetCountWheel(), CPrxClipWheel());
    for (unsigned i = 0; i < mode.GetCountWheel(); ++i) {
        m_wheels[i] = *mode.GetItemWheel(i);
    }
    m_label = mode.GetLabel();
    m_width = mode.GetMatrixWidth();
    m_mapping = mode.GetMatrixMappingMethod();
    return *this;
}

CPrxClipSub CPrxClipMode::GetItemSub(unsigned index) const {
    return index < m_subs.size() ? m_subs[index] : CPrxClipSub();
}

CPrxClipWheel CPrxClipMode::GetItemWheel(unsigned index) const {
    return index < m_wheels.size() ? m_wheels[index] : CPrxClipWheel();
}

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
    // Set once, since the loop below leaves the item unchanged: two sub-fixtures give AddSub, the
    // items for place 0, the same AddSub again, then the items for place 1.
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
        // A wheel owned by a mode needs the mode index in its address, hence SetCommandsMode
        // rather than the SetCommands that CPrxClipModel calls for its own wheels.
        m_wheels[i].SetCommandsMode(macro, manufacturer, model, mode, i);
    }
}
