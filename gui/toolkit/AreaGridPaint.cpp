// The grid's painting: frame, captions, rows composed from cells, the
// refresh indicator of a pull, and the repaint of only what changed.
#include "gui/toolkit/AreaGrid.h"

#include "app/App.h"
#include "gui/toolkit/AreaScrollbar.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/PaintCover.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned c_grid_loading_size = 30;
constexpr int c_grid_loading_top = 14;
constexpr int c_grid_caption_inset = 9;
// A caption starts its column's inset to the right, so fitted into the whole
// width it would run up to the next caption; this much stays between them.
constexpr int c_grid_caption_gap = 4;
constexpr int c_grid_text_left = 5;
constexpr int c_grid_text_margin = 8;
constexpr float c_grid_line_dim = 0.4f;
constexpr float c_grid_first_line = 0.3f;
constexpr float c_grid_second_line = 0.7f;
// The frame is painted only for widths in this open range.
constexpr unsigned c_grid_frame_min_width = 60;
constexpr unsigned c_grid_frame_max_width = 2560;
// Fitted texts a grid keeps at most.
constexpr std::size_t c_grid_fitted_max = 256;

unsigned short GridSide(int side) {
    return static_cast<unsigned short>(std::clamp(side, 0, COrvelImage::c_image_max_size));
}

// A fitting width; none left gives 0.
unsigned GridFitWidth(int width) {
    return width > 0 ? static_cast<unsigned>(width) : 0;
}

} // namespace

void CAreaGrid::PaintFrame() {
    // Outside the range there is no frame; pieces of an earlier size would
    // otherwise stay.
    if (m_width <= c_grid_frame_min_width || m_width >= c_grid_frame_max_width || m_width <= m_scrollbar_width) {
        m_frame_top = COrvelImage();
        m_frame_middle = COrvelImage();
        m_frame_bottom = COrvelImage();
        return;
    }
    CToolkitPages::i_glyph_man.GetFrameGrid(m_frame_top, m_frame_middle, m_frame_bottom, m_width - m_scrollbar_width,
                                            m_height, m_caption_height);
    for (COrvelImage* piece : {&m_frame_top, &m_frame_middle, &m_frame_bottom}) {
        piece->Fill(m_colour_pen, true);
    }
}

void CAreaGrid::OnPaint(CTexture& target) {
    DropUnusedTexts();
    if (m_dimmable) {
        target.Fill(m_colour_brush, false);
    }
    if (m_framed) {
        // The content is copied over its rectangle below, whatever lies
        // there: the frame is blended only around it.
        CRect content;
        content.Init(c_frame_gutter, static_cast<int>(m_caption_height) + c_frame_gutter, m_content.GetWidth(),
                     m_content.GetHeight());
        BlendAround(target, CPoint(), m_frame_top, content);
        BlendAround(target, CPoint(0, m_frame_top.GetHeight()), m_frame_middle, content);
        BlendAround(target, CPoint(0, static_cast<int>(m_height) - m_frame_bottom.GetHeight()), m_frame_bottom,
                    content);
        PaintCaption(target);
    }
    m_content.Fill(m_colour_brush, false);
    const int contentHeight = m_content.GetHeight();
    // Rows wholly above the top are skipped without being rendered.
    unsigned row = m_offset > 0 ? static_cast<unsigned>((m_offset - 1) / m_row_height) : 0;
    int y = static_cast<int>(row) * m_row_height - m_offset;
    const CColour8 line = m_colour_pen.Dim(c_grid_line_dim);
    for (; row < m_rows && y < contentHeight; ++row) {
        if (y + m_row_height >= 0) {
            PaintRow(row, y);
            m_refresh.reset(row);
        }
        y += m_row_height;
        if (!m_framed && row + 1 < m_rows) {
            m_content.DrawLine(0, y - 1, static_cast<int>(m_width), y - 1, line);
        }
    }
    // The indicator lies over the rows: content holding it is not kept.
    const bool indicator = m_being_dragged && m_dragable;
    if (indicator) {
        PaintRefreshIndicator();
    }
    m_content_kept = !indicator;
    m_content_offset = m_offset;
    target.Draw(ContentOrigin(), m_content, false);
}

void CAreaGrid::BlendAround(CBaseImage& target, const CPoint& at, const COrvelImage& piece, const CRect& hole) {
    const int width = piece.GetWidth();
    const int height = piece.GetHeight();
    if (width == 0 || height == 0) {
        return;
    }
    // The hole in the piece's coordinates, limited to the piece.
    const int left = std::clamp(hole.GetLeft() - at.GetX(), 0, width);
    const int right = std::clamp(hole.GetLeft() + hole.GetWidth() - at.GetX(), left, width);
    const int top = std::clamp(hole.GetTop() - at.GetY(), 0, height);
    const int bottom = std::clamp(hole.GetTop() + hole.GetHeight() - at.GetY(), top, height);
    if (left == right || top == bottom) {
        target.Blend(at, piece);
        return;
    }
    const CTextureAdapter whole(piece);
    const int parts[4][4] = {{0, 0, width, top},
                             {0, bottom, width, height - bottom},
                             {0, top, left, bottom - top},
                             {right, top, width - right, bottom - top}};
    for (const auto& part : parts) {
        if (part[2] <= 0 || part[3] <= 0) {
            continue;
        }
        CRect rect;
        rect.Init(part[0], part[1], part[2], part[3]);
        const CTextureAdapter view(rect, whole);
        target.Blend(at + CPoint(part[0], part[1]), view);
    }
}

CPoint CAreaGrid::ContentOrigin() const {
    return m_framed ? CPoint(c_frame_gutter, static_cast<int>(m_caption_height) + c_frame_gutter) : CPoint();
}

bool CAreaGrid::CanPaintChanged(bool force) const {
    // Anything beyond rows and offset, or a target that no longer shows the
    // last paint (forced, background or popup), needs the full paint; so
    // does a paint beneath a popup, which darkens the grid's whole rectangle.
    return m_visible && !force && m_content_kept && !m_background_invalid && m_popup == nullptr &&
           !PaintingUnderPopup() && !(m_being_dragged && m_dragable) && m_content.GetWidth() > 0 &&
           m_content.GetHeight() > 0;
}

void CAreaGrid::PaintRecursive(CTextureAdapter& target, const CPoint& offset, bool force) {
    // Painted over by a later area of this walk, the grid paints nothing of
    // itself (the base and the branch below skip it), so the content it
    // keeps no longer matches the screen: the next paint that shows is whole.
    if (m_visible && (m_invalid || force) && CPaintCover::Covers(GetRect() + offset)) {
        m_content_kept = false;
    }
    const bool changed = CanPaintChanged(force);
    // A framed grid's own background is its brush (it copies none), and the
    // content is copied over its rectangle by OnPaint: the brush goes only
    // around it. With a popup the base's rules hold.
    const bool framedWhole = !changed && m_visible && m_framed && !m_copy_background && m_popup == nullptr;
    if (!changed && !framedWhole) {
        CArea2::PaintRecursive(target, offset, force);
        return;
    }
    const CRect rect = GetRect() + offset;
    if (framedWhole && m_background_invalid && m_parent != nullptr) {
        m_parent->CopyBackground(this);
    }
    CTextureAdapter view(rect, target);
    const bool dirty = m_invalid || force;
    if (changed && m_invalid) {
        PaintChanged(view);
    } else if (framedWhole && dirty && CPaintCover::Covers(rect)) {
        m_background_invalid = false;
    } else if (framedWhole && dirty) {
        const CPoint inset = ContentOrigin();
        const int width = static_cast<int>(m_width);
        const int height = static_cast<int>(m_height);
        const int right = inset.GetX() + m_content.GetWidth();
        const int bottom = inset.GetY() + m_content.GetHeight();
        const int ring[4][4] = {{0, 0, width, inset.GetY()},
                                {0, bottom, width, height - bottom},
                                {0, inset.GetY(), inset.GetX(), bottom - inset.GetY()},
                                {right, inset.GetY(), width - right, bottom - inset.GetY()}};
        for (const auto& part : ring) {
            CRect band;
            band.Init(part[0], part[1], part[2], part[3]);
            view.FillRect(m_colour_brush, band);
        }
        OnPaint(view);
        m_background_invalid = false;
    }
    m_invalid = false;
    const CPoint origin = rect.GetTopLeft();
    for (CArea2* child : m_children) {
        child->PaintRecursive(view, origin, framedWhole && dirty);
    }
}

CRect CAreaGrid::GetInvalidatedRect(const CPoint& offset, const CRect& clip) const {
    if (!m_invalid || !CanPaintChanged(false) || m_offset != m_content_offset) {
        return CArea2::GetInvalidatedRect(offset, clip);
    }
    const CRect rect = GetRect() + offset;
    const CRect shown = rect.Intersect(clip);
    const CPoint origin = rect.GetTopLeft() + ContentOrigin();
    const int contentHeight = m_content.GetHeight();
    CRect changed;
    // The rows PaintChanged walks.
    unsigned row = m_offset > 0 ? static_cast<unsigned>((m_offset - 1) / m_row_height) : 0;
    int y = static_cast<int>(row) * m_row_height - m_offset;
    for (; row < m_rows && y < contentHeight; ++row, y += m_row_height) {
        if (y + m_row_height >= 0 && m_refresh.test(row)) {
            CRect strip;
            strip.Init(origin.GetX(), origin.GetY() + y, m_content.GetWidth(), m_row_height);
            changed = changed.Unite(strip.Intersect(shown));
        }
    }
    for (const CArea2* child : m_children) {
        changed = changed.Unite(child->GetInvalidatedRect(rect.GetTopLeft(), shown));
    }
    return changed;
}

void CAreaGrid::PaintChanged(CBaseImage& view) {
    const bool moved = m_offset != m_content_offset;
    int top = 0;
    int bottom = 0;
    if (moved) {
        ScrollContent(top, bottom);
    }
    const int contentHeight = m_content.GetHeight();
    // The same rows as the full paint walks.
    unsigned row = m_offset > 0 ? static_cast<unsigned>((m_offset - 1) / m_row_height) : 0;
    int y = static_cast<int>(row) * m_row_height - m_offset;
    for (; row < m_rows && y < contentHeight; ++row, y += m_row_height) {
        if (y + m_row_height < 0) {
            continue;
        }
        const bool uncovered = y < bottom && y + m_row_height > top;
        if (!uncovered && !m_refresh.test(row)) {
            continue;
        }
        RepaintRowStrip(row, y);
        m_refresh.reset(row);
        if (!moved) {
            DrawContent(view, y, y + m_row_height);
        }
    }
    if (moved) {
        DrawContent(view, 0, contentHeight);
    }
}

void CAreaGrid::ScrollContent(int& top, int& bottom) {
    const int height = m_content.GetHeight();
    const int delta = m_offset - m_content_offset;
    m_content_offset = m_offset;
    top = 0;
    bottom = height;
    const size_t rowBytes = sizeof(CColour8) * m_content.GetWidth();
    if (delta > 0 && delta < height) {
        for (int y = 0; y + delta < height; ++y) {
            std::memcpy(static_cast<void*>(m_content.GetPixelRow(static_cast<unsigned>(y))),
                        m_content.GetPixelRow(static_cast<unsigned>(y + delta)), rowBytes);
        }
        top = height - delta;
    } else if (delta < 0 && -delta < height) {
        for (int y = height - 1; y + delta >= 0; --y) {
            std::memcpy(static_cast<void*>(m_content.GetPixelRow(static_cast<unsigned>(y))),
                        m_content.GetPixelRow(static_cast<unsigned>(y + delta)), rowBytes);
        }
        bottom = -delta;
    }
    CRect band;
    band.Init(0, top, m_content.GetWidth(), bottom - top);
    m_content.FillRect(m_colour_brush, band);
}

void CAreaGrid::RepaintRowStrip(unsigned row, int y) {
    CRect strip;
    strip.Init(0, y, m_content.GetWidth(), m_row_height);
    m_content.FillRect(m_colour_brush, strip);
    PaintRow(row, y);
    if (!m_framed && row + 1 < m_rows) {
        const int line = y + m_row_height - 1;
        m_content.DrawLine(0, line, static_cast<int>(m_width), line, m_colour_pen.Dim(c_grid_line_dim));
    }
}

void CAreaGrid::DrawContent(CBaseImage& view, int top, int bottom) const {
    top = std::max(top, 0);
    bottom = std::min(bottom, static_cast<int>(m_content.GetHeight()));
    if (top >= bottom) {
        return;
    }
    // The content reaches under the scrollbar, which paints itself over
    // it with no regard to what lies beneath; a valid bar is not painted
    // again, so that part is left alone.
    const CPoint origin = ContentOrigin();
    int width = m_content.GetWidth();
    if (m_scrollbar != nullptr && m_scrollbar->GetVisible()) {
        width = std::clamp(m_scrollbar->GetLeft() - origin.GetX(), 0, width);
    }
    CRect strip;
    strip.Init(0, top, width, bottom - top);
    const CTextureAdapter whole(m_content);
    const CTextureAdapter part(strip, whole);
    view.Draw(origin + CPoint(0, top), part, false);
}

void CAreaGrid::PaintRefreshIndicator() {
    COrvelImage glyph;
    const bool retina = CApp::GetRetina();
    CToolkitPages::i_glyph_man.Get(glyph, "display", retina ? "loadingr" : "loading",
                                   retina ? 2 * c_grid_loading_size : c_grid_loading_size);
    if (m_offset > c_max_scroll && m_offset < 0) {
        glyph.DimAlpha(static_cast<float>(-m_offset) / static_cast<float>(-c_max_scroll));
    }
    m_content.Blend(CPoint(static_cast<int>(m_width / 2) - static_cast<int>(m_scrollbar_width), c_grid_loading_top),
                    glyph);
}

void CAreaGrid::PaintCaption(CTexture& target) {
    const int y = static_cast<int>(m_caption_height / 2) + 2;
    const int shared = std::max(0, static_cast<int>(m_width) - static_cast<int>(m_scrollbar_width) - 6);
    for (unsigned i = 0; i < m_columns; ++i) {
        int left = 0;
        int width = 0;
        if (m_auto_width) {
            left = static_cast<int>(i) * shared / static_cast<int>(m_columns);
            width = shared / static_cast<int>(m_columns);
        } else {
            left = CustomLeft(i);
            width = static_cast<int>(std::min(GetCustomWidth(i), 1u << 20));
        }
        std::string caption = GetCaption(i);
        if (caption.empty()) {
            continue;
        }
        unsigned size = m_font_size;
        const unsigned room = GridFitWidth(width - c_grid_caption_gap);
        RenderFitted(target, caption, room, size, m_colour_font, CPoint(left + c_grid_caption_inset, y), room);
    }
}

void CAreaGrid::RenderFitted(CBaseImage& target, const std::string& text, unsigned maxWidth, unsigned& size,
                             const CColour8& colour, const CPoint& anchor, unsigned room) const {
    const SFittedText& fitted = FittedText(text, maxWidth, size, colour, room);
    size = fitted.size;
    if (target.GetWidth() == 0 || target.GetHeight() == 0) {
        return;
    }
    CPoint point = anchor;
    AlignmentForImageRender(0, 2, point, fitted.image);
    target.BlendText(point, fitted.image);
}

const CAreaGrid::SFittedText& CAreaGrid::FittedText(const std::string& text, unsigned maxWidth, unsigned size,
                                                    const CColour8& colour, unsigned room) const {
    if (m_fitted_font != m_font_name || m_fitted_style != m_font_style) {
        m_fitted.clear();
        m_fitted_font = m_font_name;
        m_fitted_style = m_font_style;
    }
    // A texts-only grid of many distinct texts between two full paints
    // starts afresh rather than grow.
    if (m_fitted.size() >= c_grid_fitted_max) {
        m_fitted.clear();
    }
    const unsigned numbers[] = {maxWidth, size, colour.GetUnsigned(), room};
    std::string key = text;
    key.append(reinterpret_cast<const char*>(numbers), sizeof(numbers));
    auto [at, added] = m_fitted.try_emplace(std::move(key));
    SFittedText& fitted = at->second;
    fitted.used = m_fitted_paint;
    if (added) {
        std::string shown = text;
        fitted.size = size;
        ShrinkText(maxWidth, fitted.size, shown);
        CreateText(fitted.image, shown, colour, fitted.size);
        // The middle cut stops at six bytes, which may still not fit: the
        // whole text is then cut at its end, never over the next column.
        if (fitted.image.GetWidth() > room) {
            fitted.image = COrvelImage();
            CreateText(fitted.image, FitWidth(text, room, fitted.size), colour, fitted.size);
        }
    }
    return fitted;
}

void CAreaGrid::DropUnusedTexts() {
    std::erase_if(m_fitted, [this](const auto& entry) { return entry.second.used != m_fitted_paint; });
    ++m_fitted_paint;
}

void CAreaGrid::PaintRow(unsigned row, int y) {
    if (!m_framed) {
        CreateRow(row, m_row_image);
        m_content.Blend(CPoint(0, y), m_row_image);
        return;
    }
    // A framed row's background is the brush that the content was just
    // filled with, so its cells paint straight into the content: the same
    // pixels as an opaque row image blended there, without two passes over
    // the screen.
    const CTextureAdapter whole(m_content);
    for (unsigned column = 0; column < m_columns; ++column) {
        CRect rect = GetCellRect(column, static_cast<int>(row));
        if (rect.GetWidth() <= 0 || rect.GetHeight() <= 0) {
            continue;
        }
        rect.Init(rect.GetLeft(), y, rect.GetWidth(), rect.GetHeight());
        CTextureAdapter cell(rect, whole);
        CreateCell(column, row, cell);
    }
}

void CAreaGrid::CreateRow(unsigned row, COrvelImage& image) {
    const CColour8 background = m_framed ? m_colour_brush : CColour8(0, 0, 0, 0);
    image.Resize(GridSide(m_content.GetWidth()), GridSide(m_row_height), true);
    image.Fill(background, false);
    // Each cell paints through a view of its place in the row, which holds
    // the cell's background already: a cell image of its own, filled and
    // blended back, would cost two more passes over every row.
    const CTextureAdapter whole(image);
    for (unsigned column = 0; column < m_columns; ++column) {
        const CRect rect = GetCellRect(column, static_cast<int>(row));
        if (rect.GetWidth() <= 0 || rect.GetHeight() <= 0) {
            continue;
        }
        CTextureAdapter cell(rect, whole);
        CreateCell(column, row, cell);
    }
}

void CAreaGrid::CreateCell(unsigned column, unsigned row, CBaseImage& image) {
    if (!HasOnGetCellCallBack() || image.GetWidth() == 0) {
        return;
    }
    std::string text;
    CColour8 colour = m_colour_font;
    bool highlighted = false;
    std::vector<COrvelImage> icons;
    GetCellInfo(column, row, text, colour, highlighted, icons);
    std::string second;
    CColour8 secondColour = m_colour_font;
    if (m_on_second_line != nullptr) {
        m_on_second_line(m_user_second_line, this, column, row, second, secondColour);
    }
    if (highlighted) {
        image.Fill(GetColourSelected(), false);
        for (CColour8* c : {&colour, &secondColour}) {
            if (*c == m_colour_font) {
                *c = m_colour_brush;
            }
        }
    }
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int x = icons.empty() ? c_grid_text_left : 7 + static_cast<int>(icons.size()) * (height + 1);
    unsigned size = m_font_size;
    if (!text.empty()) {
        const float at = second.empty() ? 0.5f : c_grid_first_line;
        RenderFitted(image, text, GridFitWidth(width - c_grid_text_margin - x), size, colour,
                     CPoint(x, static_cast<int>(static_cast<float>(height) * at)), GridFitWidth(width - x));
    }
    if (!second.empty()) {
        RenderFitted(image, second, GridFitWidth(width - x - c_grid_text_margin), size, secondColour,
                     CPoint(x, static_cast<int>(static_cast<float>(height) * c_grid_second_line)),
                     GridFitWidth(width - x));
    }
    if (m_outline_selection) {
        const CPoint cell(static_cast<int>(column), static_cast<int>(row));
        if (m_selection.Contains(cell)) {
            CRect inner;
            inner.Init(1, 1, width - 2, height - 2);
            image.Rectangle(m_colour_pen, inner);
        }
    }
    PaintCellIcons(image, icons);
}

void CAreaGrid::PaintCellIcons(CBaseImage& image, const std::vector<COrvelImage>& icons) const {
    const int side = image.GetHeight();
    if (icons.empty() || side <= 0) {
        return;
    }
    // An icon already of the cell's height (a screen's kept glyph) goes on
    // as it is: stretched into a square of its own size it stays the same.
    COrvelImage square;
    int x = 5;
    for (const COrvelImage& icon : icons) {
        const COrvelImage* shown = &icon;
        if (icon.GetWidth() != side || icon.GetHeight() != side) {
            if (square.GetWidth() == 0) {
                square = COrvelImage(static_cast<unsigned>(side), static_cast<unsigned>(side), CColour8(0, 0, 0, 0));
            } else {
                square.Fill(CColour8(0, 0, 0, 0), false);
            }
            square.StretchDraw(icon, true);
            shown = &square;
        }
        const int at = m_icons_right ? GetCellRect(0, 0).GetWidth() - side : x;
        image.Blend(CPoint(at, 0), *shown);
        x += side + 1;
    }
}
