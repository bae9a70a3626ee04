#pragma once

#include "gui/toolkit/Area2.h"

#include <string>
#include <vector>

class CAreaCaptionBar;
class CAreaGrid;
class CProxyLantara;
class CSubject;

// The base of every monitor: an input and an output side, each a grid with
// a caption bar beside it, side by side (orientation 1) or stacked (0),
// either one hidden on request. Concrete monitors fill the grids through
// the hooks; the grid pointer tells them which side asks. GUI thread only.
class CViewMonitorItem : public CArea2 {
public:
    static constexpr unsigned c_bar_narrow = 40;
    static constexpr unsigned c_bar_wide = 50;
    // From this monitor width on the bars are wide.
    static constexpr unsigned c_bar_wide_from = 800;
    static constexpr int c_gap = 4;

    // No sides yet: the page shows them.
    CViewMonitorItem(CArea2* parent, CProxyLantara* proxy);
    ~CViewMonitorItem() override;

    CProxyLantara* GetProxy() const { return m_proxy; }
    CAreaGrid* GetInputGrid() const { return m_input_grid; }
    CAreaGrid* GetOutputGrid() const { return m_output_grid; }
    CAreaCaptionBar* GetInputBar() const { return m_input_bar; }
    CAreaCaptionBar* GetOutputBar() const { return m_output_bar; }

    // Sizes that the fixed parts make negative are 0.
    void OnResize() override;

    // Creates or removes the side; asking for the state it has does nothing.
    virtual void ShowInput(bool show);
    virtual void ShowOutput(bool show);
    // Clears what the monitor shows; nothing here.
    virtual void FlushHistory();
    // 1 side by side, 0 stacked.
    virtual int GetOrientation() const;
    // A new grid's columns and its bar's caption.
    virtual void OnAddInputArea();
    virtual void OnAddOutputArea();
    // The grids' row counts from the monitor's data.
    virtual void UpdateControls();
    virtual void OnGetCaption(CArea2* grid, unsigned column, std::string& text);
    virtual void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                           bool& selected, std::vector<COrvelImage>& images);
    virtual void OnRectChanged(CArea2* grid);

    static void WrapperGetCaption(void* user, CArea2* grid, unsigned column, std::string& text);
    static void WrapperGetCell(void* user, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& selected, std::vector<COrvelImage>& images);
    static void WrapperRectChanged(void* user, CArea2* grid);

protected:
    // Follows the subject while the monitor is shown and lets it go while
    // hidden; true when shown, for the caller to catch up. Null: false.
    bool FollowWhileShown(CSubject* subject);

    CProxyLantara* m_proxy;
    // Children, owned through the area tree; null while the side is hidden.
    // A monitor with grids of its own keeps the grids null and uses the
    // bars.
    CAreaCaptionBar* m_input_bar = nullptr;
    CAreaCaptionBar* m_output_bar = nullptr;

private:
    // A grid with the three callbacks.
    CAreaGrid* MakeGrid();
    // The output bar drawn flipped exactly when it stands right of an input.
    bool OutputFlipped() const;
    void RemoveSide(CAreaGrid*& grid, CAreaCaptionBar*& bar);
    void LayOutSide(CAreaCaptionBar* bar, CAreaGrid* grid, const CRect& bar_rect, const CRect& grid_rect);

    CAreaGrid* m_input_grid = nullptr;
    CAreaGrid* m_output_grid = nullptr;
};
