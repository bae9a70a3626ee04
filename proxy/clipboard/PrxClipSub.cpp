/*
 * Snapshots the wheels of a sub-fixture and rebuilds them as commands on a macro. Both writers
 * alternate between one item that adds a wheel and the items of the wheel snapshot that fill it.
 * They differ only in whether the address includes a mode.
 */
#include "proxy/clipboard/PrxClipSub.h"

#include "app/CmdItem.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersWheel.h"

namespace {

// Prepares the add item once; the callers replace argument 1, the part, for each wheel.
CCmdItem PrxClipSubAddWheel(TCmdRecepient recipient, std::initializer_list<unsigned> path) {
    CCmdItem item(recipient, TCmdCommand::ccAddWheel);
    unsigned level = 0;
    for (unsigned index : path) {
        item.SetIndex(level++, static_cast<int>(index));
    }
    // Appended: level `level` stays -1.
    item.SetArgument2(CArg(false));
    return item;
}

} // namespace

void CPrxClipSub::SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub) const {
    CCmdItem item = PrxClipSubAddWheel(TCmdRecepient::PersModelSub, {manufacturer, model, sub});
    for (unsigned i = 0; i < m_wheels.size(); ++i) {
        item.SetArgument1(CArg(static_cast<unsigned>(m_wheels[i].GetPart())));
        macro.Add(item);
        // The position i doubles as the new wheel's address, which fits only a sub-fixture that
        // starts empty: the first add makes wheel 0, the second wheel 1. The add has to come
        // first, or these items would address a wheel not yet there.
        m_wheels[i].SetCommandsModelSub(macro, manufacturer, model, sub, i);
    }
}

void CPrxClipSub::SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode,
                              unsigned sub) const {
    CCmdItem item = PrxClipSubAddWheel(TCmdRecepient::PersModeSub, {manufacturer, model, mode, sub});
    for (unsigned i = 0; i < m_wheels.size(); ++i) {
        item.SetArgument1(CArg(static_cast<unsigned>(m_wheels[i].GetPart())));
        macro.Add(item);
        m_wheels[i].SetCommands(macro, manufacturer, model, mode, sub, i);
    }
}

CPrxClipSub& CPrxClipSub::operator=(const CPrxPersSub& sub) {
    m_wheels.assign(sub.GetCountWheel(), CPrxClipWheel());
    for (unsigned i = 0; i < sub.GetCountWheel(); ++i) {
        m_wheels[i] = *sub.GetItemWheel(i);
    }
    return *this;
}

CPrxClipWheel CPrxClipSub::GetItem(unsigned index) const {
    return index < m_wheels.size() ? m_wheels[index] : CPrxClipWheel();
}
