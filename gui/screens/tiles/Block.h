#pragma once

#include "engine/dashboard/BaseDashboardGrid.h"
#include "gui/toolkit/Area2.h"

#include <string>
#include <vector>

class CProxyLantara;
class CPrxDashboardGrid;

// The tile of one position of a dashboard grid page: frame, label and state
// colours of the object behind its button. Presses go to the grid as button
// down and up and are left unhandled, so the grid window sees them too. The
// derived tile binds its object in SetHandle, which runs whenever the grid's
// page or whole state changes; the base lays out the children the derived
// tile adds. GUI thread only.
class CBlock : public CArea2 {
public:
    static constexpr unsigned c_width = 117;
    static constexpr unsigned c_height = 92;
    static constexpr unsigned c_font_small = 9;
    static constexpr unsigned c_font_large = 10;
    // Taller tiles than this use the large font.
    static constexpr unsigned c_font_large_above = 75;
    // Shorter tiles than this draw their label at the top edge.
    static constexpr unsigned c_label_low_below = 61;
    static constexpr unsigned c_shortest_label = 6;

    // The grid is observed only while the tile is visible; it may be null.
    CBlock(CArea2* parent, CProxyLantara* proxy, TDashGridButton button, const CColour8& colour,
           const std::string& label, CPrxDashboardGrid* grid);
    ~CBlock() override;

    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Store a different colour (the pen also makes the frame again) and
    // repaint; neither reaches the children.
    void SetColourPen(const CColour8& colour) override;
    void SetColourFont(const CColour8& colour) override;
    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;
    CRect GetClientRect() const override;

    // A grid notification; ncAll and ncPage rebind through SetHandle.
    virtual void UpdateObserverDashboard(unsigned code);
    // Pen and font from the active and on states.
    virtual void UpdateColours();
    // Binds the derived tile to the object at its absolute index.
    virtual void SetHandle() {}

    // The absolute index of the tile's object: page x page size + button.
    // Hides the toolkit's position in the parent's list on purpose.
    int GetIndex() const;
    TDashGridButton GetButton() const { return m_button; }
    CPrxDashboardGrid* GetGrid() const { return m_grid; }
    bool GetOn() const { return m_on; }
    void SetOn(bool on);
    bool GetActive() const { return m_active; }
    void SetActive(bool active);
    std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label);
    // Read and written only by the fixture view's drag selection.
    bool GetPreviousSelection() const { return m_previous_selection; }
    void SetPreviousSelection(bool previous) { m_previous_selection = previous; }
    // The frame glyph stretched to the tile and tinted with the pen.
    void LoadFrame();
    const COrvelImage& GetFrame() const { return m_frame; }

    // Middle shortening, counted in characters: while the text is wider
    // than the limit and longer than six characters, its middle becomes
    // "...", two characters shorter a step.
    void MiddleShorten(unsigned limit, std::string& text) const;
    static std::string MiddleCut(const std::string& text);
    // The near-square grid of the areas in the rectangle, row by row.
    static void LayoutGrid(const std::vector<CArea2*>& areas, const CRect& rect);
    // Columns of the near-square grid of n cells in a rectangle of that
    // aspect (width over height); at least 1.
    static unsigned GridColumns(unsigned count, float aspect);

protected:
    // The children as a list, for the layouts.
    std::vector<CArea2*> Children() const { return m_children; }

    CProxyLantara* m_proxy;
    CPrxDashboardGrid* m_grid;
    COrvelImage m_frame;
    TDashGridButton m_button;
    std::string m_label;
    CColour8 m_colour_object;
    bool m_on = false;
    bool m_active = false;
    bool m_previous_selection = false;
};
