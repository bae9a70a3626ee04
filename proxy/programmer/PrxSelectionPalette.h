#pragma once

#include "app/CmdItem.h"
#include "proxy/PrxSelection.h"
#include "proxy/programmer/PrxPalette.h"

class CProxyCue;
class CPrxPaletteManager;

// The GUI-side mirror of the engine's selection of palettes (recipient 145),
// its entries the palette mirrors of the palette manager mirror. GUI thread
// only.
class CPrxSelectionPalette : public CPrxSelection<CPrxPalette> {
public:
    // The manager mirror is the root's at this moment: the root makes it
    // first.
    explicit CPrxSelectionPalette(CProxyCue* root);

    CPrxPaletteManager* GetPaletteManager() const { return m_manager; }

protected:
    // A position names the palette mirror at the engine's palette index.
    CPrxPalette* ItemAt(unsigned index) const override;

private:
    CPrxPaletteManager* m_manager;
};
