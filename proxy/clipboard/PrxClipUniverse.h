#pragma once

#include "engine/universe/BaseUniverse.h"

class CCmdMacro;

// A copied universe: its label and settings, a plain value that keeps no
// pointer into the mirrors.
class CPrxClipUniverse : public CBaseUniverse {
public:
    // The settings of a new universe.
    CPrxClipUniverse() = default;
    // The label and settings of any universe, mirror or snapshot.
    explicit CPrxClipUniverse(const CBaseUniverse& universe) : CBaseUniverse(universe) {}

    // Appends, for the universe at that position, which the caller has just
    // created: label, connection, Art-Net destination, sub-net and universe,
    // Art-Net switch, sACN switch, sACN universe and master; no undo items.
    void SetCommands(CCmdMacro& macro, unsigned index) const { Append(macro, static_cast<int>(index), false); }
    // The same items, as items or as undo items, addressed to `index`.
    void Append(CCmdMacro& macro, int index, bool as_undo) const;
};
