#pragma once

#include "gui/screens/common/ListWindow.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/Window.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CDialogCueListGenerator;
class CDialogDuration;
class CDialogRename;
class CProxyLantara;
class CPrxCueManager;
class CPrxCueTarget;
class CPrxCuelist;
class CPrxDashboardDisplay;
class CPrxFixtureManager;
class CPrxOptions;
class CPrxSelectionCuelist;
template <typename T> class CAreaGridSmart;
template <class T> class CSubjectList;

// The display window listing every cuelist of the show: label, cue
// count, attributes, targets, repeat and release time, and the buttons that
// add, remove, rename, reorder and open cuelists, with the cuelist
// generator. Every action goes through the cuelist manager, the cuelist
// selection or the display mirror; the list follows their notifications.
// It observes nothing while hidden. The console display creates it once
// and only shows, hides and places it. GUI thread only.
class CWindowCuelistManager : public CListWindow<CWindow> {
public:
    static constexpr unsigned c_window = 6;
    static constexpr unsigned c_columns = 6;
    static constexpr TWindow c_return_window = 13;
    static constexpr int c_key_w = 119;
    enum TColumn : unsigned {
        ccLabel = 0,
        ccCues = 1,
        ccAttributes = 2,
        ccTargets = 3,
        ccLoop = 4,
        ccRelease = 5,
    };

    // Observes nothing until shown.
    CWindowCuelistManager(CArea2* parent, CProxyLantara* root);
    ~CWindowCuelistManager() override;

    CProxyLantara* GetRoot() const { return m_root; }

    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverOptions(unsigned code);
    void UpdateObserverSelectionCueList(unsigned code);
    void UpdateObserverCueListManager(unsigned code);
    void UpdateObserverCueList(CPrxCuelist* cuelist, unsigned code);
    void UpdateObserverCueTarget(CPrxCueTarget* target, unsigned code);

    void OnChange(CArea2* sender);
    void OnLongClick(CArea2* sender);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnDoSelection(CArea2* grid, TSelectionAction action);
    int OnGetCount(CArea2* grid) const;
    CPrxCuelist* OnGetItem(CArea2* grid, unsigned row) const;
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;

    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int event, bool& handled) override;
    // Rebuilds the target list once a frame at most.
    void OnTimer(float delta) override;

    CAreaGridSmart<CPrxCuelist>* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetAdd() const { return m_add; }
    CAreaButtonSoft* GetRemove() const { return m_remove; }
    CAreaButtonSoft* GetRename() const { return m_rename; }
    CAreaButtonSoft* GetEdit() const { return m_edit; }
    CAreaButtonSoft* GetWizard() const { return m_wizard; }
    CAreaButtonSoft* GetUp() const { return m_up; }
    CAreaButtonSoft* GetDown() const { return m_down; }
    const CSubjectList<CPrxCuelist>& GetCuelistList() const;
    const CSubjectList<CPrxCueTarget>& GetTargetList() const;
    // A target-list rebuild is due at the next frame.
    bool GetTargetsStale() const { return m_targets_stale; }
    CDialogRename* GetDialogRename() const { return m_dialog_rename; }
    CDialogDuration* GetDialogRelease() const { return m_dialog_release; }
    CDialogCueListGenerator* GetDialogWizard() const { return m_dialog_wizard; }

private:
    CPrxCuelist* FirstSelected() const;
    // The first selected cuelist's index plus 1, or -1.
    int Landing() const;
    void RebuildCuelists();
    void RebuildTargets();
    // The targets are rebuilt from the next frame the window is shown.
    void MarkTargetsStale();
    void GotoFirstSelected();
    void Copy(bool cut);
    void Paste();
    CAreaButtonSoft* ButtonOfKey(int key) const override;
    // Up and down step the selection, escape returns to the main window.
    void OnOtherKey(int key, bool pressed, bool& handled) override;
    // The glyph of a page at icon size, fetched once: a full repaint shows
    // hundreds of them.
    const COrvelImage& Glyph(const std::string& page, const std::string& name) const;

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxCueManager* m_manager;
    CPrxFixtureManager* m_fixtures;
    CPrxSelectionCuelist* m_selection;
    CPrxDashboardDisplay* m_display;
    CPrxOptions* m_options;
    std::unique_ptr<CSubjectList<CPrxCuelist>> m_cuelists;
    std::unique_ptr<CSubjectList<CPrxCueTarget>> m_targets;
    // A show load reports every cuelist at once: one rebuild a frame.
    bool m_targets_stale = false;
    mutable CListParts::TGlyphs m_glyphs;
    // Owned by the popup mechanism; null when none is open.
    CDialogRename* m_dialog_rename = nullptr;
    CDialogDuration* m_dialog_release = nullptr;
    CDialogCueListGenerator* m_dialog_wizard = nullptr;

    CAreaGridSmart<CPrxCuelist>* m_grid = nullptr;
    CAreaButtonSoft* m_add = nullptr;
    CAreaButtonSoft* m_remove = nullptr;
    CAreaButtonSoft* m_rename = nullptr;
    CAreaButtonSoft* m_edit = nullptr;
    CAreaButtonSoft* m_wizard = nullptr;
    CAreaButtonSoft* m_up = nullptr;
    CAreaButtonSoft* m_down = nullptr;
};
