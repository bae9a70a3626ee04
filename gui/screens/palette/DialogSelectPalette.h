#pragma once

#include "gui/screens/common/ListParts.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;
class CProxyLantara;
class CPrxFixtureManager;
class CPrxPalette;
class CPrxPaletteManager;
template <class T> class CSubjectList;

// "Select Palette": one palette with content picked from a list of its
// index, label, attribute glyphs and target glyphs. It follows the palette
// bank and every palette while open; a released pick is dropped, so the
// opener never reads a gone mirror. "Ok" (mrOk) is enabled while a palette is
// picked, a double click ends with 1 whatever it hit, "Cancel" 2.
// GUI thread only.
class CDialogSelectPalette : public CDialog {
public:
    static constexpr unsigned c_width = 700;
    static constexpr unsigned c_height = 300;

    // The columns, in order.
    enum TPaletteColumn : unsigned { pcIndex, pcLabel, pcAttributes, pcTargets, pcCount };

    CDialogSelectPalette(CArea2* owner, CProxyLantara* root);
    ~CDialogSelectPalette() override;

    // Picks that palette and scrolls to its row; null picks none.
    void Set(CPrxPalette* palette);
    // The picked palette, or null.
    CPrxPalette* Get() const { return m_picked; }

    // The row count and the "Ok" state.
    void UpdateControls();

    CAreaGrid* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption);
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& icons);
    void OnSelect(CArea2* grid, unsigned column, unsigned row);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnChange(CArea2* sender);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Every key down is handled; Return and Escape press "Ok" and "Cancel".
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    void UpdateObserverManager(unsigned code);
    void UpdateObserverPalette(CPrxPalette* palette, unsigned code);
    // The palette's row among those with content; -1 when it has none.
    int RowOf(const CPrxPalette* palette) const;
    CPrxPalette* PaletteAt(unsigned row) const;
    // The glyph scaled once to the grid's row height.
    const COrvelImage& Glyph(const std::string& page, const std::string& name);

    CAreaCaptionBar* m_caption = nullptr;
    CAreaGrid* m_grid = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    // Observed, not owned; may be null.
    CPrxPaletteManager* m_palettes;
    CPrxPalette* m_picked = nullptr;
    // Not owned; may be null.
    CPrxFixtureManager* m_fixtures;
    std::unique_ptr<CSubjectList<CPrxPalette>> m_observed;
    CListParts::TGlyphs m_glyphs;
};
