/*
 * Specialises the slot selection for palettes, adding only where the manager comes from.
 */
#pragma once

#include "engine/programmer/SelectionSlots.h"

class CPalette;
class CPaletteManager;
struct SProgrammerContext;

// The palettes the operator works on.
class CSelectionPalette : public CSelectionSlots<CPalette, CPaletteManager> {
public:
    explicit CSelectionPalette(const SProgrammerContext& context);
    ~CSelectionPalette() override;

    void SetManagers();

private:
    // Read again by SetManagers, so it must still exist then.
    const SProgrammerContext* m_context;
};
