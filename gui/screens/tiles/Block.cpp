/*
 * Paints one dashboard tile and links it to its grid in both directions. Mouse presses go out as
 * SetDown calls; grid notifications come in through UpdateObserver and reach SetHandle, but only
 * while the tile is visible. State changes pass through UpdateColours to the colour setters, which
 * repaint only on a real difference. The tinted frame is kept as an image that a new pen colour or
 * size regenerates, and painting puts the shortened label over it.
 */
#include "gui/screens/tiles/Block.h"

#include "base/Contrast.h"
#include "base/NotifyCode.h"
#include "gui/screens/tiles/BlockFixtureSub.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/dashboard/PrxDashboardGrid.h"

#include <cmath>

namespace {

const CColour8 c_block_pen_inactive(48, 48, 48, 255);
constexpr float c_block_dim_not_on = 0.5f;
// The label keeps this far from the right edge.
constexpr unsigned c_block_label_margin = 6;
constexpr int c_block_label_left = 3;
constexpr int c_block_label_top = 3;

// UTF-8 continuation bytes have the top bits 10. In the pair C3 A9, C3 masks to C0 and starts a
// character, while A9 masks to 80 and continues it.
bool BlockIsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Byte offsets of the characters' starts, and the text's size at the end.
std::vector<size_t> BlockCharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!BlockIsContinuation(text[i])) {
            starts.push_back(i);
        }
    }
    // Text made up of continuation bytes alone counts as one character, so non-empty text never
    // counts as zero.
    if (starts.empty() && !text.empty()) {
        starts.push_back(0);
    }
    starts.push_back(text.size());
    return starts;
}

size_t BlockCharacterCount(const std::string& text) {
    return BlockCharacterStarts(text).size() - 1;
}

} // namespace

CBlock::CBlock(CArea2* parent, CProxyLantara* proxy, TDashGridButton button, const CColour8& colour,
               const std::string& label, CPrxDashboardGrid* grid)
    : CArea2(parent, false, c_width, c_height), m_proxy(proxy), m_grid(grid), m_button(button), m_label(label),
      m_colour_object(colour) {
    SetFontSize(c_font_small);
    UpdateColours();
}

CBlock::~CBlock() = default;

int CBlock::GetIndex() const {
    if (m_grid == nullptr) {
        return static_cast<int>(m_button);
    }
    return static_cast<int>(m_grid->GetPage() * CBaseDashboardGrid::GetPageSize() + m_button);
}

void CBlock::SetOn(bool on) {
    if (on != m_on) {
        m_on = on;
        UpdateColours();
    }
}

void CBlock::SetActive(bool active) {
    if (active != m_active) {
        m_active = active;
        UpdateColours();
    }
}

void CBlock::SetLabel(const std::string& label) {
    if (label != m_label) {
        m_label = label;
        Invalidate();
    }
}

void CBlock::UpdateColours() {
    CColour8 pen = c_block_pen_inactive;
    if (m_active) {
        // An inactive tile ignores the on state: SetOn then yields the same grey pen and font, and
        // the setters skip the repaint.
        pen = m_on ? m_colour_object : m_colour_object.Dim(c_block_dim_not_on);
    }
    // The qualified calls bypass overrides in derived tiles, so a state change recolours just the
    // base's frame and label.
    CBlock::SetColourPen(pen);
    // The title sits on the pen's band, whose colour is the object's: black
    // or white, whichever reads on it.
    CBlock::SetColourFont(m_active ? CContrast::TextOn(pen) : m_colour_brush);
}

void CBlock::SetColourPen(const CColour8& colour) {
    if (colour != m_colour_pen) {
        m_colour_pen = colour;
        LoadFrame();
        Invalidate();
    }
}

void CBlock::SetColourFont(const CColour8& colour) {
    if (colour != m_colour_font) {
        m_colour_font = colour;
        Invalidate();
    }
}

void CBlock::LoadFrame() {
    CToolkitPages::i_glyph_man.GenerateBuffered(m_frame, "display", "block_fixture", m_width, m_height, m_colour_pen,
                                                32);
}

CRect CBlock::GetClientRect() const {
    const int h = static_cast<int>(m_height);
    const int w = static_cast<int>(m_width);
    // The band above the children grows with the tile, and each case leaves two pixels below them.
    // The default 117 x 92 tile gives left 2, top 25, width 113 and height 65, ending at 90.
    int top = 13;
    int height = h - 15;
    if (h > 90) {
        top = 25;
        height = h - 27;
    } else if (h > 60) {
        top = 21;
        height = h - 23;
    } else if (h > 50) {
        top = 16;
        height = h - 18;
    }
    CRect rect;
    if (w > 40) {
        rect.Init(2, top, w - 4, std::max(height, 0));
    } else {
        rect.Init(3, top, std::max(w - 6, 0), std::max(height, 0));
    }
    return rect;
}

void CBlock::OnResize() {
    SetFontSize(m_height > c_font_large_above ? c_font_large : c_font_small);
    LoadFrame();
    if (!m_children.empty()) {
        LayoutGrid(m_children, GetClientRect());
    }
}

unsigned CBlock::GridColumns(unsigned count, float aspect) {
    if (count < 2) {
        return 1;
    }
    // Starts with a single row and drops columns while that brings columns / rows closer to the
    // aspect; a tie keeps more columns. For 6 cells and aspect 1.3 the ratios run 6, 2.5, 2, 1.5;
    // two columns would give 0.67, which is further off, so the result is 3.
    unsigned columns = count;
    float best = static_cast<float>(count);
    while (columns > 1) {
        const unsigned candidate = columns - 1;
        const unsigned rows = (count + candidate - 1) / candidate;
        const float ratio = static_cast<float>(candidate) / static_cast<float>(rows);
        if (std::fabs(aspect - best) <= std::fabs(aspect - ratio)) {
            break;
        }
        columns = candidate;
        best = ratio;
    }
    return columns;
}

void CBlock::LayoutGrid(const std::vector<CArea2*>& areas, const CRect& rect) {
    if (areas.empty()) {
        return;
    }
    const unsigned count = static_cast<unsigned>(areas.size());
    const float aspect =
        rect.GetHeight() > 0 ? static_cast<float>(rect.GetWidth()) / static_cast<float>(rect.GetHeight()) : 1.0f;
    const unsigned columns = GridColumns(count, aspect);
    const unsigned rows = (count + columns - 1) / columns;
    std::vector<CRect> bands;
    CBlockFixtureSub::SplitIso(0, rect, rows, bands);
    std::vector<CRect> cells;
    size_t next = 0;
    for (const CRect& band : bands) {
        CBlockFixtureSub::SplitIso(1, band, columns, cells);
        for (const CRect& cell : cells) {
            // The last row can have more cells than areas left, as with 5 areas in 2 columns and 3
            // rows.
            if (next >= areas.size()) {
                return;
            }
            areas[next++]->SetRect(cell);
        }
    }
}

std::string CBlock::MiddleCut(const std::string& text) {
    const std::vector<size_t> starts = BlockCharacterStarts(text);
    const size_t length = starts.size() - 1;
    // Needs at least four characters, or the unsigned subtraction wraps. Ten characters keep 3 in
    // front and 2 from index 8: "ABCDEFGHIJ" becomes "ABC...IJ". A second cut gives "AB...J",
    // since the removed middle includes the old dots.
    const size_t keep_front = length / 2 - 2;
    const size_t back = std::min(length / 2 + 3, length);
    return text.substr(0, starts[keep_front]) + "..." + text.substr(starts[back]);
}

void CBlock::MiddleShorten(unsigned limit, std::string& text) const {
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(text, width, height);
    // Each cut removes two characters, so the loop ends even if the limit is 0; the result may
    // still be wider than the limit.
    while (width > limit && BlockCharacterCount(text) > c_shortest_label) {
        text = MiddleCut(text);
        GetTextSize(text, width, height);
    }
}

void CBlock::OnPaint(CTexture& target) {
    target.Fill(m_colour_brush, false);
    target.Blend(CPoint(), m_frame);
    // Shortening works on a copy, so m_label stays whole and a wider tile shows more of it again.
    std::string text = m_label;
    MiddleShorten(m_width > c_block_label_margin ? m_width - c_block_label_margin : 0, text);
    const int top = m_height < c_label_low_below ? 0 : c_block_label_top;
    RenderTextToImage(target, text, m_colour_font, CPoint(c_block_label_left, top), 0, 0);
}

void CBlock::OnMouseDown(const CPoint& /*point*/, TMouseButton /*button*/, bool& /*handled*/) {
    if (m_grid != nullptr) {
        m_grid->SetDown(m_button, true);
    }
}

void CBlock::OnMouseUp(const CPoint& /*point*/, bool& /*handled*/) {
    if (m_grid != nullptr) {
        m_grid->SetDown(m_button, false);
    }
}

void CBlock::OnMouseMove(const CPoint& point) {
    LoopBackOnMouseMove(point);
}

void CBlock::OnVisible() {
    if (m_grid == nullptr) {
        return;
    }
    if (m_visible) {
        // Keeps a repeated call from registering the tile twice. The ncAll update that follows
        // catches up on page changes missed while hidden.
        if (!IsSubject(m_grid)) {
            AddSubject(m_grid);
        }
        UpdateObserver(m_grid, ncAll);
    } else {
        RemoveSubject(m_grid);
    }
}

void CBlock::UpdateObserver(CSubject* subject, unsigned code) {
    // The null test matters after a release, when a null subject would otherwise match the cleared
    // grid.
    if (subject == m_grid && m_grid != nullptr) {
        if (code == ncRelease) {
            RemoveSubject(m_grid);
            // From here on presses and visibility changes do nothing, and GetIndex returns the
            // bare button number.
            m_grid = nullptr;
            return;
        }
        UpdateObserverDashboard(code);
    }
}

void CBlock::UpdateObserverDashboard(unsigned code) {
    if (code == ncAll || code == ncPage) {
        SetHandle();
    }
}
