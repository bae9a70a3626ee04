#pragma once

#include "app/CmdMacro.h"
#include "base/Attribute.h"
#include "proxy/clipboard/PrxClipRange.h"
#include "proxy/clipboard/PrxClipSlotColour.h"

#include <string>
#include <vector>

class CPrxPersSlot;

// A copied wheel slot on the clipboard: its gobo tag, facet count, part,
// colours and ranges, kept as plain values. The gobo is named by its tag
// text, not pointed to, so the snapshot outlives any mirror.
class CPrxClipSlot {
public:
    // No gobo, one facet (the library's default, which pastes as nothing),
    // part 0, no colours, no ranges.
    CPrxClipSlot() = default;
    CPrxClipSlot(std::string gobo, unsigned facet, std::vector<CPrxClipSlotColour> colours,
                 std::vector<CPrxClipRange> ranges)
        : m_gobo(std::move(gobo)), m_facet(facet), m_colours(std::move(colours)), m_ranges(std::move(ranges)) {}
    // Ranges and colours emptied and refilled in the mirror's order, then
    // facet, part and the gobo's tag (empty without a gobo); nothing is sent.
    CPrxClipSlot& operator=(const CPrxPersSlot& slot);

    // The gobo's CPrxGobo::GetTag text, empty when the slot has none.
    const std::string& GetGobo() const { return m_gobo; }
    unsigned GetFacet() const { return m_facet; }
    TPart GetPart() const { return m_part; }
    const std::vector<CPrxClipSlotColour>& GetColours() const { return m_colours; }
    const std::vector<CPrxClipRange>& GetRanges() const { return m_ranges; }
    unsigned GetCountRange() const { return static_cast<unsigned>(m_ranges.size()); }
    // A copy; past the count the default range.
    CPrxClipRange GetItemRange(unsigned index) const;

    // The items that give the slot at that place the copied gobo (when there
    // is one), facet count (unless 1), colours and ranges, addressed with
    // the slot kind of the place (9, 11, 14 or 18). Colours and ranges are
    // appended to what the slot holds.
    void SetCommandsModel(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned wheel, unsigned slot) const;
    void SetCommandsMode(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned wheel,
                         unsigned slot) const;
    void SetCommandsModelSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub, unsigned wheel,
                             unsigned slot) const;
    void SetCommandsModeSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned sub,
                            unsigned wheel, unsigned slot) const;

private:
    void Append(CCmdMacro& macro, TCmdRecepient recipient, std::initializer_list<unsigned> path) const;

    std::string m_gobo;
    unsigned m_facet = 1;
    TPart m_part = ptPosition;
    std::vector<CPrxClipSlotColour> m_colours;
    std::vector<CPrxClipRange> m_ranges;
};
