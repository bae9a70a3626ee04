#pragma once

#include "app/CmdMacro.h"
#include "base/Attribute.h"
#include "proxy/clipboard/PrxClipRange.h"
#include "proxy/clipboard/PrxClipSlot.h"

#include <string>
#include <vector>

class CPrxPersWheel;

// A copied personality wheel on the clipboard: its part, label, time, slots
// and own ranges, kept as plain values so that pasting needs no mirror of
// the source.
class CPrxClipWheel {
public:
    // Part 0, no label, time 0, no slots, no ranges.
    CPrxClipWheel() = default;
    CPrxClipWheel(TPart part, std::string label, float time, std::vector<CPrxClipSlot> slots,
                  std::vector<CPrxClipRange> ranges)
        : m_part(part), m_label(std::move(label)), m_time(time), m_slots(std::move(slots)),
          m_ranges(std::move(ranges)) {}
    // Slots and own ranges emptied and refilled in the mirror's order, then
    // label, part and time; nothing is sent.
    CPrxClipWheel& operator=(const CPrxPersWheel& wheel);

    TPart GetPart() const { return m_part; }
    const std::string& GetLabel() const { return m_label; }
    float GetTime() const { return m_time; }
    const std::vector<CPrxClipSlot>& GetSlots() const { return m_slots; }
    const std::vector<CPrxClipRange>& GetRanges() const { return m_ranges; }
    unsigned GetCountSlot() const { return static_cast<unsigned>(m_slots.size()); }
    unsigned GetCountRange() const { return static_cast<unsigned>(m_ranges.size()); }
    // Copies; past the count the default snapshot.
    CPrxClipSlot GetItemSlot(unsigned index) const;
    CPrxClipRange GetItemRange(unsigned index) const;

    // The items that give the new, empty wheel at that place the copied
    // label, time, slots and ranges, addressed with the wheel kind of the
    // place: a model's (8), a mode's (10), a model's sub-fixture's (13) or
    // a mode's sub-fixture's (17).
    void SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned wheel) const;
    void SetCommandsMode(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned wheel) const;
    void SetCommandsModelSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub,
                             unsigned wheel) const;
    void SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned sub,
                     unsigned wheel) const;

private:
    // The wheel items, then each slot's own through `slot_items` with the
    // slot's position.
    template <class TSlotItems>
    void Append(CCmdMacro& macro, TCmdRecepient recipient, std::initializer_list<unsigned> path,
                TSlotItems slot_items) const;

    TPart m_part = ptPosition;
    std::string m_label;
    float m_time = 0.0f;
    std::vector<CPrxClipSlot> m_slots;
    std::vector<CPrxClipRange> m_ranges;
};
