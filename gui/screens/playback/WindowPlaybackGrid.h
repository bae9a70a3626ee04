#pragma once

#include "engine/cue/BasePlayback.h"
#include "gui/toolkit/Area2.h"
#include "proxy/SubjectList.h"
#include "proxy/cue/PrxPlayback.h"

#include <array>
#include <memory>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaLabel;
class CProxyLantara;
class CPrxCueManager;
class CPrxDashboardBank;
class CPrxDashboardDisplay;
class CPrxGroupManager;
class CPrxOptions;
class CPrxPlayback;
class CPrxPlaybackManager;
class CPrxSelectionPlayback;

// The frame the two playback grid views share: the playbacks of one type
// (the mode: faders or buttons) in eight bank rows and eight numbered
// columns, beside a column of command buttons. The mode is remembered in
// the options. What the grid cells are is not settled: the list of grid
// areas stays empty unless a caller adds to it. Never placed by itself.
// GUI thread only.
class CWindowPlaybackGrid : public CArea2 {
public:
    static constexpr int c_key_b = 98;
    static constexpr int c_key_s = 115;
    static constexpr unsigned c_rows = 8;
    static constexpr unsigned c_columns = 8;
    // Before the options are read: neither fader nor button.
    static constexpr TPlaybackType c_mode_unset = static_cast<TPlaybackType>(3);

    // Takes the remembered play tab as its mode. Observes nothing until
    // shown.
    CWindowPlaybackGrid(CArea2* parent, CProxyLantara* root);
    // Remembers the mode in the options (sent only when it differs).
    ~CWindowPlaybackGrid() override;

    CProxyLantara* GetRoot() const { return m_root; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    // Shown: observes the manager, the GUI playback selection and the
    // options. Hidden: lets all of them and every listed playback go.
    void OnVisible() override;

    // The command buttons' enabled states from the GUI playback selection:
    // "Clear" always, "Assign", "Set Bundle" and "Bank Safe" with one or
    // more, "Edit" and "Swap" with exactly one; "Swap" is on while a swap
    // source is held.
    virtual void UpdateControls();
    // The mode button flips the mode and clears the GUI playback selection;
    // nothing else happens here.
    virtual void OnChange(CArea2* sender);

    void Setlabels();
    // A different mode relabels and refreshes; the same does nothing.
    void SetMode(TPlaybackType mode);
    TPlaybackType GetMode() const { return m_mode; }
    // Holding "Clear" clears every bank of the mode's type.
    void OnLongClick(CArea2* sender);

    // Appends an area to the grid (the window owns it as a child); laid out
    // n = count / 8 to a row, in eight rows.
    void AddGridArea(CArea2* area);
    const std::vector<CArea2*>& GetGridAreas() const { return m_grid_areas; }
    // The entry's position in the grid list, -1 for none.
    int IndexOfGridArea(const CArea2* area) const;

    CPrxPlayback* GetSwapSource() const { return m_swap_source; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetModeButton() const { return m_mode_button; }
    CAreaButtonSoft* GetClear() const { return m_clear; }
    CAreaButtonSoft* GetAssign() const { return m_assign; }
    CAreaButtonSoft* GetSetBundle() const { return m_set_bundle; }
    CAreaButtonSoft* GetBankSafe() const { return m_bank_safe; }
    CAreaButtonSoft* GetSwap() const { return m_swap; }
    CAreaButtonSoft* GetEdit() const { return m_edit; }
    CAreaLabel* GetRowLabel(unsigned row) const { return row < c_rows ? m_row_labels[row] : nullptr; }
    CAreaLabel* GetColumnLabel(unsigned column) const { return column < c_columns ? m_column_labels[column] : nullptr; }
    const CSubjectList<CPrxPlayback>& GetObserved() const { return *m_observed; }

protected:
    // The dashboard bank whose strips the mode's playbacks stand on.
    CPrxDashboardBank* BankOfMode() const;
    // The GUI playback selection as it is now; empty without one.
    std::vector<CPrxPlayback*> Selected() const;
    void Rebuild();

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxPlaybackManager* m_manager;
    CPrxDashboardBank* m_bank_fader;
    CPrxDashboardBank* m_bank_button;
    CPrxDashboardDisplay* m_display;
    CPrxSelectionPlayback* m_selection;
    CPrxOptions* m_options;
    // Kept for the screens to come; not used.
    CPrxCueManager* m_cuelists;
    CPrxGroupManager* m_groups;

    TPlaybackType m_mode = c_mode_unset;
    // Not owned; the playback picked with "Swap", null when none.
    CPrxPlayback* m_swap_source = nullptr;

private:
    CAreaButtonSoft* ButtonOfKey(int key) const;
    void LayoutGridAreas(int left, int width);
    void Detach();

    std::unique_ptr<CSubjectList<CPrxPlayback>> m_observed;
    // Children of the window; the list only orders them.
    std::vector<CArea2*> m_grid_areas;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_mode_button = nullptr;
    CAreaButtonSoft* m_clear = nullptr;
    CAreaButtonSoft* m_assign = nullptr;
    CAreaButtonSoft* m_set_bundle = nullptr;
    CAreaButtonSoft* m_bank_safe = nullptr;
    CAreaButtonSoft* m_swap = nullptr;
    CAreaButtonSoft* m_edit = nullptr;
    std::array<CAreaLabel*, c_rows> m_row_labels{};
    std::array<CAreaLabel*, c_columns> m_column_labels{};
};
