#include "gui/screens/tiles/BlockFixtureBar.h"

#include "base/BlendPixel.h"
#include "base/NotifyCode.h"
#include "gui/screens/tiles/BlockAttribute.h"
#include "gui/screens/tiles/BlockFixtureSub.h"
#include "gui/toolkit/PaintCover.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitHost.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

constexpr unsigned c_bar_width = 100;
constexpr unsigned c_bar_height = 40;
// The part tiles stood one pixel apart.
constexpr unsigned c_bar_gap = 1;
// Never shown: the gaps show the tile beneath.
const CColour8 c_bar_gap_colour(0, 0, 0, 0);

// A cell's colour tile drawn rows only is one column that follows from the
// colour, the level and the height alone, and a show gives many cells the
// same look at once: a bar of one colour, or the same cell of every bar
// under one effect. Columns made lately are kept by their look, the slot
// chosen by it; GUI thread only.
constexpr unsigned c_bar_column_rows = 48;
constexpr size_t c_bar_column_slots = 512;
struct SBarColumn {
    CColour16 colour = CColour16(0, 0, 0, 0);
    float level = 0.0f;
    // 0 for a slot holding nothing.
    unsigned short height = 0;
    CColour8 pixels[c_bar_column_rows];
};

SBarColumn& BarColumnSlot(const CColour16& colour, float level, unsigned short height) {
    static std::vector<SBarColumn> slots(c_bar_column_slots);
    uint64_t words[2];
    static_assert(sizeof words == sizeof colour);
    std::memcpy(words, &colour, sizeof words);
    uint32_t level_bits = 0;
    std::memcpy(&level_bits, &level, sizeof level_bits);
    uint64_t key = words[0] * 0x9E3779B97F4A7C15ull ^ words[1];
    key = (key ^ (uint64_t{level_bits} << 16 | height)) * 0xC2B2AE3D27D4EB4Full;
    return slots[(key >> 40) % c_bar_column_slots];
}

// CColour16's equality, its eight channels, in one compare of their bytes:
// a frame compares the looks of every cell of every bar.
static_assert(std::is_trivially_copyable_v<CColour16> && sizeof(CColour16) == 8 * sizeof(uint16_t));
bool BarSameColour(const CColour16& a, const CColour16& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool BarShowsPart(unsigned code) {
    return code == NotifyAttribute(atDimmer) || code == NotifyAttribute(atColourRgb) ||
           code == NotifyAttribute(atColourCmy) || code == ncPersonality || code == ncVirtualDimmer;
}

} // namespace

CBlockFixtureBar::CBlockFixtureBar(CArea2* parent, CPrxSelectionFixture* selection)
    : CArea2(parent, true, c_bar_width, c_bar_height), m_selection(selection),
      m_parts(std::make_unique<CSubjectList<CPrxFixtureSub>>()) {
    m_class_name = "CBlockFixtureBar";
    // Changed cells go into the kept texture.
    m_texture_lockable = true;
}

CBlockFixtureBar::~CBlockFixtureBar() = default;

void CBlockFixtureBar::SetFixture(CPrxFixture* fixture) {
    m_fixture = fixture;
    TakeParts();
}

void CBlockFixtureBar::TakeParts() {
    m_parts->Restart(this);
    m_cell_of.clear();
    m_cells.clear();
    if (m_selection != nullptr && m_visible && !IsSubject(m_selection)) {
        AddSubject(m_selection);
    }
    if (m_fixture != nullptr && m_visible) {
        m_cells.resize(m_fixture->GetCount());
        for (unsigned i = 0; i < m_cells.size(); ++i) {
            m_cells[i].part = m_fixture->GetItem(i);
        }
    }
    TakeSelection();
    Layout();
}

void CBlockFixtureBar::Layout() {
    std::vector<CRect*> rects;
    rects.reserve(m_cells.size());
    for (SCell& cell : m_cells) {
        rects.push_back(&cell.rect);
    }
    ArrangeControls(rects, CRect(static_cast<int>(m_width), static_cast<int>(m_height)), c_bar_gap, 1);
    const CRect bar(static_cast<int>(m_width), static_cast<int>(m_height));
    for (SCell& cell : m_cells) {
        const CRect shown = cell.rect.Intersect(bar);
        cell.x0 = shown.GetLeft();
        cell.y0 = shown.GetTop();
        cell.x1 = shown.GetLeft() + shown.GetWidth();
        cell.y1 = shown.GetTop() + shown.GetHeight();
    }
    // Each row's runs in the order of the cells.
    m_spans.clear();
    m_row_start.assign(m_height + 1, 0);
    for (unsigned y = 0; y < m_height; ++y) {
        m_row_start[y] = static_cast<unsigned>(m_spans.size());
        for (const SCell& cell : m_cells) {
            const CRect& r = cell.rect;
            const int x0 = std::max(r.GetLeft(), 0);
            const int x1 = std::min(r.GetLeft() + r.GetWidth(), static_cast<int>(m_width));
            if (x0 < x1 && static_cast<int>(y) >= r.GetTop() && static_cast<int>(y) < r.GetTop() + r.GetHeight()) {
                m_spans.push_back(SSpan{static_cast<uint16_t>(x0), static_cast<uint16_t>(x1)});
            }
        }
    }
    m_row_start[m_height] = static_cast<unsigned>(m_spans.size());
    // Laid out again at every resize: no room kept from a larger one.
    m_spans.shrink_to_fit();
    m_shown_cells = static_cast<unsigned>(
        std::count_if(m_cells.begin(), m_cells.end(), [](const SCell& cell) { return !cell.rect.IsEmpty(); }));
    ObserveShownParts();
    m_all_stale = true;
    m_stale.clear();
    m_stale_bounds = SBounds();
    Invalidate();
}

void CBlockFixtureBar::ObserveShownParts() {
    m_parts->Restart(this);
    m_cell_of.clear();
    // A bar of 170 cells in a narrow tile shows a fraction of them: the
    // others' values are left to the mirror to hold back.
    for (unsigned i = 0; i < m_cells.size(); ++i) {
        SCell& cell = m_cells[i];
        cell.observed = false;
        if (cell.part == nullptr || cell.rect.IsEmpty()) {
            continue;
        }
        m_parts->Visit(this, cell.part);
        if (m_parts->IsListed(cell.part)) {
            cell.observed = m_cell_of.try_emplace(cell.part, i).second;
            cell.source = CBlockAttribute::CombinedSource(*cell.part);
            TakeLook(cell);
        }
    }
}

void CBlockFixtureBar::TakeSelection() {
    for (unsigned i = 0; i < m_cells.size(); ++i) {
        SCell& cell = m_cells[i];
        const bool selected = m_selection != nullptr && cell.part != nullptr && m_selection->IsSelected(cell.part);
        if (selected != cell.selected) {
            cell.selected = selected;
            MarkStale(i);
        }
    }
}

bool CBlockFixtureBar::TakeLook(SCell& cell) const {
    if (cell.part == nullptr) {
        return false;
    }
    CColour16 colour;
    float level = 1.0f;
    // Cell n shows part n, whose values are row n + 1 of its fixture's: a
    // frame takes the looks of every cell, and the parts lie apart in the
    // heap. Only the parts observed (listened to) are read this way.
    const auto row = static_cast<unsigned>(&cell - m_cells.data()) + 1;
    const bool dimmer =
        cell.observed && m_fixture != nullptr && row < m_fixture->GetCellValues().GetRows()
            ? CBlockAttribute::CombinedLook(m_fixture->GetCellValues(), row, *cell.part, cell.source,
                                            CBlockAttribute::c_pen, colour, level)
            : CBlockAttribute::CombinedLook(*cell.part, cell.source, CBlockAttribute::c_pen, colour, level);
    if (BarSameColour(colour, cell.colour) && level == cell.level && dimmer == cell.dimmer) {
        return false;
    }
    cell.colour = colour;
    cell.level = level;
    cell.dimmer = dimmer;
    return true;
}

CRect CBlockFixtureBar::GetCellRect(unsigned cell) const {
    return cell < m_cells.size() ? m_cells[cell].rect : CRect();
}

CPrxFixtureSub* CBlockFixtureBar::GetCellPart(unsigned cell) const {
    return cell < m_cells.size() ? m_cells[cell].part : nullptr;
}

CPrxFixtureSub* CBlockFixtureBar::GetPartAt(const CPoint& point) const {
    for (const SCell& cell : m_cells) {
        if (cell.rect.Contains(point)) {
            return cell.part;
        }
    }
    return nullptr;
}

bool CBlockFixtureBar::GetPreviousSelection(unsigned cell) const {
    return cell < m_cells.size() && m_cells[cell].previous;
}

void CBlockFixtureBar::SetPreviousSelection(unsigned cell, bool previous) {
    if (cell < m_cells.size()) {
        m_cells[cell].previous = previous;
    }
}

void CBlockFixtureBar::UpdatePart(unsigned cell, unsigned code) {
    if (code == ncRelease) {
        m_parts->Remove(this, m_cells[cell].part);
        m_cell_of.erase(m_cells[cell].part);
        m_cells[cell].part = nullptr;
        m_cells[cell].observed = false;
        return;
    }
    if (code == ncPersonality || code == ncVirtualDimmer) {
        m_cells[cell].source = CBlockAttribute::CombinedSource(*m_cells[cell].part);
    }
    if (BarShowsPart(code) && TakeLook(m_cells[cell])) {
        MarkStale(cell);
    }
}

void CBlockFixtureBar::UpdateCells(CPrxFixture* fixture, std::span<const int> cells) {
    if (fixture != m_fixture) {
        return;
    }
    // Cell n shows part n; cells it does not observe take their looks when
    // laid out.
    bool changed = false;
    for (const int at : cells) {
        if (at < 0 || static_cast<size_t>(at) >= m_cells.size()) {
            continue;
        }
        SCell& cell = m_cells[static_cast<size_t>(at)];
        if (cell.observed && TakeLook(cell)) {
            ListStale(static_cast<unsigned>(at));
            changed = true;
        }
    }
    // Once for the report: each invalidation walks up to the root.
    if (changed) {
        InvalidateCells();
    }
}

void CBlockFixtureBar::MarkStale(unsigned cell) {
    ListStale(cell);
    InvalidateCells();
}

void CBlockFixtureBar::ListStale(unsigned cell) {
    if (!m_cells[cell].stale) {
        m_cells[cell].stale = true;
        m_stale.push_back(cell);
        m_stale_bounds.Add(m_cells[cell]);
    }
}

void CBlockFixtureBar::InvalidateCells() {
    const bool whole = m_invalid && !m_cells_only;
    CArea2::Invalidate();
    m_cells_only = !whole;
}

void CBlockFixtureBar::Invalidate() {
    m_cells_only = false;
    CArea2::Invalidate();
}

void CBlockFixtureBar::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == static_cast<CSubject*>(m_selection)) {
        if (code == ncList) {
            TakeSelection();
        }
        return;
    }
    if (code != ncRelease && !BarShowsPart(code)) {
        return;
    }
    const int cell = CellOf(subject);
    if (cell >= 0) {
        UpdatePart(static_cast<unsigned>(cell), code);
    }
}

int CBlockFixtureBar::CellOf(const CSubject* subject) {
    // Each part stands in one cell, and only listed parts tell the bar.
    int cell = -1;
    if (m_next_told < m_cells.size() && m_cells[m_next_told].observed &&
        static_cast<const CSubject*>(m_cells[m_next_told].part) == subject) {
        cell = static_cast<int>(m_next_told);
    } else if (const auto found = m_cell_of.find(subject); found != m_cell_of.end()) {
        cell = static_cast<int>(found->second);
    }
    if (cell >= 0) {
        m_next_told = static_cast<unsigned>(cell) + 1;
    }
    return cell;
}

CBlockFixtureBar::SRows CBlockFixtureBar::PictureRows() {
    return SRows{m_picture.GetPixelRow(0), m_picture.GetWidth(), static_cast<int>(m_picture.GetWidth()),
                 static_cast<int>(m_picture.GetHeight())};
}

CBlockFixtureBar::SRows CBlockFixtureBar::TargetRows(CTextureAdapter& target) const {
    // A view's rows lie its stride apart, and it gives the rows between two
    // it gives: its first and last row stand for all.
    CColour8* const first = m_height > 0 ? target.GetPixelRow(0) : nullptr;
    if (first == nullptr || target.GetPixelRow(m_height - 1) == nullptr) {
        return SRows{};
    }
    return SRows{first, static_cast<size_t>(target.GetRectangle().GetWidth()), static_cast<int>(m_width),
                 static_cast<int>(m_height)};
}

void CBlockFixtureBar::DrawCell(const SCell& cell, const SRows& to) {
    const CRect& r = cell.rect;
    const int w = r.GetWidth();
    const int h = r.GetHeight();
    if (w <= 0 || h <= 0 || to.first == nullptr) {
        return;
    }
    // As the part tile: its brush, under its colour tile one row shorter;
    // the tile covers all of it but the bottom row.
    const CColour8 brush = cell.selected ? CBlockFixtureSub::c_selected : CBlockFixtureSub::c_brush_unselected;
    // Without the outline and the written level every row of the colour
    // tile is one colour (the graph's zebra, colour and dimming go by whole
    // rows), so it is drawn one pixel wide and each row filled across.
    const CColour8* column = nullptr;
    const COrvelImage* tile = nullptr;
    if (h >= 2 && cell.part != nullptr) {
        const auto height = static_cast<unsigned short>(h - 1);
        const bool percentage = CBlockAttribute::ShowsPercentage(cell.dimmer, static_cast<unsigned>(w), height);
        if (!cell.selected && !percentage) {
            column = RowsColumn(cell, height);
        } else {
            tile = &MakeTile(cell, static_cast<unsigned short>(w), height, percentage);
        }
    }
    // Cells lie inside the bar; clipped all the same.
    const int left = std::max(r.GetLeft(), 0);
    const int right = std::min(r.GetLeft() + w, to.width);
    const int top = std::max(r.GetTop(), 0);
    // The colour tile's rows end above the bottom row, which is brush.
    const int tile_end = std::min(r.GetTop() + h - 1, to.height);
    const int bottom = std::min(r.GetTop() + h, to.height);
    if (left >= right) {
        return;
    }
    const auto across = static_cast<size_t>(right - left);
    // In locals: every store through `at` could otherwise change the cell.
    const int first_row = r.GetTop();
    const size_t stride = to.stride;
    CColour8* at = to.first + static_cast<size_t>(top) * stride + static_cast<size_t>(left);
    const int rows = std::max(tile_end - top, 0);
    if (tile != nullptr) {
        const size_t tile_width = tile->GetWidth();
        const CColour8* from =
            tile->GetData() + static_cast<size_t>(top - first_row) * tile_width + (left - r.GetLeft());
        for (int n = 0; n < rows; ++n, at += stride, from += tile_width) {
            std::copy_n(from, across, at);
        }
    } else if (column != nullptr && across == 1) {
        // A bar of many cells in a narrow tile: one pixel a row.
        const CColour8* from = column + (top - first_row);
        for (int n = 0; n < rows; ++n, at += stride) {
            *at = from[n];
        }
    } else if (column != nullptr) {
        const CColour8* from = column + (top - first_row);
        for (int n = 0; n < rows; ++n, at += stride) {
            std::fill_n(at, across, from[n]);
        }
    }
    // Without a colour tile the whole cell is brush.
    const int brush_top = tile != nullptr || column != nullptr ? top + rows : top;
    for (int y = brush_top; y < bottom; ++y, at += stride) {
        if (across == 1) {
            *at = brush;
        } else {
            std::fill_n(at, across, brush);
        }
    }
}

const CColour8* CBlockFixtureBar::RowsColumn(const SCell& cell, unsigned short height) {
    if (height > c_bar_column_rows) {
        return MakeColumn(cell, height);
    }
    SBarColumn& slot = BarColumnSlot(cell.colour, cell.level, height);
    if (slot.height != height || !(slot.level == cell.level) || !BarSameColour(slot.colour, cell.colour)) {
        std::copy_n(MakeColumn(cell, height), height, slot.pixels);
        slot.colour = cell.colour;
        slot.level = cell.level;
        slot.height = height;
    }
    return slot.pixels;
}

const COrvelImage& CBlockFixtureBar::MakeTile(const SCell& cell, unsigned short width, unsigned short height,
                                              bool percentage) {
    // Kept between cells: a frame redraws every cell of a running chase.
    // The graph's zebra covers the whole value picture, so it needs no fill
    // of its own first.
    m_value.Resize(width, height, true);
    CBlockAttribute::DrawCombinedLook(m_value, cell.colour, cell.level, percentage);
    // The part tile's brush reached its colour tile too.
    m_tile.Resize(width, height, true);
    m_tile.Fill(cell.selected ? CBlockFixtureSub::c_selected : CBlockAttribute::c_brush, false);
    m_tile.Blend(CPoint(), m_value);
    if (cell.selected) {
        m_tile.Rectangle(CBlockAttribute::c_outline, CRect(width, height));
    }
    return m_tile;
}

const CColour8* CBlockFixtureBar::MakeColumn(const SCell& cell, unsigned short height) {
    // Drawn one pixel wide, then blended pixel by pixel as the tile's Blend
    // would, with no tile to fill and walk.
    m_value.Resize(1, height, true);
    CBlockAttribute::DrawCombinedLook(m_value, cell.colour, cell.level, false);
    const CColour8* value = m_value.GetData();
    const bool whole = value != nullptr && m_value.GetWidth() == 1 && m_value.GetHeight() == height;
    m_column.resize(height);
    for (unsigned i = 0; i < height; ++i) {
        CColour8 pixel = CBlockAttribute::c_brush;
        if (whole) {
            BlendPixel(pixel, value[i]);
        }
        m_column[i] = pixel;
    }
    return m_column.data();
}

void CBlockFixtureBar::CopyCell(CTextureAdapter& target, const CRect& rect) const {
    if (rect.IsEmpty()) {
        return;
    }
    const auto by_rows = [this, &target, &rect]() {
        const int left = rect.GetLeft();
        const int right = left + rect.GetWidth();
        const int bottom = rect.GetTop() + rect.GetHeight();
        if (left < 0 || rect.GetTop() < 0 || right > m_picture.GetWidth() || bottom > m_picture.GetHeight()) {
            return false;
        }
        // A view's rows lie its stride apart, and it gives the rows between
        // two it gives: two asked for, not one a row.
        CColour8* const first = target.GetPixelRow(static_cast<unsigned>(rect.GetTop()));
        if (first == nullptr || target.GetPixelRow(static_cast<unsigned>(bottom - 1)) == nullptr) {
            return false;
        }
        const auto stride = static_cast<size_t>(target.GetRectangle().GetWidth());
        for (int y = rect.GetTop(); y < bottom; ++y) {
            CColour8* to = first + static_cast<size_t>(y - rect.GetTop()) * stride;
            const CColour8* from = m_picture.GetData() + static_cast<size_t>(y) * m_picture.GetWidth();
            // A few pixels a run: a loop, not a call to the library's copy.
            for (int x = left; x < right; ++x) {
                to[x] = from[x];
            }
        }
        return true;
    };
    // A cell past the picture, or a target without whole rows: the copy
    // that clips and fills what the picture lacks.
    if (!by_rows()) {
        target.Draw(CPoint(), m_picture, rect);
    }
}

void CBlockFixtureBar::CopyCells(CBaseImage& target) const {
    // One pass over the rows with every cell's run in each; the runs lie
    // inside the bar, which the picture fills.
    const auto by_rows = [this, &target]() {
        if (m_picture.GetWidth() != m_width || m_picture.GetHeight() != m_height ||
            m_row_start.size() != m_height + 1) {
            return false;
        }
        for (unsigned y = 0; y < m_height; ++y) {
            CColour8* to = target.GetPixelRow(y);
            if (to == nullptr) {
                return false;
            }
            const CColour8* from = m_picture.GetData() + static_cast<size_t>(y) * m_width;
            for (unsigned k = m_row_start[y]; k < m_row_start[y + 1]; ++k) {
                for (unsigned x = m_spans[k].x0; x < m_spans[k].x1; ++x) {
                    to[x] = from[x];
                }
            }
        }
        return true;
    };
    if (by_rows()) {
        return;
    }
    for (const SCell& cell : m_cells) {
        if (!cell.rect.IsEmpty()) {
            target.Draw(CPoint(), m_picture, cell.rect);
        }
    }
}

void CBlockFixtureBar::PaintStaleCells(CTextureAdapter& target) {
    // Straight into the target: a running chase changes every cell each
    // frame, and drawn into the picture first they would only be copied on.
    // The picture takes them all when it is next wanted whole.
    const SRows rows = TargetRows(target);
    for (const unsigned cell : m_stale) {
        if (cell >= m_cells.size()) {
            continue;
        }
        m_cells[cell].stale = false;
        if (rows.first != nullptr) {
            DrawCell(m_cells[cell], rows);
            m_picture_behind = true;
        } else {
            // A bar reaching past the target: the copy that clips.
            DrawCell(m_cells[cell], PictureRows());
            CopyCell(target, m_cells[cell].rect);
        }
    }
    m_stale.clear();
    m_stale_bounds = SBounds();
}

bool CBlockFixtureBar::PaintsCellsOnly(bool force) const {
    return m_visible && !force && m_invalid && m_cells_only && m_shown && !m_all_stale && !m_background_invalid &&
           m_popup == nullptr && !PaintingUnderPopup() && !CToolkitHost::Get().Resizable();
}

void CBlockFixtureBar::PaintRecursive(CTextureAdapter& target, const CPoint& offset, bool force) {
    const CRect rect = GetRect() + offset;
    // Wholly under an area painted later in this walk, nothing painted now
    // would show, and the target no longer shows the bar's last paint.
    const bool covered = m_visible && (m_invalid || force) && CPaintCover::Covers(rect);
    if (!PaintsCellsOnly(force)) {
        const bool painting = m_visible && (m_invalid || force);
        CArea2::PaintRecursive(target, offset, force);
        m_cells_only = false;
        if (painting) {
            m_shown = !covered;
        }
        return;
    }
    m_invalid = false;
    m_cells_only = false;
    if (covered) {
        // The changed cells are drawn by the next whole paint.
        m_shown = false;
        return;
    }
    CTextureAdapter view(rect, target);
    PaintStaleCells(view);
}

CRect CBlockFixtureBar::GetInvalidatedRect(const CPoint& offset, const CRect& clip) const {
    if (!PaintsCellsOnly(false)) {
        return CArea2::GetInvalidatedRect(offset, clip);
    }
    const CRect rect = GetRect() + offset;
    const CRect shown = rect.Intersect(clip);
    // Shown whole, the changed cells' bounds within the bar are the answer.
    if (shown == rect) {
        return m_stale_bounds.IsEmpty() ? CRect() : m_stale_bounds.Rect() + rect.GetTopLeft();
    }
    CRect changed;
    for (const unsigned cell : m_stale) {
        if (cell < m_cells.size()) {
            changed = changed.Unite((m_cells[cell].rect + rect.GetTopLeft()).Intersect(shown));
        }
    }
    return changed;
}

void CBlockFixtureBar::Redraw() {
    if (m_all_stale || m_picture_behind) {
        m_all_stale = false;
        m_picture_behind = false;
        m_stale.clear();
        m_stale_bounds = SBounds();
        m_picture.Resize(static_cast<unsigned short>(m_width), static_cast<unsigned short>(m_height), false);
        m_picture.Fill(c_bar_gap_colour, false);
        const SRows rows = PictureRows();
        for (SCell& cell : m_cells) {
            cell.stale = false;
            DrawCell(cell, rows);
        }
        return;
    }
    const SRows rows = PictureRows();
    for (const unsigned cell : m_stale) {
        if (cell < m_cells.size()) {
            m_cells[cell].stale = false;
            DrawCell(m_cells[cell], rows);
        }
    }
    m_stale.clear();
    m_stale_bounds = SBounds();
}

const COrvelImage& CBlockFixtureBar::GetPicture() {
    Redraw();
    return m_picture;
}

void CBlockFixtureBar::OnPaint(CTexture& target) {
    Redraw();
    // Cell by cell: the gaps keep the tile's pixels as they are.
    CopyCells(target);
}

void CBlockFixtureBar::OnRenderCopy(SDL_Renderer* renderer, const CRect& rect) {
    // A running chase changes cells every frame: they go into the texture
    // kept from the last paint instead of a new one of the whole bar.
    if (m_invalid && m_cells_only && !m_all_stale && m_texture != nullptr && m_texture->GetHandle() != nullptr &&
        m_texture->GetWidth() == m_width && m_texture->GetHeight() == m_height) {
        CRect changed;
        for (const unsigned cell : m_stale) {
            changed = changed.Unite(cell < m_cells.size() ? m_cells[cell].rect : CRect());
        }
        if (changed.IsEmpty() || m_texture->Lock(changed) == 0) {
            if (!changed.IsEmpty()) {
                CTextureAdapter view(*m_texture);
                PaintStaleCells(view);
                m_texture->Unlock();
            }
            m_invalid = false;
            m_cells_only = false;
        }
    }
    CArea2::OnRenderCopy(renderer, rect);
}

void CBlockFixtureBar::OnResize() {
    Layout();
}

void CBlockFixtureBar::OnVisible() {
    if (m_selection != nullptr && !m_visible) {
        RemoveSubject(m_selection);
    }
    TakeParts();
}
