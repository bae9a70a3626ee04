#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;
class CProxyLantara;
class CPrxPalette;
class CPrxPaletteManager;

// "Select Palette": one palette of the show picked from a list. "Ok" (1) is
// enabled only while a palette is picked; "Cancel" 2. Return and Escape
// press them. The list is read when the dialog opens. GUI thread only.
class CDialogSelectPalette : public CDialog {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 500;

    CDialogSelectPalette(CArea2* owner, CProxyLantara* root);
    ~CDialogSelectPalette() override;

    // Picks that palette; null or a palette not listed picks none.
    void Set(CPrxPalette* palette);
    // The picked palette, or null.
    CPrxPalette* Get() const;
    void UpdateControls();

    CAreaGrid* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    static void WrapperChange(void* self, CArea2* sender);
    static void WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    void OnChange(CArea2* sender);

    // Not owned; may be null.
    CPrxPaletteManager* m_palettes;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaGrid* m_grid = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
};
