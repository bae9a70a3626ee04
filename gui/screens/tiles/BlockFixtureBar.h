#pragma once

#include "base/Colour16.h"
#include "gui/screens/tiles/BlockAttribute.h"
#include "gui/toolkit/Area2.h"
#include "proxy/SubjectList.h"
#include "proxy/fixture/PrxCellsReader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CPrxFixture;
class CPrxFixtureSub;
class CPrxSelectionFixture;

// The cells of a bar inside its fixture tile, painted as one picture: every
// cell stands where the part's tile would stand and looks as that tile with
// its one colour tile would, blue while the part is selected. A bar has up
// to hundreds of cells whose colours change every frame; as areas with
// colour tiles each would be observed, walked and painted on its own. The
// gaps are transparent, so the tile shows there as between its part tiles.
// The fixture view asks the bar for the part under a point. It reads its
// fixture's packed reports as one notice each (CPrxCellsReader). GUI thread
// only.
class CBlockFixtureBar : public CArea2, public CPrxCellsReader {
public:
    // Null selection: no cell shows as selected.
    CBlockFixtureBar(CArea2* parent, CPrxSelectionFixture* selection);
    ~CBlockFixtureBar() override;

    // Observes a different fixture and its parts, and lays out the cells
    // again; the same fixture takes its parts anew.
    void SetFixture(CPrxFixture* fixture);
    CPrxFixture* GetFixture() const { return m_fixture; }

    unsigned GetCellCount() const { return static_cast<unsigned>(m_cells.size()); }
    // In the bar's own coordinates; an empty rectangle past the cells.
    CRect GetCellRect(unsigned cell) const;
    CPrxFixtureSub* GetCellPart(unsigned cell) const;
    // The part whose cell holds the point (own coordinates), or null in a
    // gap and outside.
    CPrxFixtureSub* GetPartAt(const CPoint& point) const;
    // Read and written only by the fixture view's drag selection; cells
    // past the count read false and keep nothing.
    bool GetPreviousSelection(unsigned cell) const;
    void SetPreviousSelection(unsigned cell, bool previous);
    // The picture as the next paint shows it.
    const COrvelImage& GetPicture();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Any other reason to paint paints the whole bar; changed cells alone
    // repaint just those cells over what the target still shows, on both
    // paint paths.
    void Invalidate() override;
    void PaintRecursive(CTextureAdapter& target, const CPoint& offset, bool force) override;
    CRect GetInvalidatedRect(const CPoint& offset, const CRect& clip) const override;
    // The cells a packed report stored: their looks are taken again, and
    // those that changed are redrawn.
    void UpdateCells(CPrxFixture* fixture, std::span<const int> cells) override;
    void OnPaint(CTexture& target) override;
    void OnRenderCopy(SDL_Renderer* renderer, const CRect& rect) override;
    void OnResize() override;
    void OnVisible() override;

private:
    struct SCell {
        CPrxFixtureSub* part = nullptr;
        CRect rect;
        // The rectangle within the bar: x0 .. x1 - 1, y0 .. y1 - 1; empty
        // (x0 == x1) for a cell without room. Made with the layout.
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        CColour16 colour;
        float level = 1.0f;
        bool dimmer = false;
        bool selected = false;
        bool previous = false;
        // The bar observes the part and finds it in this cell.
        bool observed = false;
        // Listed in m_stale.
        bool stale = false;
        CBlockAttribute::SCombinedSource source;
    };
    // The pixels x0 .. x1 - 1 of one picture row that a cell covers.
    struct SSpan {
        uint16_t x0 = 0;
        uint16_t x1 = 0;
    };

    // The fixture's parts observed and one cell each, all to be drawn.
    void TakeParts();
    void Layout();
    // Only the parts of cells with room on screen are observed.
    void ObserveShownParts();
    void TakeSelection();
    // A part's shown values into its cell; true when they changed.
    bool TakeLook(SCell& cell) const;
    void UpdatePart(unsigned cell, unsigned code);
    // The cell's look changed: redrawn at the next paint, which may be of
    // the changed cells alone.
    void MarkStale(unsigned cell);
    // MarkStale in two halves, for a report of many cells: listed, then the
    // bar invalidated for them once.
    void ListStale(unsigned cell);
    void InvalidateCells();
    // Whether this paint may draw the changed cells alone: the target still
    // shows the last paint, and nothing but cells asked for this one.
    bool PaintsCellsOnly(bool force) const;
    // The changed cells into the target (of the bar's size), which keeps
    // every other pixel; the picture takes them at its next whole drawing.
    void PaintStaleCells(CTextureAdapter& target);
    // The cell of an observed part; -1 for any other subject.
    int CellOf(const CSubject* subject);
    // The picture whole when it lacks cells, else its changed cells.
    void Redraw();
    // Rows a cell is drawn into: the bar's pixel (x, y) at
    // first[y * stride + x], for x below width and y below height; no first
    // for a target without whole rows of the bar.
    struct SRows {
        CColour8* first = nullptr;
        size_t stride = 0;
        int width = 0;
        int height = 0;
    };
    SRows PictureRows();
    // A view of the bar's size.
    SRows TargetRows(CTextureAdapter& target) const;
    void DrawCell(const SCell& cell, const SRows& to);
    // The column of a cell's colour tile without outline and written level,
    // each row one colour; valid until the next call.
    const CColour8* MakeColumn(const SCell& cell, unsigned short height);
    // MakeColumn through the columns kept by their look.
    const CColour8* RowsColumn(const SCell& cell, unsigned short height);
    // The colour tile with outline or written level, as the part tile
    // draws it; valid until the next call.
    const COrvelImage& MakeTile(const SCell& cell, unsigned short width, unsigned short height, bool percentage);
    // The picture's pixels of the cell, or of every cell, into the target
    // (of the bar's size); the gaps keep the target's pixels.
    void CopyCell(CTextureAdapter& target, const CRect& rect) const;
    void CopyCells(CBaseImage& target) const;

    COrvelImage m_picture;
    // One cell's value picture and colour tile.
    COrvelImage m_value;
    COrvelImage m_tile;
    CPrxFixture* m_fixture = nullptr;
    CPrxSelectionFixture* m_selection;
    std::unique_ptr<CSubjectList<CPrxFixtureSub>> m_parts;
    // Each observed part's cell: a frame brings a colour code from every
    // part, which a search for it would make quadratic in the parts.
    std::unordered_map<const CSubject*, unsigned> m_cell_of;
    // The cell after the one told last: the fixture mirror tells its cells
    // in their order, so this is nearly always the next one told, found
    // without the lookup.
    unsigned m_next_told = 0;
    std::vector<SCell> m_cells;
    // Cells whose look changed since the picture was drawn; all of them
    // after a layout.
    std::vector<unsigned> m_stale;
    // Round the stale cells, each within the bar, as SCell's x0 .. y1;
    // empty while x0 >= x1. A report lists a bar's cells a frame, and a
    // rectangle's union and intersection through calls cost more than
    // the rest of the listing.
    struct SBounds {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        bool IsEmpty() const { return x0 >= x1; }
        void Add(const SCell& cell) {
            if (cell.x0 >= cell.x1) {
                return;
            }
            if (IsEmpty()) {
                *this = SBounds{cell.x0, cell.y0, cell.x1, cell.y1};
                return;
            }
            x0 = std::min(x0, cell.x0);
            y0 = std::min(y0, cell.y0);
            x1 = std::max(x1, cell.x1);
            y1 = std::max(y1, cell.y1);
        }
        CRect Rect() const {
            CRect rect;
            if (!IsEmpty()) {
                rect.Init(x0, y0, x1 - x0, y1 - y0);
            }
            return rect;
        }
    };
    SBounds m_stale_bounds;
    // Cells with room in the bar, as laid out.
    unsigned m_shown_cells = 0;
    bool m_all_stale = true;
    // Row by row, the runs the cells cover: row y's are m_spans from
    // m_row_start[y] to m_row_start[y + 1]. Made with the layout.
    std::vector<SSpan> m_spans;
    std::vector<unsigned> m_row_start;
    // One column of a cell's colour tile, kept between cells.
    std::vector<CColour8> m_column;
    // Cells were painted into the target alone since the picture was drawn.
    bool m_picture_behind = false;
    // Invalid for changed cells alone (MarkStale), not by anyone else.
    bool m_cells_only = false;
    // The software path's target shows the bar as last painted; false until
    // a whole paint, and after a walk that painted over it.
    bool m_shown = false;
};
