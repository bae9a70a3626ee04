#pragma once

#include "gui/screens/tiles/DialogSelectOne.h"

class CProxyLantara;
class CPrxPalette;
class CPrxPaletteManager;

// "Select Palette": one palette of the show picked from a list. The list is
// read when the dialog opens. GUI thread only.
class CDialogSelectPalette : public CDialogSelectOne {
public:
    CDialogSelectPalette(CArea2* owner, CProxyLantara* root);
    ~CDialogSelectPalette() override;

    // Picks that palette; null or a palette not listed picks none.
    void Set(CPrxPalette* palette);
    // The picked palette, or null.
    CPrxPalette* Get() const;

private:
    bool IsPicked() const override { return Get() != nullptr; }
    bool GetRowText(unsigned row, std::string& text) const override;

    // Not owned; may be null.
    CPrxPaletteManager* m_palettes;
};
