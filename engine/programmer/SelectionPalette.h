#pragma once

#include "engine/programmer/SelectionSlots.h"

class CEngine;
class CPalette;
class CPaletteManager;

// The palettes the operator works on.
class CSelectionPalette : public CSelectionSlots<CPalette, CPaletteManager> {
public:
    explicit CSelectionPalette(CEngine* engine);
    ~CSelectionPalette() override;

    void SetManagers();

private:
    CEngine* m_engine;
};
