#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CAreaButton;
class CAreaCaptionBar;
class CAreaGrid;
class CProxyLantara;
class CPrxCuelist;
class CPrxDashboardGrid;
class CPrxSelectionPlayback;

// What the record and load questions of a dashboard grid share: the caption
// bar at the left, the answer's grid and the cues of the first selected
// playback's cuelist, which they follow while open. The questions never
// close themselves: the owner removes them when the grid's flag drops.
// GUI thread only.
class CDialogQueryCues : public CDialog {
public:
    static constexpr unsigned c_width = 350;
    static constexpr unsigned c_height = 250;

    ~CDialogQueryCues() override;

    CPrxDashboardGrid* GetGrid() const { return m_grid; }
    // Null in a question without cues.
    CAreaGrid* GetCueGrid() const { return m_cues; }
    CPrxCuelist* GetCuelist() const { return m_cuelist; }
    int GetSelectedRow() const { return m_row; }

    // Shows that cuelist's cues from its current cue; null shows none and
    // keeps the selected row.
    void SetCuelist(CPrxCuelist* cuelist);
    // The row count from the shown cuelist.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption);
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& icons);
    void OnSelect(CArea2* grid, unsigned column, unsigned row);

protected:
    // A key and the button it presses; a null button swallows the key.
    struct SQueryKey {
        int key;
        CAreaButton* button;
    };

    CDialogQueryCues(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, const char* class_name,
                     const char* caption);

    // Adds the cue grid; the derived question's constructor calls it in its
    // order of controls.
    void AddCueGrid();
    // Starts following the playback selection; the derived question's
    // constructor calls it last.
    void Follow();
    // The keys the question answers; a key not listed passes on.
    virtual std::vector<SQueryKey> Keys() const = 0;
    // The rows or the selected row changed.
    virtual void OnRowsChanged() {}
    // Repaints the rows and scrolls to the selected one.
    void ShowRows();

    CAreaCaptionBar* m_caption = nullptr;
    CAreaGrid* m_cues = nullptr;
    // Not owned; the root proxy outlives the console.
    CPrxDashboardGrid* m_grid;
    int32_t m_row = 0;

private:
    void UpdateObserverSelection();
    void UpdateObserverCuelist(unsigned code);
    // The button of that key; false when the question does not answer it.
    bool Find(int key, CAreaButton*& button) const;

    // Observed, not owned.
    CPrxSelectionPlayback* m_selection;
    CPrxCuelist* m_cuelist = nullptr;
};
