#pragma once

#include "gui/toolkit/Area2.h"
#include "proxy/Selection.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;
class CProxyPersonality;
class CPrxGobo;
class CPrxGoboLibrary;
class CPrxGoboManager;

// "Select Gobo": a gobo library from a list, then a gobo from a grid of its
// pictures, three to a row. The value exchanged is the gobo's text, the
// library prefix and the gobo label upper-cased. Ok, Return and a double
// click end with 1, Cancel and Escape with 2. GUI thread only.
class CDialogGobo : public CArea2 {
public:
    static constexpr unsigned c_width = 900;
    static constexpr unsigned c_height = 600;
    static constexpr unsigned c_columns = 3;
    static constexpr unsigned c_selection_limit = 512;
    static constexpr CColour8 c_colour_brush = CColour8(64, 64, 64, 255);

    // Opens on the first library, no gobo chosen.
    CDialogGobo(CArea2* parent, CProxyPersonality* root);
    ~CDialogGobo() override;

    // The gobo that text names, or none for an empty or unknown text.
    void Set(const std::string& text);
    void SetGobo(CPrxGobo* gobo);
    // The chosen gobo's text; empty when none is chosen.
    std::string Get() const;
    CPrxGobo* GetGobo() const { return m_gobo_selection->GetItem(0); }
    // True once the operator chose a gobo in the grid since Set: an opener
    // writes nothing for a dialog closed untouched.
    bool GetEdited() const { return m_edited; }
    CPrxGoboLibrary* GetLibrary() const { return m_library_selection->GetItem(0); }

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaGrid* GetLibraryGrid() const { return m_libraries; }
    CAreaGrid* GetGoboGrid() const { return m_gobos; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperChange(void* self, CArea2* control);

private:
    // Row counts of both grids.
    void UpdateControls();
    void UpdateObserverSelectionLibrary(unsigned code);
    void UpdateObserverSelectionGobo(unsigned code);
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    void OnSelect(CArea2* grid, unsigned column, unsigned row);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnChange(CArea2* control);
    // The gobo at the top-left cell of the gobo grid's selection, or none.
    CPrxGobo* GoboAtSelection() const;

    CPrxGoboManager* m_manager;
    std::unique_ptr<CSelection<CPrxGoboLibrary>> m_library_selection;
    std::unique_ptr<CSelection<CPrxGobo>> m_gobo_selection;
    bool m_edited = false;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaGrid* m_libraries = nullptr;
    CAreaGrid* m_gobos = nullptr;
};
