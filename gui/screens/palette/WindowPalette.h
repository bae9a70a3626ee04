#pragma once

#include "base/Attribute.h"
#include "gui/screens/common/ListWindow.h"
#include "gui/screens/programmer/AttributeValueDialogs.h"
#include "gui/toolkit/Area2.h"

#include <memory>
#include <string>
#include <vector>

class CArg;
class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGridAttribute;
class CDialogRename;
class CDialogSelectAttribute;
class CDialogSelectFixture;
class CProxyLantara;
class CPrxDashboardDisplay;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxGoboManager;
class CPrxOptions;
class CPrxPalette;
class CPrxPaletteChange;
class CPrxPaletteManager;
class CPrxPaletteStream;
class CPrxPersonality;
class CPrxSelectionFixture;
class CPrxSelectionPalette;
template <class T> class CSubjectList;

// The display window editing the first palette of the GUI palette
// selection: a grid of the palette's fixtures against its attributes, each
// cell the value the palette stores, with an editor per value type, and the
// buttons that add and remove fixtures and attributes. Every edit goes
// through the palette mirrors; the grid changes when the engine's answer
// comes back. It observes nothing while hidden. The console display creates
// it once and only shows, hides and places it. GUI thread only.
class CWindowPalette : public CListWindow<CArea2> {
public:
    static constexpr unsigned c_window = 4;

    // Observes nothing until shown.
    CWindowPalette(CArea2* parent, CProxyLantara* root);
    ~CWindowPalette() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // Shows another palette (null allowed); the selection normally decides.
    void SetPalette(CPrxPalette* palette);
    // The value into the attribute of every row of the selection rectangle;
    // a row without a change gets one.
    void Set(TAttribute attribute, const CArg& value);
    // Opens the editor of the cell's value; nothing for a cell without a
    // change.
    void SetValue(unsigned column, unsigned row);
    // Opens the editor that suits the value's type; a Bool flips that one
    // change at once. Nothing without a change.
    void EditAttribute(CPrxPaletteChange* change, TAttribute attribute, const CArg& value);
    // Rows, columns and button states from the palette and the rectangle.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverPalette(unsigned code);
    void UpdateObserverStream(CPrxPaletteStream* stream, unsigned code);
    void UpdateObserverChange(CPrxPaletteChange* change, unsigned code);
    void UpdateObserverSelectionPalette(unsigned code);
    void UpdateObserverSelectionFixture(unsigned code);
    void UpdateObserverOptions(unsigned code);
    void UpdateObserverDashboardDisplay(unsigned code);

    void OnChange(CArea2* sender);
    void OnLongClick(CArea2* sender);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    void OnGetAttribute(CArea2* grid, unsigned column, TAttribute& attribute) const;
    void OnGetArgument(CArea2* grid, unsigned column, unsigned row, TAttribute& attribute, CArg& value, bool& selected,
                       CPrxPersonality& personality, int& palette) const;
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;

    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;

    CPrxPalette* GetPalette() const { return m_palette; }
    TAttribute GetCurrentAttribute() const { return m_attribute; }
    CAreaGridAttribute* GetGrid() const { return m_grid; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetAddFixture() const { return m_add_fixture; }
    CAreaButtonSoft* GetRemoveFixture() const { return m_remove_fixture; }
    CAreaButtonSoft* GetAddAttribute() const { return m_add_attribute; }
    CAreaButtonSoft* GetDelete() const { return m_delete; }
    CAreaButtonSoft* GetChange() const { return m_change; }
    CAreaButtonSoft* GetClose() const { return m_close; }
    const CSubjectList<CPrxPaletteStream>& GetStreamList() const;
    const CSubjectList<CPrxPaletteChange>& GetChangeList() const;
    CDialogSelectAttribute* GetDialogAdd() const { return m_dialog_add; }
    CDialogSelectAttribute* GetDialogDelete() const { return m_dialog_delete; }
    CDialogSelectFixture* GetDialogFixture() const { return m_dialog_fixture; }
    CDialogFloat* GetDialogFloat() const { return m_values.GetDialogFloat(); }
    CDialogCoordinate* GetDialogCoordinate() const { return m_values.GetDialogCoordinate(); }
    CDialogFx* GetDialogFx() const { return m_values.GetDialogFx(); }
    CDialogProgrammerColour* GetDialogColour() const { return m_values.GetDialogColour(); }
    CDialogGobo* GetDialogGobo() const { return m_values.GetDialogGobo(); }
    CDialogRename* GetDialogRename() const { return m_dialog_rename; }

private:
    // The palette's attribute of a grid column; 60 for the label column.
    TAttribute AttributeOfColumn(unsigned column) const;
    CPrxPaletteStream* StreamAt(int row) const;
    // The fixture or part the row's stream is bound to by label, or null.
    CPrxFixtureSub* FixtureAt(unsigned row) const;
    void Observe(CPrxPalette* palette);
    void Rebuild();
    void Refresh();
    void InvalidateRowOf(const CPrxPaletteStream* stream);
    void RemoveFixtures();
    void OpenRename();
    void ApplyDialog(CArea2* popup);
    CAreaButtonSoft* ButtonOfKey(int key) const override;

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxPaletteManager* m_palettes;
    CPrxDashboardDisplay* m_display;
    CPrxFixtureManager* m_fixtures;
    CPrxSelectionFixture* m_selection_fixture;
    CPrxSelectionPalette* m_selection_palette;
    CPrxGoboManager* m_gobos;
    CPrxOptions* m_options;
    // Observed while shown; null when none and whenever hidden.
    CPrxPalette* m_palette = nullptr;
    // What the open value editor writes.
    TAttribute m_attribute = atParked;
    std::unique_ptr<CSubjectList<CPrxPaletteStream>> m_streams;
    std::unique_ptr<CSubjectList<CPrxPaletteChange>> m_changes;
    // Owned by the popup mechanism; null when none is open.
    CDialogSelectAttribute* m_dialog_add = nullptr;
    CDialogSelectAttribute* m_dialog_delete = nullptr;
    CDialogSelectFixture* m_dialog_fixture = nullptr;
    CDialogRename* m_dialog_rename = nullptr;

    CAreaCaptionBar* m_caption = nullptr;
    CAreaGridAttribute* m_grid = nullptr;
    CAreaButtonSoft* m_add_fixture = nullptr;
    CAreaButtonSoft* m_remove_fixture = nullptr;
    CAreaButtonSoft* m_add_attribute = nullptr;
    CAreaButtonSoft* m_delete = nullptr;
    CAreaButtonSoft* m_change = nullptr;
    CAreaButtonSoft* m_close = nullptr;
    // The value editors; after the root and options they open with.
    CAttributeValueDialogs m_values;
};
