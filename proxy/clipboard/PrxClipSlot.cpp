/*
 * Snapshots a wheel slot with its colours and ranges and writes it back as commands on a macro.
 * Assignment reads everything from the mirror at once; the four public writers later choose a
 * recipient kind and an index path and leave the items to Append. Colours and ranges go out whole,
 * as add items addressed to the slot, so they need no addresses of their own.
 */
#include "proxy/clipboard/PrxClipSlot.h"

#include "app/CmdItem.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"

CPrxClipSlot& CPrxClipSlot::operator=(const CPrxPersSlot& slot) {
    // Sized first so that the indexed writes below stay in bounds; each element is then filled by
    // the range snapshot's own assignment from its mirror.
    m_ranges.assign(slot.GetCountRange(), CPrxClipRange());
    for (unsigned i = 0; i < slot.GetCountRange(); ++i) {
        m_ranges[i] = *slot.GetItemRange(i);
    }
    m_colours.assign(slot.GetCountColour(), CPrxClipSlotColour());
    for (unsigned i = 0; i < slot.GetCountColour(); ++i) {
        m_colours[i] = *slot.GetItemColour(i);
    }
    m_facet = slot.GetFacet();
    m_part = slot.GetPart();
    // The null test lets a slot without a gobo be copied; the empty tag it leaves makes Append
    // skip the gobo item.
    m_gobo = slot.GetGobo() != nullptr ? slot.GetGobo()->GetTag() : std::string();
    return *this;
}

CPrxClipRange CPrxClipSlot::GetItemRange(unsigned index) const {
    return index < m_ranges.size() ? m_ranges[index] : CPrxClipRange();
}

void CPrxClipSlot::Append(CCmdMacro& macro, TCmdRecepient recipient, std::initializer_list<unsigned> path) const {
    CCmdItem item(recipient, TCmdCommand::ccSetGobo);
    unsigned level = 0;
    for (unsigned index : path) {
        item.SetIndex(level++, static_cast<int>(index));
    }
    // The item carries ccSetGobo from its construction, so this step has to come before the first
    // SetCommand.
    if (!m_gobo.empty()) {
        item.SetArgument1(CArg(m_gobo));
        macro.Add(item);
    }
    // A new slot has one facet: only another count needs sending.
    if (m_facet != 1) {
        item.SetCommand(TCmdCommand::ccSetFacet);
        item.SetArgument1(CArg(m_facet));
        macro.Add(item);
    }
    item.SetCommand(TCmdCommand::ccAddColour);
    for (const CPrxClipSlotColour& colour : m_colours) {
        item.SetArgument1(CArg(colour.GetColour()));
        item.SetArgument2(CArg(colour.GetLabel()));
        macro.Add(item);
    }
    item.SetCommand(TCmdCommand::ccAddRange);
    // Drops the last colour's label, which would otherwise stay on as argument 2 of the range
    // items; a range is passed in argument 1 alone.
    item.ClearArguments();
    for (const CPrxClipRange& range : m_ranges) {
        item.SetArgument1(CArg(CDmxRange(range.GetType(), range.GetOffset(), range.GetMin(), range.GetMax())));
        macro.Add(item);
    }
}

void CPrxClipSlot::SetCommandsModel(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned wheel,
                                    unsigned slot) const {
    Append(macro, TCmdRecepient::PersModelSlot, {manufacturer, model, wheel, slot});
}

void CPrxClipSlot::SetCommandsMode(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode,
                                   unsigned wheel, unsigned slot) const {
    Append(macro, TCmdRecepient::PersModeSlot, {manufacturer, model, mode, wheel, slot});
}

void CPrxClipSlot::SetCommandsModelSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub,
                                       unsigned wheel, unsigned slot) const {
    Append(macro, TCmdRecepient::PersModelSubSlot, {manufacturer, model, sub, wheel, slot});
}

void CPrxClipSlot::SetCommandsModeSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode,
                                      unsigned sub, unsigned wheel, unsigned slot) const {
    Append(macro, TCmdRecepient::PersModeSubSlot, {manufacturer, model, mode, sub, wheel, slot});
}
