#pragma once

#include "gui/screens/common/ListWindow.h"
#include "gui/toolkit/AreaGrid.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CDialogDmxAddress;
class CDmxAddress;
class CDialogFixtureProperties;
class CDialogNotification;
class CDialogPersonality;
class CDialogRename;
class CDialogUnsigned;
class CProxyLantara;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxOptions;
class CPrxSelectionFixture;
class CPrxUniverseManager;
template <typename T> class CAreaGridSmart;
template <class T> class CSubjectList;

// The Fixture tab of the patch section (a display window): the patched fixtures of
// the universes the filter shows, one row each, and the buttons that add,
// remove, replace, rename, address and reorder them, the 32 universe filter
// buttons with "All", and cut, copy, paste and select all. It changes the
// show only through the patch, fixture and selection mirrors and shows a
// change once the engine's answer comes back. It observes nothing while
// hidden. The console display creates it once and only shows, hides and
// places it. GUI thread only.
class CViewPatch : public CListWindow<CArea2> {
public:
    static constexpr unsigned c_window = 23;
    static constexpr unsigned c_columns = 7;
    static constexpr unsigned c_universe_buttons = 32;
    // The key of the letter that stands where "All" is on some layouts.
    static constexpr int c_key_all = 314;
    enum TColumn : unsigned {
        ccLabel = 0,
        ccUniverse = 1,
        ccAddress = 2,
        ccProperties = 3,
        ccManufacturer = 4,
        ccModel = 5,
        ccMode = 6,
    };

    // Observes nothing until shown.
    CViewPatch(CArea2* parent, CProxyLantara* root);
    ~CViewPatch() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // The universe buttons, the row count and every button's enabled state.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverFixtureManager(unsigned code);
    void UpdateObserverUniverseManager(unsigned code);
    void UpdateObserverSelectionFixture(unsigned code);
    void UpdateObserverOptions(unsigned code);
    void UpdateObserverFixture(CPrxFixture* fixture, unsigned code);

    void OnChange(CArea2* sender);
    void OnLongClick(CArea2* sender);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnDoSelection(CArea2* grid, TSelectionAction action);
    int OnGetCount(CArea2* grid) const;
    CPrxFixture* OnGetItem(CArea2* grid, unsigned row) const;
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& icons) const;
    // Edits the grid's selected cell range with the dialog its columns
    // call for. Bound to nothing.
    void OnChangeChange();

    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int event, bool& handled) override;
    // The button states a selection change left stale.
    void OnTimer(float delta) override;

    CAreaGridSmart<CPrxFixture>* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetAdd() const { return m_add; }
    CAreaButtonSoft* GetRemove() const { return m_remove; }
    CAreaButtonSoft* GetReplace() const { return m_replace; }
    CAreaButtonSoft* GetRename() const { return m_rename; }
    CAreaButtonSoft* GetAddress() const { return m_address; }
    CAreaButtonSoft* GetProperties() const { return m_properties; }
    CAreaButtonSoft* GetUp() const { return m_up; }
    CAreaButtonSoft* GetDown() const { return m_down; }
    CAreaButtonSoft* GetAll() const { return m_all; }
    // Button i stands for universe index i; null beyond 31.
    CAreaButtonSoft* GetUniverseButton(unsigned i) const;
    const CSubjectList<CPrxFixture>& GetFixtureList() const;
    CDialogPersonality* GetDialogAdd() const { return m_dialog_add; }
    CDialogPersonality* GetDialogReplace() const { return m_dialog_replace; }
    CDialogFixtureProperties* GetDialogProperties() const { return m_dialog_properties; }
    CDialogRename* GetDialogRename() const { return m_dialog_rename; }
    CDialogDmxAddress* GetDialogAddress() const { return m_dialog_address; }
    CDialogUnsigned* GetDialogUniverse() const { return m_dialog_universe; }
    CDialogNotification* GetDialogRemoveAll() const { return m_dialog_remove_all; }

private:
    CPrxFixture* FirstSelected() const;
    // The patch position just after the first selected fixture, matrix
    // layers not counted; -1 to append.
    int Landing() const;
    void RebuildFixtures();
    void Copy(bool cut);
    CAreaButtonSoft* ButtonOfKey(int key) const override;
    // The dialogs that hiding drops, their results unread.
    void DropDialogs();
    void OpenRename(const std::vector<CPrxFixture*>& fixtures);
    void OpenUniverse(const CPrxFixture* fixture);
    void OpenAddress(const CPrxFixture* fixture, bool withUniverse);
    void OpenProperties(const std::vector<CPrxFixture*>& fixtures);
    void OpenPicker(bool add);
    // Gives the selected fixtures consecutive addresses from `start`,
    // running on into the next universe past channel 512.
    void ApplyAddress(const CDmxAddress& start);
    void ApplyUniverse(unsigned universe);
    const COrvelImage& ClassGlyph(const std::string& name) const;

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxFixtureManager* m_manager;
    CPrxUniverseManager* m_universes;
    CPrxSelectionFixture* m_selection;
    CPrxOptions* m_options;
    std::unique_ptr<CSubjectList<CPrxFixture>> m_fixtures;
    mutable CListParts::TGlyphs m_glyphs;
    bool m_controls_stale = false;

    // Owned by the popup mechanism; null when none is open.
    CDialogPersonality* m_dialog_add = nullptr;
    CDialogPersonality* m_dialog_replace = nullptr;
    CDialogFixtureProperties* m_dialog_properties = nullptr;
    CDialogRename* m_dialog_rename = nullptr;
    CDialogDmxAddress* m_dialog_address = nullptr;
    CDialogUnsigned* m_dialog_universe = nullptr;
    CDialogNotification* m_dialog_remove_all = nullptr;

    CAreaGridSmart<CPrxFixture>* m_grid = nullptr;
    CAreaButtonSoft* m_add = nullptr;
    CAreaButtonSoft* m_remove = nullptr;
    CAreaButtonSoft* m_replace = nullptr;
    CAreaButtonSoft* m_rename = nullptr;
    CAreaButtonSoft* m_address = nullptr;
    CAreaButtonSoft* m_properties = nullptr;
    CAreaButtonSoft* m_up = nullptr;
    CAreaButtonSoft* m_down = nullptr;
    CAreaButtonSoft* m_all = nullptr;
    std::vector<CAreaButtonSoft*> m_universe_buttons;
};
