#pragma once

#include "app/CmdMacro.h"
#include "base/Colour8.h"
#include "proxy/clipboard/PrxClipRange.h"

#include <string>
#include <vector>

// A copied wheel slot on the clipboard: its gobo tag, facet count, colours
// and ranges, kept as plain values.
class CPrxClipSlot {
public:
    struct SColour {
        CColour8 colour;
        std::string label;
    };

    CPrxClipSlot() = default;
    CPrxClipSlot(std::string gobo, unsigned facet, std::vector<SColour> colours, std::vector<CPrxClipRange> ranges)
        : m_gobo(std::move(gobo)), m_facet(facet), m_colours(std::move(colours)), m_ranges(std::move(ranges)) {}

    const std::string& GetGobo() const { return m_gobo; }
    unsigned GetFacet() const { return m_facet; }
    const std::vector<SColour>& GetColours() const { return m_colours; }
    const std::vector<CPrxClipRange>& GetRanges() const { return m_ranges; }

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
    std::vector<SColour> m_colours;
    std::vector<CPrxClipRange> m_ranges;
};
