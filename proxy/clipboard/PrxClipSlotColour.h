#pragma once

#include "base/Colour8.h"

#include <string>

class CPrxPersSlotColour;

// A copied colour of a colour slot: the colour and its name. The slot
// snapshot pastes it; it has no items of its own.
class CPrxClipSlotColour {
public:
    // Black with no name.
    CPrxClipSlotColour() = default;
    CPrxClipSlotColour(const CColour8& colour, std::string label) : m_colour(colour), m_label(std::move(label)) {}
    // Colour and label as the mirror holds them; nothing is sent.
    CPrxClipSlotColour& operator=(const CPrxPersSlotColour& colour);

    const CColour8& GetColour() const { return m_colour; }
    const std::string& GetLabel() const { return m_label; }

private:
    CColour8 m_colour;
    std::string m_label;
};
