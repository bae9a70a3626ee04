#pragma once

#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGridSmart.h"

#include <memory>
#include <string>
#include <vector>

class CProxyLantara;
class CPrxCue;
class CPrxCuelist;
template <class T> class CSubjectList;

// A read-only table of the cues of one cuelist: number (the current cue
// marked ">"), label, condition, delay, fade-in and fade-out, with a bar
// under the delay and fade cells that follows a running cue's position. A
// double click jumps the cuelist to that cue. It observes the cuelist and
// every cue of it, and nothing while hidden: the owner sets the cuelist
// again when it shows it. GUI thread only.
class CPreviewCuelist : public CArea2 {
public:
    static constexpr unsigned c_columns = 6;
    // Above this grid width the wide column widths apply.
    static constexpr unsigned c_narrow_width = 450;

    CPreviewCuelist(CArea2* parent, CProxyLantara* root);
    ~CPreviewCuelist() override;

    // Null shows none; the same cuelist does nothing.
    void SetCuelist(CPrxCuelist* cuelist);
    CPrxCuelist* GetCuelist() const { return m_cuelist; }
    CAreaGridSmart<CPrxCue>* GetGrid() const { return m_grid; }
    unsigned GetRows() const { return m_grid->GetRows(); }
    // The row count: the cuelist's number of cues, 0 without one.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnResize() override;
    void OnVisible() override;

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   float& progress) const;
    int OnGetCount(CArea2* grid) const;
    CPrxCue* OnGetItem(CArea2* grid, unsigned row) const;
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);

    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& selected, std::vector<COrvelImage>& icons, float& progress);
    static int WrapperGetCount(void* self, CArea2* grid);
    static CPrxCue* WrapperGetItem(void* self, CArea2* grid, unsigned row);
    static void WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row);

private:
    void UpdateObserverCueList(unsigned code);
    void UpdateObserverCue(CPrxCue* cue, unsigned code);
    // Every cue of the shown cuelist observed, and only those.
    void RebuildCues();
    // Lets go of the cuelist and of every cue.
    void Forget();

    // Not owned.
    CProxyLantara* m_root;
    CAreaGridSmart<CPrxCue>* m_grid;
    CPrxCuelist* m_cuelist = nullptr;
    std::unique_ptr<CSubjectList<CPrxCue>> m_cues;
};
