#pragma once

#include "app/CmdMacro.h"
#include "base/Attribute.h"
#include "proxy/clipboard/PrxClipRange.h"
#include "proxy/clipboard/PrxClipSlot.h"

#include <string>
#include <vector>

// A copied personality wheel on the clipboard: its part, label, time, slots
// and own ranges, kept as plain values so that pasting needs no mirror of
// the source.
class CPrxClipWheel {
public:
    CPrxClipWheel() = default;
    CPrxClipWheel(TPart part, std::string label, float time, std::vector<CPrxClipSlot> slots,
                  std::vector<CPrxClipRange> ranges)
        : m_part(part), m_label(std::move(label)), m_time(time), m_slots(std::move(slots)),
          m_ranges(std::move(ranges)) {}

    TPart GetPart() const { return m_part; }
    const std::string& GetLabel() const { return m_label; }
    float GetTime() const { return m_time; }
    const std::vector<CPrxClipSlot>& GetSlots() const { return m_slots; }
    const std::vector<CPrxClipRange>& GetRanges() const { return m_ranges; }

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

    TPart m_part = ptParked;
    std::string m_label;
    float m_time = 0.0f;
    std::vector<CPrxClipSlot> m_slots;
    std::vector<CPrxClipRange> m_ranges;
};
