#pragma once

#include "gui/toolkit/Area2.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CAreaScrollbar;

// What an owner does with the objects a smart grid hands it.
enum TSelectionAction : int32_t {
    saClear = 0,
    saAdd = 1,
    saSet = 2,
    saToggle = 3,
};

// The gesture applied to a selection of the grid's objects: cleared, the
// objects added, set or toggled.
template <class TSelection, class TItems>
void ApplySelectionAction(TSelection& selection, const TItems& items, TSelectionAction action) {
    switch (action) {
    case saClear:
        selection.Clear();
        break;
    case saAdd:
        selection.Add(items);
        break;
    case saSet:
        selection.Set(items);
        break;
    case saToggle:
        selection.Toggle(items);
        break;
    }
}

// The toolkit's table: a virtual grid of up to 32 columns and 2048 rows whose
// cells are never stored but asked for through callbacks each time a row is
// drawn. Framed (a caption band, a scrollbar on the right, a 3-pixel inset
// content; dragging selects cells) or plain (rows with thin lines; dragging
// scrolls), fixed at construction. Content follows a dragging finger, eases
// onto whole rows, can be pulled down past the top to ask for a refresh and
// steps one row per wheel notch. Only rows in view are ever rendered, each
// into one scratch image. The rendered content is kept between frames: on the
// software path a frame in which only rows were invalidated, or the offset
// moved, renders just those rows (and the rows a scroll uncovers) and copies
// them to the screen. GUI thread only.
class CAreaGrid : public CArea2 {
public:
    static constexpr int c_default_row_height = 45;
    static constexpr unsigned c_max_rows = 2048;
    static constexpr unsigned c_max_columns = 32;
    static constexpr unsigned c_default_custom_width = 50;
    static constexpr int c_frame_gutter = 3;
    static constexpr int c_max_scroll = -200;
    static constexpr int c_min_offset = -500;
    static constexpr unsigned c_caption_height = 35;
    static constexpr unsigned c_scrollbar_width = 35;

    // Every callback gets the user pointer and the grid first.
    using TOnGetCell = void (*)(void* user, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    using TOnGetCellSecondLine = void (*)(void* user, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                          CColour8& colour);
    using TOnGetCaption = void (*)(void* user, CArea2* grid, unsigned column, std::string& caption);
    using TOnCell = void (*)(void* user, CArea2* grid, unsigned column, unsigned row);
    using TOnNotify = void (*)(void* user, CArea2* grid);
    using TOnDragOver = TPointerType (*)(void* user, CArea2* grid, CArea2* dragged, const CPoint& point, bool& handled);
    using TOnDragDrop = void (*)(void* user, CArea2* grid, CArea2* dragged, const CPoint& point, bool& handled);

    // The area copies its background exactly when it is plain. A framed
    // grid owns its scrollbar as a child. With `outlineSelection` every
    // selected cell gets a one-pixel outline.
    CAreaGrid(CArea2* parent, bool framed, bool outlineSelection);
    ~CAreaGrid() override;

    // --- callbacks; each replaces the one before, null unbinds ---

    // Starts with an empty text, the font colour, not highlighted, no icons.
    void SetOnGetCell(void* user, TOnGetCell callback);
    // Starts with an empty text and the font colour.
    void SetOnGetCellSecondLine(void* user, TOnGetCellSecondLine callback);
    void SetOnGetCaption(void* user, TOnGetCaption callback);
    // At a press on a row, before the selection changes.
    void SetOnClick(void* user, TOnCell callback);
    void SetOnDblClick(void* user, TOnCell callback);
    // At the end of a press whose rectangle was stored as the selection.
    void SetOnLongClick(void* user, TOnCell callback);
    void SetOnMouseUp(void* user, TOnNotify callback);
    void SetOnRectChanged(void* user, TOnNotify callback);
    // At the release of a pull more than 200 pixels past the first row.
    void SetOnRefresh(void* user, TOnNotify callback);
    void SetOnDragOver(void* user, TOnDragOver callback);
    void SetOnDragDrop(void* user, TOnDragDrop callback);

    // --- rows, columns and widths ---

    // At most 2048. Keeps the selection, offset and target, columns and
    // callbacks; a framed grid's scrollbar pulls a position past the new
    // end back.
    void SetRows(unsigned rows);
    unsigned GetRows() const { return m_rows; }
    // 1 to 32.
    virtual void SetColumns(unsigned columns);
    unsigned GetColumns() const { return m_columns; }
    unsigned GetVisibleRows() const { return m_visible_rows; }
    void SetAutoWidth(bool automatic);
    bool GetAutoWidth() const { return m_auto_width; }
    // Widths of columns beyond the list are 50.
    void SetCustomWidth(unsigned column, unsigned width);
    unsigned GetCustomWidth(unsigned column) const;
    // What each column of first to last gets of the width that the custom
    // widths of the other columns leave; 0 when they leave none.
    unsigned GetColumnWidthLeft(unsigned first, unsigned last) const;
    // Doubled on a high-density display; nothing is laid out again, but the
    // next paint renders every row.
    void SetRowHeight(unsigned height);
    int GetRowHeight() const { return m_row_height; }
    unsigned GetCaptionHeight() const { return m_caption_height; }
    unsigned GetScrollbarWidth() const { return m_scrollbar_width; }
    void SetVisibleRows();
    // The cell in the content's coordinates, top 0 and one pixel less high
    // than a row; the column is limited to the last one.
    CRect GetCellRect(unsigned column, int row) const;
    // Row -1 above the rows; a point right of the last column counts on
    // with the last column's width.
    void PointToCell(const CPoint& point, unsigned& column, int& row) const;

    // --- selection, in cells ---

    // A top beyond the rows empties the rectangle.
    void SetSelectionRect(const CRect& rect);
    const CRect& GetSelectionRect() const { return m_selection; }

    // --- scrolling ---

    void Goto(unsigned row, bool now);
    void GotoHome();
    void GotoEnd();
    // The offset; the target stays.
    void SetScroll(int offset);
    int GetScroll() const { return m_offset; }
    int GetScrollTarget() const { return m_target; }
    void CalculateScrollSnap(int offset);
    // The nearest offset that shows whole rows, within 0 to the end.
    int Snap(int offset) const;
    // Strictly between the first row in view and the first row below.
    bool IsVisible(unsigned row) const;
    // Shows rows, visible rows and position on the scrollbar.
    void UpdateControls();
    // Null on a plain grid.
    CAreaScrollbar* GetScrollbar() const { return m_scrollbar; }

    // --- painting and invalidation ---

    // Everything: the next paint renders frame, captions and every row.
    void Invalidate() override;
    // Only the row: the next software paint renders it alone.
    void InvalidateRow(unsigned row);
    void InvalidateCell(unsigned column, unsigned row);
    void InvalidateContent();
    bool IsRowToRefresh(unsigned row) const { return row < c_max_rows && m_refresh.test(row); }
    void SetColourPen(const CColour8& colour) override;
    void SetIsDimmable(bool dimmable) {
        m_dimmable = dimmable;
        m_content_kept = false;
    }
    void SetIconRight(bool right) {
        m_icons_right = right;
        m_content_kept = false;
    }
    void SetDragable(bool dragable) { m_dragable = dragable; }
    bool GetDragable() const { return m_dragable; }
    bool GetIsBeingDragged() const { return m_being_dragged; }
    bool GetFramed() const { return m_framed; }
    std::string GetCaption(unsigned column) const;
    void SetRefresh();
    // The pen colour dimmed by 0.6.
    CColour8 GetColourSelected() const;
    const COrvelImage& GetContentImage() const { return m_content; }

    // --- the area's hooks ---

    // The full paint, which also keeps the content for the next frames.
    void OnPaint(CTexture& target) override;
    // Software path: where the target still shows the last paint and only
    // rows or the offset changed since, only those rows are rendered (kept
    // content moved for a scroll) and copied; otherwise the full paint.
    void PaintRecursive(CTextureAdapter& target, const CPoint& offset, bool force) override;
    // A grid that paints only its changed rows changes only their strips.
    CRect GetInvalidatedRect(const CPoint& offset, const CRect& clip) const override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseWheel(const CPoint& point, int delta, bool& handled) override;
    void OnDragDrop(const CPoint& point, CArea2* source, bool& handled) override;
    TPointerType OnDragOver(const CPoint& point, CArea2* source, bool& handled) override;
    // Eases the offset toward the target while not pressed.
    void OnTimer(float delta) override;
    void OnResize() override;

    // --- for derived grids ---

    // Paints one cell into an image of the cell's size, already filled with
    // the row's background.
    virtual void CreateCell(unsigned column, unsigned row, CBaseImage& image);
    virtual void PaintCaption(CTexture& target);
    virtual bool HasOnGetCellCallBack() const { return m_on_get_cell != nullptr; }
    virtual void GetCellInfo(unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                             std::vector<COrvelImage>& icons);

protected:
    // Renders the row into the scratch row image.
    void CreateRow(unsigned row, COrvelImage& image);
    // Renders the row into the content at y.
    void PaintRow(unsigned row, int y);
    // The content's size: inside the frame, or the whole area.
    int ContentWidth() const;
    int ContentHeight() const;
    // Offset and target after a drag by the pointer.
    void DragTo(const CPoint& point);
    // The rectangle from the anchor cell to the cell, as a drag selects it.
    CRect SpanFromAnchor(unsigned column, int row) const;
    // A new offset: stored (not below -500), repainted (by moving the kept
    // content where it is kept), shown on the bar.
    void MoveOffset(int offset);
    // The frame timer eases the offset towards the target: it is woken for
    // that whenever the two differ.
    void WakeWhenMoving();
    void Notify(TOnNotify callback, void* user);

    std::vector<unsigned> m_custom_widths;
    // One bit per row recorded by the invalidation operations.
    std::bitset<c_max_rows> m_refresh;
    unsigned m_columns = 1;
    unsigned m_visible_rows = 0;
    int m_row_height;
    int m_anchor_row = -1;
    unsigned m_anchor_column = 0;
    unsigned m_caption_height;
    bool m_auto_width = true;
    bool m_pressed = false;
    CRect m_selection;
    bool m_outline_selection;
    bool m_dragable = false;
    unsigned m_rows = 0;
    CAreaScrollbar* m_scrollbar = nullptr;
    COrvelImage m_frame_top;
    COrvelImage m_frame_middle;
    COrvelImage m_frame_bottom;
    COrvelImage m_content;
    // Scratch image of the row being rendered.
    COrvelImage m_row_image;
    CPoint m_last_pointer;
    unsigned m_scrollbar_width;
    int m_offset = 0;
    int m_target = 0;
    bool m_framed;
    bool m_being_dragged = false;
    bool m_icons_right = false;
    bool m_dimmable = false;
    bool m_updating_controls = false;
    // Whether m_content holds the whole picture at m_content_offset, apart
    // from the rows marked in m_refresh.
    bool m_content_kept = false;
    int m_content_offset = 0;

private:
    static void ScrollbarChanged(void* user, CArea2* sender);
    // Fits the text into the width from the size on (ShrinkText) and
    // renders it left-aligned and vertically centred on the anchor; the size
    // becomes the one the text ended with. A text still wider than `room`
    // (what the target leaves it before the next column) is cut at its end
    // with an ellipsis rather than sliced there.
    void RenderFitted(CBaseImage& target, const std::string& text, unsigned maxWidth, unsigned& size,
                      const CColour8& colour, const CPoint& anchor, unsigned room) const;
    // A text fitted and rendered once: the same text, width, size and colour
    // in the grid's font give the same pixels, so "On" in a hundred cells is
    // laid out once. A full paint drops what was not used since the one
    // before.
    struct SFittedText {
        unsigned size = 0; // the size the text ended with
        COrvelImage image;
        unsigned used = 0; // the full paint that last took it
    };
    const SFittedText& FittedText(const std::string& text, unsigned maxWidth, unsigned size, const CColour8& colour,
                                  unsigned room) const;
    void DropUnusedTexts();
    void PaintFrame();
    void PaintRefreshIndicator();
    // Whether this paint may render only what changed.
    bool CanPaintChanged(bool force) const;
    // The rows marked, and those a moved offset uncovers, into the content
    // and from there into the view.
    void PaintChanged(CBaseImage& view);
    // Moves the kept content by the offset's change and fills the uncovered
    // band [top, bottom) of content rows with the brush.
    void ScrollContent(int& top, int& bottom);
    // The row's whole strip at y rendered again from the brush.
    void RepaintRowStrip(unsigned row, int y);
    // Content rows [top, bottom) into the view at the content's place.
    void DrawContent(CBaseImage& view, int top, int bottom) const;
    CPoint ContentOrigin() const;
    // The piece blended at `at`, except where it covers the hole.
    static void BlendAround(CBaseImage& target, const CPoint& at, const COrvelImage& piece, const CRect& hole);
    void PaintCellIcons(CBaseImage& image, const std::vector<COrvelImage>& icons) const;
    unsigned LastColumn() const { return m_columns - 1; }
    // Widths before the column, for custom widths.
    int CustomLeft(unsigned column) const;

    mutable std::unordered_map<std::string, SFittedText> m_fitted;
    mutable std::string m_fitted_font;
    mutable unsigned m_fitted_style = 0;
    unsigned m_fitted_paint = 0;

    void* m_user_get_cell = nullptr;
    TOnGetCell m_on_get_cell = nullptr;
    void* m_user_second_line = nullptr;
    TOnGetCellSecondLine m_on_second_line = nullptr;
    void* m_user_caption = nullptr;
    TOnGetCaption m_on_caption = nullptr;
    void* m_user_click = nullptr;
    TOnCell m_on_click = nullptr;
    void* m_user_dbl_click = nullptr;
    TOnCell m_on_dbl_click = nullptr;
    void* m_user_long_click = nullptr;
    TOnCell m_on_long_click = nullptr;
    void* m_user_mouse_up = nullptr;
    TOnNotify m_on_mouse_up = nullptr;
    void* m_user_rect_changed = nullptr;
    TOnNotify m_on_rect_changed = nullptr;
    void* m_user_refresh = nullptr;
    TOnNotify m_on_refresh = nullptr;
    void* m_user_drag_over = nullptr;
    TOnDragOver m_on_drag_over = nullptr;
    void* m_user_drag_drop = nullptr;
    TOnDragDrop m_on_drag_drop = nullptr;
};
