#pragma once

#include "gui/screens/common/ListWindow.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGrid.h"

#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaCheckbox;
class CAreaGroup;
class CAreaLabel;
class CAreaRadio;
class CDialogDuration;
class CDialogRename;
class CDialogSelectFixture;
class CDialogString;
class CProxyLantara;
class CPrxAction;
class CPrxCue;
class CPrxCueTarget;
class CPrxCuelist;
class CPrxDashboardDisplay;
class CPrxFixtureManager;
class CPrxOptions;
class CPrxSelectionAction;
class CPrxSelectionCue;
class CPrxSelectionCueTarget;
class CPrxSelectionCuelist;
class CPrxSelectionFixture;
template <typename T> class CAreaGridSmart;
template <class T> class CSubjectList;

// Which grid the cuelist window shows.
enum TViewCueListMode : int {
    vclmCues = 0,
    vclmTargets = 1,
};

// The display window editing the first cuelist of the GUI cuelist
// selection: a grid of its cues or of its targets, its precedence, repeat,
// chase and release time, and the buttons that add, remove, change and edit.
// Every edit goes through the cuelist, cue and target mirrors; the grids
// change when the engine's answer comes back. It observes nothing while
// hidden. The console display creates it once and only shows, hides and
// places it. GUI thread only.
class CWindowCuelist : public CListWindow<CArea2> {
public:
    static constexpr unsigned c_window = 7;
    static constexpr unsigned c_max_items = 256;
    // The cues grid's columns.
    enum TColumn : unsigned {
        ccNumber = 0,
        ccPosition = 1,
        ccLabel = 2,
        ccCondition = 3,
        ccDelay = 4,
        ccFadeIn = 5,
        ccFadeOut = 6,
        ccTasks = 7,
        ccLink = 8,
        ccCount = 9,
    };

    // Observes nothing until shown.
    CWindowCuelist(CArea2* parent, CProxyLantara* root);
    ~CWindowCuelist() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // Shows another cuelist (null allowed); the selection normally decides.
    void SetCuelist(CPrxCuelist* cuelist);
    void SetMode(TViewCueListMode mode);
    TViewCueListMode GetMode() const { return m_mode; }
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverCueList(unsigned code);
    void UpdateObserverCue(CPrxCue* cue, unsigned code);
    void UpdateObserverTarget(CPrxCueTarget* target, unsigned code);
    // A listed cue's action: a new task count repaints the cue's row.
    void UpdateObserverAction(CPrxAction* action, unsigned code);
    void UpdateObserverSelectionCueList(unsigned code);
    void UpdateObserverSelectionCue(unsigned code);
    void UpdateObserverSelectionTarget(unsigned code);
    void UpdateObserverOptions(unsigned code);

    void OnChange(CArea2* sender);
    void OnButtonChange();
    void OnLongClick(CArea2* sender);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnDoSelection(CArea2* grid, TSelectionAction action);
    int OnGetCount(CArea2* grid) const;
    CPrxCue* OnGetItemCue(CArea2* grid, unsigned row) const;
    CPrxCueTarget* OnGetItemTarget(CArea2* grid, unsigned row) const;
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons, float& progress) const;

    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int event, bool& handled) override;

    CPrxCuelist* GetCuelist() const { return m_cuelist; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaGridSmart<CPrxCue>* GetGridCues() const { return m_grid_cues; }
    CAreaGridSmart<CPrxCueTarget>* GetGridTargets() const { return m_grid_targets; }
    CAreaButtonSoft* GetAdd() const { return m_add; }
    CAreaButtonSoft* GetRemove() const { return m_remove; }
    CAreaButtonSoft* GetEdit() const { return m_edit; }
    CAreaButtonSoft* GetChange() const { return m_change; }
    CAreaButtonSoft* GetClose() const { return m_close; }
    CAreaGroup* GetReleaseGroup() const { return m_release_group; }
    CAreaLabel* GetReleaseLabel() const { return m_release_label; }
    CAreaRadio* GetPrecedence() const { return m_precedence; }
    CAreaRadio* GetView() const { return m_view; }
    CAreaRadio* GetRepeat() const { return m_repeat; }
    CAreaCheckbox* GetChase() const { return m_chase; }
    const CSubjectList<CPrxCue>& GetCueList() const;
    const CSubjectList<CPrxCueTarget>& GetTargetList() const;
    CDialogSelectFixture* GetDialogAddTarget() const { return m_dialog_add_target; }
    CDialogSelectFixture* GetDialogRelabelTarget() const { return m_dialog_relabel_target; }
    CDialogRename* GetDialogRename() const { return m_dialog_rename; }
    CDialogDuration* GetDialogTime() const { return m_dialog_time; }
    CDialogDuration* GetDialogRelease() const { return m_dialog_release; }
    CDialogString* GetDialogLink() const { return m_dialog_link; }
    CDialogString* GetDialogNumber() const { return m_dialog_number; }

private:
    // The first selected cue, or null.
    CPrxCue* FirstSelectedCue() const;
    bool ChangeEnabled() const;
    // The cue of the grid's row, or null.
    CPrxCue* CueAt(int row) const;
    CPrxCueTarget* TargetAt(int row) const;
    void Observe(CPrxCuelist* cuelist);
    // Also takes the selection and the cue index as the rows show them.
    void RebuildCues();
    // The cue's row, when it is a listed cue of the shown cuelist.
    void InvalidateCueRow(const CPrxCue* cue);
    // The rows whose highlight (cue index mark) changed since last shown.
    void InvalidateSelectedCues();
    void InvalidateMarkedCue();
    void RebuildTargets();
    void OpenNumber(const CPrxCue* cue);
    void OpenRename(CPrxCue* cue);
    void OpenTime(unsigned column, const CPrxCue* cue);
    void OpenRelabel();
    void ApplyTime();
    void ApplyRelabel();
    void ApplyLink();
    void Copy(bool cut);
    void Paste();
    void GetCellCue(unsigned column, const CPrxCue& cue, std::string& text, CColour8& colour, bool& highlighted,
                    float& progress) const;
    void GetCellTarget(unsigned column, const CPrxCueTarget& target, std::string& text, CColour8& colour,
                       bool& highlighted, std::vector<COrvelImage>& icons) const;
    CAreaButtonSoft* ButtonOfKey(int key) const override;
    // Tab switches between cues and targets, up and down step the
    // selection of the grid with the focus.
    void OnOtherKey(int key, bool pressed, bool& handled) override;

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxFixtureManager* m_fixtures;
    CPrxSelectionFixture* m_selection_fixture;
    CPrxSelectionCuelist* m_selection_cuelist;
    CPrxSelectionCue* m_selection_cue;
    CPrxSelectionCueTarget* m_selection_target;
    CPrxSelectionAction* m_selection_action;
    CPrxOptions* m_options;
    CPrxDashboardDisplay* m_display;
    // Observed while shown; null when none.
    CPrxCuelist* m_cuelist = nullptr;
    TViewCueListMode m_mode = vclmCues;
    std::unique_ptr<CSubjectList<CPrxCue>> m_cues;
    std::unique_ptr<CSubjectList<CPrxCueTarget>> m_targets;
    // The listed cues' actions, whose task counts the Tasks column shows;
    // a cue tells nothing of its action.
    std::unique_ptr<CSubjectList<CPrxAction>> m_actions;
    // The selected cues and the cue index as the rows last showed them;
    // the addresses are compared only, the mirrors may be gone.
    std::vector<const CPrxCue*> m_highlighted_cues;
    int m_marked_cue = -1;
    // Owned by the popup mechanism; null when none is open.
    CDialogSelectFixture* m_dialog_add_target = nullptr;
    CDialogSelectFixture* m_dialog_relabel_target = nullptr;
    CDialogRename* m_dialog_rename = nullptr;
    CDialogDuration* m_dialog_time = nullptr;
    CDialogDuration* m_dialog_release = nullptr;
    CDialogString* m_dialog_link = nullptr;
    CDialogString* m_dialog_number = nullptr;

    CAreaCaptionBar* m_caption = nullptr;
    CAreaGridSmart<CPrxCueTarget>* m_grid_targets = nullptr;
    CAreaGridSmart<CPrxCue>* m_grid_cues = nullptr;
    CAreaButtonSoft* m_add = nullptr;
    CAreaButtonSoft* m_remove = nullptr;
    CAreaButtonSoft* m_edit = nullptr;
    CAreaButtonSoft* m_change = nullptr;
    CAreaButtonSoft* m_close = nullptr;
    CAreaGroup* m_release_group = nullptr;
    CAreaLabel* m_release_label = nullptr;
    CAreaRadio* m_precedence = nullptr;
    CAreaRadio* m_view = nullptr;
    CAreaRadio* m_repeat = nullptr;
    CAreaCheckbox* m_chase = nullptr;
};
