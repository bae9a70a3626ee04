#include "proxy/clipboard/PrxClipRange.h"

#include "app/CmdItem.h"

void CPrxClipRange::Append(CCmdMacro& macro, TCmdRecepient recipient, std::initializer_list<unsigned> path) const {
    CCmdItem item(recipient, TCmdCommand::ccSetOffset);
    unsigned level = 0;
    for (unsigned index : path) {
        item.SetIndex(level++, static_cast<int>(index));
    }
    item.SetArgument1(CArg(m_offset));
    macro.Add(item);
    // A new range starts at 0 to 255: only the other bounds need sending.
    if (m_min != 0) {
        item.SetCommand(TCmdCommand::ccSetMin);
        item.SetArgument1(CArg(static_cast<unsigned>(m_min)));
        macro.Add(item);
    }
    if (m_max != 255) {
        item.SetCommand(TCmdCommand::ccSetMax);
        item.SetArgument1(CArg(static_cast<unsigned>(m_max)));
        macro.Add(item);
    }
}

void CPrxClipRange::SetCommandsModel(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned wheel,
                                     unsigned range) const {
    Append(macro, TCmdRecepient::PersModelRange, {manufacturer, model, wheel, range});
}

void CPrxClipRange::SetCommandsMode(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode,
                                    unsigned wheel, unsigned range) const {
    Append(macro, TCmdRecepient::PersModeRange, {manufacturer, model, mode, wheel, range});
}

void CPrxClipRange::SetCommandsModelSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub,
                                        unsigned wheel, unsigned range) const {
    Append(macro, TCmdRecepient::PersModelSubRange, {manufacturer, model, sub, wheel, range});
}

void CPrxClipRange::SetCommandsModeSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode,
                                       unsigned sub, unsigned wheel, unsigned range) const {
    Append(macro, TCmdRecepient::PersModeSubRange, {manufacturer, model, mode, sub, wheel, range});
}
