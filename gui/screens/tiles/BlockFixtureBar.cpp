#include "gui/screens/tiles/BlockFixtureBar.h"

#include "base/NotifyCode.h"
#include "gui/screens/tiles/BlockAttribute.h"
#include "gui/screens/tiles/BlockFixtureSub.h"
#include "gui/toolkit/Texture.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"

#include <algorithm>

namespace {

constexpr unsigned c_bar_width = 100;
constexpr unsigned c_bar_height = 40;
// The part tiles stood one pixel apart.
constexpr unsigned c_bar_gap = 1;
// Never shown: the gaps show the tile beneath.
const CColour8 c_bar_gap_colour(0, 0, 0, 0);

bool BarShowsPart(unsigned code) {
    return code == NotifyAttribute(atDimmer) || code == NotifyAttribute(atColourRgb) ||
           code == NotifyAttribute(atColourCmy) || code == ncPersonality || code == ncVirtualDimmer;
}

} // namespace

CBlockFixtureBar::CBlockFixtureBar(CArea2* parent, CPrxSelectionFixture* selection)
    : CArea2(parent, true, c_bar_width, c_bar_height), m_selection(selection),
      m_parts(std::make_unique<CSubjectList<CPrxFixtureSub>>()) {
    m_class_name = "CBlockFixtureBar";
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
    ObserveShownParts();
    m_all_stale = true;
    m_stale.clear();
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
            m_stale.push_back(i);
            Invalidate();
        }
    }
}

bool CBlockFixtureBar::TakeLook(SCell& cell) const {
    if (cell.part == nullptr) {
        return false;
    }
    CColour16 colour;
    float level = 1.0f;
    const bool dimmer = CBlockAttribute::CombinedLook(*cell.part, cell.source, CBlockAttribute::c_pen, colour, level);
    if (colour == cell.colour && level == cell.level && dimmer == cell.dimmer) {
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
        m_stale.push_back(cell);
        Invalidate();
    }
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

void CBlockFixtureBar::DrawCell(const SCell& cell) {
    const int w = cell.rect.GetWidth();
    const int h = cell.rect.GetHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    // As the part tile: its brush, under its colour tile one row shorter;
    // the tile covers all of it but the bottom row.
    const CColour8& brush = cell.selected ? CBlockFixtureSub::c_selected : CBlockFixtureSub::c_brush_unselected;
    if (h < 2 || cell.part == nullptr) {
        m_picture.FillRect(brush, cell.rect);
        return;
    }
    CRect bottom;
    bottom.Init(cell.rect.GetLeft(), cell.rect.GetTop() + h - 1, w, 1);
    m_picture.FillRect(brush, bottom);
    const auto height = static_cast<unsigned short>(h - 1);
    const bool percentage = CBlockAttribute::ShowsPercentage(cell.dimmer, static_cast<unsigned>(w), height);
    // Without the outline and the written level every row of the colour
    // tile is one colour (the graph's zebra, colour and dimming go by whole
    // rows), so it is drawn one pixel wide and each row filled across.
    const bool rows_only = !cell.selected && !percentage;
    const auto width = static_cast<unsigned short>(rows_only ? 1 : w);
    // Kept between cells: a frame redraws every cell of a running chase.
    // The graph's zebra covers the whole value picture, so it needs no fill
    // of its own first.
    m_value.Resize(width, height, true);
    CBlockAttribute::DrawCombinedLook(m_value, cell.colour, cell.level, percentage);
    // The part tile's brush reached its colour tile too.
    m_tile.Resize(width, height, true);
    m_tile.Fill(cell.selected ? CBlockFixtureSub::c_selected : CBlockAttribute::c_brush, false);
    m_tile.Blend(CPoint(), m_value);
    if (rows_only) {
        FillRows(cell.rect, m_tile.GetData(), height);
        return;
    }
    if (cell.selected) {
        m_tile.Rectangle(CBlockAttribute::c_outline, CRect(w, h - 1));
    }
    m_picture.Draw(cell.rect.GetTopLeft(), m_tile, false);
}

void CBlockFixtureBar::FillRows(const CRect& rect, const CColour8* colours, unsigned rows) {
    // Cells lie inside the picture; clipped all the same.
    const int left = std::max(rect.GetLeft(), 0);
    const int right = std::min(rect.GetLeft() + rect.GetWidth(), static_cast<int>(m_picture.GetWidth()));
    const int bottom = std::min(rect.GetTop() + static_cast<int>(rows), static_cast<int>(m_picture.GetHeight()));
    for (int y = std::max(rect.GetTop(), 0); y < bottom && left < right; ++y) {
        CColour8* row = m_picture.GetPixelRow(static_cast<unsigned>(y));
        std::fill(row + left, row + right, colours[y - rect.GetTop()]);
    }
}

void CBlockFixtureBar::Redraw() {
    if (m_all_stale) {
        m_all_stale = false;
        m_stale.clear();
        m_picture.Resize(static_cast<unsigned short>(m_width), static_cast<unsigned short>(m_height), false);
        m_picture.Fill(c_bar_gap_colour, false);
        for (const SCell& cell : m_cells) {
            DrawCell(cell);
        }
        return;
    }
    for (const unsigned cell : m_stale) {
        if (cell < m_cells.size()) {
            DrawCell(m_cells[cell]);
        }
    }
    m_stale.clear();
}

const COrvelImage& CBlockFixtureBar::GetPicture() {
    Redraw();
    return m_picture;
}

void CBlockFixtureBar::OnPaint(CTexture& target) {
    Redraw();
    // Cell by cell: the gaps keep the tile's pixels as they are.
    for (const SCell& cell : m_cells) {
        if (!cell.rect.IsEmpty()) {
            target.Draw(CPoint(), m_picture, cell.rect);
        }
    }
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
