/*
 * Snapshots a wheel with its slots and own ranges and writes it back as commands on a macro. The
 * four public writers pass Append a recipient kind, an index path and a callback; Append adds the
 * wheel's items and calls back for each slot, whose snapshot adds its items under the matching
 * address. The part is not written here: CPrxClipSub passes it in the item that adds the wheel.
 */
#include "proxy/clipboard/PrxClipWheel.h"

#include "app/CmdItem.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"

CPrxClipWheel& CPrxClipWheel::operator=(const CPrxPersWheel& wheel) {
    // Sizing first keeps the indexed writes in bounds. Each slot copies its own colours and ranges
    // in turn, so everything below the wheel is taken.
    m_slots.assign(wheel.GetCountSlot(), CPrxClipSlot());
    for (unsigned i = 0; i < wheel.GetCountSlot(); ++i) {
        m_slots[i] = *wheel.GetItemSlot(i);
    }
    m_ranges.assign(wheel.GetCountRange(), CPrxClipRange());
    for (unsigned i = 0; i < wheel.GetCountRange(); ++i) {
        m_ranges[i] = *wheel.GetItemRange(i);
    }
    m_label = wheel.GetLabel();
    m_part = wheel.GetPart();
    m_time = wheel.GetTime();
    return *this;
}

CPrxClipSlot CPrxClipWheel::GetItemSlot(unsigned index) const {
    return index < m_slots.size() ? m_slots[index] : CPrxClipSlot();
}

CPrxClipRange CPrxClipWheel::GetItemRange(unsigned index) const {
    return index < m_ranges.size() ? m_ranges[index] : CPrxClipRange();
}

// The slot writers take their indices as separate arguments, so the path list alone cannot serve
// them; the callback makes the call that fits the place.
template <class TSlotItems>
void CPrxClipWheel::Append(CCmdMacro& macro, TCmdRecepient recipient, std::initializer_list<unsigned> path,
                           TSlotItems slot_items) const {
    CCmdItem item(recipient, TCmdCommand::SetLabel);
    unsigned level = 0;
    for (unsigned index : path) {
        item.SetIndex(level++, static_cast<int>(index));
    }
    item.SetArgument1(CArg(m_label));
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccSetTime);
    item.SetArgument1(CArg(m_time));
    macro.Add(item);
    // Empty slots appended one by one, each filled before the next.
    item.SetCommand(TCmdCommand::ccAddSlot);
    item.SetArgument1(CArg(false));
    for (unsigned i = 0; i < m_slots.size(); ++i) {
        // Two slots give: add, items of slot 0, add, items of slot 1. The position i is the right
        // address only if the wheel had no slots before, since each add appends.
        macro.Add(item);
        slot_items(m_slots[i], i);
    }
    // The whole range in one item: the engine's default offset and bounds
    // for a type would need correcting afterwards.
    item.SetCommand(TCmdCommand::ccAddRange);
    // The item still carries the wheel's recipient and path, so these become the wheel's own
    // ranges, not a slot's.
    for (const CPrxClipRange& range : m_ranges) {
        item.SetArgument1(CArg(CDmxRange(range.GetType(), range.GetOffset(), range.GetMin(), range.GetMax())));
        macro.Add(item);
    }
}

void CPrxClipWheel::SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned wheel) const {
    // The lambda captures by reference; Append runs it before returning and does not keep it, so
    // the captured arguments are still alive.
    Append(macro, TCmdRecepient::PersModelWheel, {manufacturer, model, wheel},
           [&](const CPrxClipSlot& slot, unsigned i) { slot.SetCommandsModel(macro, manufacturer, model, wheel, i); });
}

void CPrxClipWheel::SetCommandsMode(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode,
                                    unsigned wheel) const {
    Append(macro, TCmdRecepient::PersModeWheel, {manufacturer, model, mode, wheel},
           [&](const CPrxClipSlot& slot, unsigned i) {
               slot.SetCommandsMode(macro, manufacturer, model, mode, wheel, i);
           });
}

void CPrxClipWheel::SetCommandsModelSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub,
                                        unsigned wheel) const {
    Append(macro, TCmdRecepient::PersModelSubWheel, {manufacturer, model, sub, wheel},
           [&](const CPrxClipSlot& slot, unsigned i) {
               slot.SetCommandsModelSub(macro, manufacturer, model, sub, wheel, i);
           });
}

void CPrxClipWheel::SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned sub,
                                unsigned wheel) const {
    Append(macro, TCmdRecepient::PersModeSubWheel, {manufacturer, model, mode, sub, wheel},
           [&](const CPrxClipSlot& slot, unsigned i) {
               slot.SetCommandsModeSub(macro, manufacturer, model, mode, sub, wheel, i);
           });
}
