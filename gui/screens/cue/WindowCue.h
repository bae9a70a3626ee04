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
class CAreaGridAttribute;
class CDialogSelectAttribute;
class CDialogSelectPalette;
class CProxyLantara;
class CPrxClipCueChange;
class CPrxCue;
class CPrxCueChange;
class CPrxCueStream;
class CPrxCuelist;
class CPrxDashboardDisplay;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxGoboManager;
class CPrxOptions;
class CPrxPalette;
class CPrxPaletteManager;
class CPrxPersonality;
class CPrxSelectionCue;
class CPrxSelectionFixture;
template <class T> class CSubjectList;

// The display window editing the first cue of the GUI cue selection: a
// grid of the cuelist's targets against its attributes, each cell the value
// the cue stores for that target, with an editor per value type, palettes,
// copy and paste of cue changes, and stepping to the previous or next cue.
// Every edit goes through the cue mirrors; the grid changes when the
// engine's answer comes back. It observes nothing while hidden. The console
// display creates it once and only shows, hides and places it. GUI thread
// only.
class CWindowCue : public CListWindow<CArea2> {
public:
    static constexpr unsigned c_window = 8;
    static constexpr unsigned c_max_attributes = 60;

    // Observes nothing until shown.
    CWindowCue(CArea2* parent, CProxyLantara* root);
    ~CWindowCue() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // Shows another cue (null allowed); the selection normally decides.
    void SetCue(CPrxCue* cue);
    // The value, or the palette, into the attribute of every row of the
    // selection rectangle; a row without a change gets one.
    void Set(TAttribute attribute, const CArg& value);
    void Set(TAttribute attribute, const CPrxPalette* palette);
    // Opens the editor of the cell's value.
    void SetValue(unsigned column, unsigned row);
    // The same for the selection's top-left cell, one column wide.
    void SetValue();
    // Opens the editor that suits the value's type; a Bool flips at once.
    void EditAttribute(CPrxCueChange* change, TAttribute attribute, const CArg& value);
    // Opens the palette picker for the selection's column.
    void SetPalette();
    // The selected cue changes onto the clipboard, row by row.
    void Copy();
    // The clipboard's changes into the selected cells that have a change.
    void Paste();
    // The first cue change of that attribute on the clipboard.
    bool GetClipFromClipboard(CPrxClipCueChange& clip, TAttribute attribute) const;
    // The palette index of the first cue change on the clipboard that has one.
    bool GetPaletteFromClipboard(int& index) const;
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverOptions(unsigned code);
    void UpdateObserverSelectionFixture(unsigned code);
    void UpdateObserverSelectionCue(unsigned code);
    void UpdateObserverCue(unsigned code);
    void UpdateObserverCueStream(CPrxCueStream* stream, unsigned code);
    void UpdateObserverCueChange(CPrxCueChange* change, unsigned code);

    void OnChange(CArea2* sender);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    void OnGetAttribute(CArea2* grid, unsigned column, TAttribute& attribute) const;
    void OnGetArgument(CArea2* grid, unsigned column, unsigned row, TAttribute& attribute, CArg& value, bool& selected,
                       CPrxPersonality& personality, int& palette) const;

    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int event, bool& handled) override;

    CPrxCue* GetCue() const { return m_cue; }
    TAttribute GetCurrentAttribute() const { return m_attribute; }
    CAreaGridAttribute* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetInsert() const { return m_insert; }
    CAreaButtonSoft* GetDelete() const { return m_delete; }
    CAreaButtonSoft* GetSetValue() const { return m_set_value; }
    CAreaButtonSoft* GetSetPalette() const { return m_set_palette; }
    CAreaButtonSoft* GetClose() const { return m_close; }
    CAreaButtonSoft* GetPrevious() const { return m_previous; }
    CAreaButtonSoft* GetNext() const { return m_next; }
    const CSubjectList<CPrxCueStream>& GetStreamList() const;
    const CSubjectList<CPrxCueChange>& GetChangeList() const;
    CDialogSelectAttribute* GetDialogInsert() const { return m_dialog_insert; }
    CDialogSelectAttribute* GetDialogDelete() const { return m_dialog_delete; }
    CDialogSelectPalette* GetDialogPalette() const { return m_dialog_palette; }
    CDialogFloat* GetDialogFloat() const { return m_values.GetDialogFloat(); }
    CDialogCoordinate* GetDialogCoordinate() const { return m_values.GetDialogCoordinate(); }
    CDialogFx* GetDialogFx() const { return m_values.GetDialogFx(); }
    CDialogProgrammerColour* GetDialogColour() const { return m_values.GetDialogColour(); }
    CDialogGobo* GetDialogGobo() const { return m_values.GetDialogGobo(); }

private:
    CPrxCuelist* Cuelist() const;
    // The cuelist's attribute of a grid column; 60 for the label column.
    TAttribute AttributeOfColumn(unsigned column) const;
    CPrxCueStream* StreamAt(int row) const;
    // The fixture part whose label the row's target carries, or null.
    CPrxFixtureSub* FixtureAt(unsigned row) const;
    void Observe(CPrxCue* cue);
    void Rebuild();
    void ApplyDialog(CArea2* popup);
    void StepCue(bool forward);
    CAreaButtonSoft* ButtonOfKey(int key) const override;

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxPaletteManager* m_palettes;
    CPrxGoboManager* m_gobos;
    CPrxFixtureManager* m_fixtures;
    CPrxSelectionFixture* m_selection_fixture;
    CPrxSelectionCue* m_selection_cue;
    CPrxDashboardDisplay* m_display;
    CPrxOptions* m_options;
    // Observed while shown; null when none and whenever hidden.
    CPrxCue* m_cue = nullptr;
    // What the open value editor or palette picker writes.
    TAttribute m_attribute = atParked;
    std::unique_ptr<CSubjectList<CPrxCueStream>> m_streams;
    std::unique_ptr<CSubjectList<CPrxCueChange>> m_changes;
    // Owned by the popup mechanism; null when none is open.
    CDialogSelectAttribute* m_dialog_insert = nullptr;
    CDialogSelectAttribute* m_dialog_delete = nullptr;
    CDialogSelectPalette* m_dialog_palette = nullptr;

    CAreaGridAttribute* m_grid = nullptr;
    CAreaButtonSoft* m_insert = nullptr;
    CAreaButtonSoft* m_delete = nullptr;
    CAreaButtonSoft* m_set_value = nullptr;
    CAreaButtonSoft* m_set_palette = nullptr;
    CAreaButtonSoft* m_close = nullptr;
    CAreaButtonSoft* m_previous = nullptr;
    CAreaButtonSoft* m_next = nullptr;
    // The value editors; after the root and options they open with.
    CAttributeValueDialogs m_values;
};
