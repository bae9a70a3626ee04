#pragma once

#include "gui/screens/tiles/Block.h"

#include <vector>

class CBlockPaletteAttribute;
class CPrxPalette;
class CPrxPaletteManager;

// The tile of the palette grid: the palette at its absolute index and,
// inside, one attribute tile per attribute it stores. A tile whose index
// holds no palette, or an empty one, holds no attribute tiles. GUI thread
// only.
class CBlockPalette : public CBlock {
public:
    CBlockPalette(CArea2* parent, CProxyLantara* proxy, TDashGridButton button);
    ~CBlockPalette() override;

    // The palette at the tile's index.
    void SetHandle() override;
    void SetPalette(CPrxPalette* palette);
    CPrxPalette* GetPalette() const { return m_palette; }
    const std::vector<CBlockPaletteAttribute*>& GetAttributeTiles() const { return m_attributes; }

    // One attribute tile per attribute of the palette, bound in order.
    void UpdateAreas();
    void UpdateObserverPalette(unsigned code);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnVisible() override;

private:
    // Not owned; the root proxy outlives the console.
    CPrxPaletteManager* m_palette_manager;
    CPrxPalette* m_palette = nullptr;
    std::vector<CBlockPaletteAttribute*> m_attributes;
};
