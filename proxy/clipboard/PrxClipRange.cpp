/*
 * Snapshots a DMX range and writes it back as up to three commands on a macro. The eight public
 * writers differ only in the recipient kind and the index path they pass; all of them leave the
 * building of the items to Append. The items set fields of a range and none of them adds one, so
 * the address has to name a range that exists by then.
 */
#include "proxy/clipboard/PrxClipRange.h"

#include "app/CmdItem.h"
#include "proxy/personality/PrxPersRange.h"

CPrxClipRange& CPrxClipRange::operator=(const CPrxPersRange& range) {
    m_offset = range.GetOffset();
    m_min = range.GetMin();
    m_max = range.GetMax();
    m_type = range.GetType();
    return *this;
}

// The offset is always written, so one to three items result: bounds 0 to 255 give one, 10 to 255
// give two, 10 to 20 give three. The type is not among them; slot and wheel snapshots pass it
// inside the CDmxRange with which they add a range.
void CPrxClipRange::Append(CCmdMacro& macro, TCmdRecepient recipient, std::initializer_list<unsigned> path) const {
    CCmdItem item(recipient, TCmdCommand::ccSetOffset);
    unsigned level = 0;
    for (unsigned index : path) {
        // Path order is address order: {2, 5, 0, 1} puts 2 at level 0 and 1 at level 3, so callers
        // list the owner first and the range last.
        item.SetIndex(level++, static_cast<int>(index));
    }
    item.SetArgument1(CArg(m_offset));
    macro.Add(item);
    // A new range starts at 0 to 255: only the other bounds need sending.
    if (m_min != 0) {
        // Recipient and indices stay as set for the offset item; only command and argument change.
        item.SetCommand(TCmdCommand::ccSetMin);
        item.SetArgument1(CArg(static_cast<unsigned>(m_min)));
        macro.Add(item);
    }
    // A default snapshot has maximum 0, not 255, so it does write this item.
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

void CPrxClipRange::SetCommandsModelSlot(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned wheel,
                                         unsigned slot, unsigned range) const {
    Append(macro, TCmdRecepient::PersModelSlotRange, {manufacturer, model, wheel, slot, range});
}

void CPrxClipRange::SetCommandsModeSlot(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode,
                                        unsigned wheel, unsigned slot, unsigned range) const {
    Append(macro, TCmdRecepient::PersModeSlotRange, {manufacturer, model, mode, wheel, slot, range});
}

void CPrxClipRange::SetCommandsModelSubSlot(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub,
                                            unsigned wheel, unsigned slot, unsigned range) const {
    Append(macro, TCmdRecepient::PersModelSubSlotRange, {manufacturer, model, sub, wheel, slot, range});
}

// The longest path, with seven indices; the shortest, for a range of a model's wheel, has four.
void CPrxClipRange::SetCommandsModeSubSlot(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode,
                                           unsigned sub, unsigned wheel, unsigned slot, unsigned range) const {
    Append(macro, TCmdRecepient::PersModeSubSlotRange, {manufacturer, model, mode, sub, wheel, slot, range});
}
