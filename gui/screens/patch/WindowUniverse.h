#pragma once

#include "gui/screens/common/ListWindow.h"
#include "gui/toolkit/Area2.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaGrid;
class CConnection;
class CDialogArtNet;
class CDialogConnection;
class CDialogRename;
class CDialogSAcn;
class CProxyLantara;
class CPrxCore;
class CPrxCoreManager;
class CPrxOptions;
class CPrxUniverse;
class CPrxUniverseManager;
template <class T> class CSubjectList;

// The display window of the show's DMX universes: number, label,
// master switch, device output, Art-Net and sACN, with the buttons and
// dialogs that add, remove, reorder and edit them, one or many at a time,
// and cut, copy and paste. The selection is the grid's rectangle of cells:
// its rows pick the universes, its left column what is edited. Every change
// goes to the engine through the universe mirrors; the table follows their
// echoes and the device mirrors' states. It observes nothing while hidden.
// The console display creates it once and only shows, hides and places it.
// GUI thread only.
class CWindowUniverse : public CListWindow<CArea2> {
public:
    static constexpr unsigned c_window = 22;
    static constexpr unsigned c_columns = 6;
    static constexpr unsigned c_list_capacity = 8192;
    static constexpr int c_key_space = 32;
    static constexpr CColour8 c_colour_absent = CColour8(255, 0, 0, 255);
    static constexpr CColour8 c_colour_old_firmware = CColour8(255, 255, 0, 255);
    static constexpr CColour8 c_colour_other_master = CColour8(255, 128, 0, 255);
    static constexpr CColour8 c_colour_clash = CColour8(255, 0, 0, 255);
    enum TColumn : unsigned {
        ccNumber = 0,
        ccLabel = 1,
        ccMaster = 2,
        ccConnection = 3,
        ccArtNet = 4,
        ccsAcn = 5,
    };

    // Observes nothing until shown.
    CWindowUniverse(CArea2* parent, CProxyLantara* root);
    ~CWindowUniverse() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // The clipboard onto the selection: universes as new ones, addresses
    // and connections onto the connection column.
    void Paste();
    // Row count and the buttons' states.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverUniverseManager(unsigned code);
    void UpdateObserverUniverse(CPrxUniverse* universe, unsigned code);
    void UpdateObserverCoreManager(unsigned code);
    void UpdateObserverCore(CPrxCore* core, unsigned code);
    void UpdateObserverOptions(unsigned code);

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnRectChanged(CArea2* grid);
    void OnLongClick(CArea2* sender);
    void OnChange(CArea2* sender);

    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int event, bool& handled) override;

    CAreaGrid* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetAdd() const { return m_add; }
    CAreaButtonSoft* GetRemove() const { return m_remove; }
    CAreaButtonSoft* GetChange() const { return m_change; }
    CAreaButtonSoft* GetUp() const { return m_up; }
    CAreaButtonSoft* GetDown() const { return m_down; }
    CDialogRename* GetDialogRename() const { return m_dialog_rename; }
    CDialogConnection* GetDialogConnection() const { return m_dialog_connection; }
    CDialogArtNet* GetDialogArtNet() const { return m_dialog_artnet; }
    CDialogSAcn* GetDialogSAcn() const { return m_dialog_sacn; }
    const CSubjectList<CPrxUniverse>& GetUniverseList() const;
    const CSubjectList<CPrxCore>& GetCoreList() const;
    // The colour of a connection's text by the device at its address.
    CColour8 ConnectionColour(const CConnection& connection) const;
    // Another universe sends Art-Net to the same address: red, as the patch
    // view shows overlapping addresses.
    bool ArtNetClashes(const CPrxUniverse& universe) const;

private:
    CAreaButtonSoft* ButtonOfKey(int key) const override;
    // Space, let go, is taken.
    void OnOtherKey(int key, bool pressed, bool& handled) override;
    // The universe at the selection's top row; null when none.
    CPrxUniverse* TopUniverse() const;
    // The universes of the selected rows, top first; rows without one are
    // skipped.
    std::vector<CPrxUniverse*> Selected() const;
    // The selection in absolute form.
    CRect Selection() const;
    void Edit();
    void ApplyConnections();
    void ApplyArtNet();
    void ApplysAcn();
    void Copy(bool cut);
    void RebuildUniverses();
    void RebuildCores();
    template <class TDialog> TDialog* Open(TDialog* dialog, TDialog*& field);

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CAreaGrid* m_grid = nullptr;
    // Owned by the popup mechanism; null while that dialog is not open.
    CDialogRename* m_dialog_rename = nullptr;
    CDialogConnection* m_dialog_connection = nullptr;
    CDialogArtNet* m_dialog_artnet = nullptr;
    CDialogSAcn* m_dialog_sacn = nullptr;
    CAreaButtonSoft* m_up = nullptr;
    CAreaButtonSoft* m_down = nullptr;
    CAreaButtonSoft* m_change = nullptr;
    CAreaButtonSoft* m_add = nullptr;
    CAreaButtonSoft* m_remove = nullptr;
    CPrxUniverseManager* m_manager;
    CPrxCoreManager* m_cores;
    CPrxOptions* m_options;
    std::unique_ptr<CSubjectList<CPrxUniverse>> m_universes;
    std::unique_ptr<CSubjectList<CPrxCore>> m_cores_list;
};
