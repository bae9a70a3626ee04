/*
 * Shows one fixture part as a tile with a child per shown attribute and marks it while the part is
 * selected. SetFixtureSub switches the watched part and model, UpdateAreas builds the children,
 * and OnResize lays them out, either one child over nearly the whole tile or a grid inside
 * GetClientRect. UpdateObserver sorts notifications by subject: part and model codes can rebuild
 * the children, selection codes end in ApplySelection. The selection is watched only while the
 * tile is visible, so OnVisible also fetches its current state. Layout, painting and selection
 * marking each branch on IsSingle and have to stay in agreement.
 */
#include "gui/screens/tiles/BlockFixtureSub.h"

#include "base/NotifyCode.h"
#include "gui/screens/tiles/Block.h"
#include "gui/screens/tiles/BlockAttribute.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersModel.h"

const CColour8 CBlockFixtureSub::c_selected(64, 64, 255, 255);
const CColour8 CBlockFixtureSub::c_brush_unselected(10, 10, 10, 255);

namespace {

const CColour8 c_sub_pen_unselected(127, 127, 127, 255);
const CColour8 c_sub_font_selected(255, 255, 255, 255);
constexpr unsigned c_sub_width = 40;
constexpr unsigned c_sub_height = 40;
// Attributes a part may have, in number order.
constexpr int c_sub_attribute_count = 60;
// Taller tiles get a frame and a number, and the large font above the next.
constexpr unsigned c_sub_framed_above = 29;
constexpr unsigned c_sub_large_above = 67;
constexpr unsigned c_sub_number_min_width = 21;
constexpr unsigned c_sub_number_min_height = 31;

} // namespace

CBlockFixtureSub::CBlockFixtureSub(CArea2* parent, CProxyLantara* proxy)
    : CArea2(parent, false, c_sub_width, c_sub_height), m_proxy(proxy),
      m_selection(proxy != nullptr ? proxy->GetSelectionFixture() : nullptr) {
    m_class_name = "CBlockFixtureSub";
    // Set before UpdateColours, which takes the unselected font colour from the brush.
    m_colour_brush = c_brush_unselected;
    UpdateColours(false);
}

CBlockFixtureSub::~CBlockFixtureSub() = default;

void CBlockFixtureSub::SplitIso(TOrientation orientation, const CRect& rect, unsigned count, std::vector<CRect>& out) {
    out.clear();
    if (count < 2) {
        out.push_back(rect);
        return;
    }
    const bool stacked = orientation == 0;
    // A negative extent counts as 0; cast straight to unsigned it would become a huge length.
    const unsigned length = static_cast<unsigned>(std::max(stacked ? rect.GetHeight() : rect.GetWidth(), 0));
    const unsigned base = length / count;
    unsigned rest = length % count;
    int at = stacked ? rect.GetTop() : rect.GetLeft();
    for (unsigned k = count; k > 0; --k) {
        // Dividing the remainder by the bands still to come pushes it to the end: 11 pixels in 4
        // bands give base 2 and rest 3, so the extras are 0, 1, 1, 1 and the sizes 2, 3, 3, 3,
        // which add up to 11 again.
        const unsigned extra = rest / k;
        rest -= extra;
        const int size = static_cast<int>(base + extra);
        CRect band;
        if (stacked) {
            band.Init(rect.GetLeft(), at, rect.GetWidth(), size);
        } else {
            band.Init(at, rect.GetTop(), size, rect.GetHeight());
        }
        out.push_back(band);
        at += size;
    }
}

bool CBlockFixtureSub::IsSingle() const {
    if (m_sub == nullptr) {
        return false;
    }
    const TFixtureClass kind = m_sub->GetPersonality().GetClass();
    return kind == fcDimmerChannel || kind == fcPixel;
}

void CBlockFixtureSub::SetFixtureSub(CPrxFixtureSub* sub) {
    if (sub == m_sub) {
        return;
    }
    Rewatch(m_sub, sub);
    Rewatch(m_model, sub != nullptr ? sub->GetPersonality().GetModel() : nullptr);
    UpdateAreas();
    UpdateColours();
    // Called by hand so that a visible tile applies the selection to the attribute tiles just
    // made; it therefore has to follow UpdateAreas.
    OnVisible();
}

void CBlockFixtureSub::UpdateColours() {
    UpdateColours(m_sub != nullptr && m_selection != nullptr && m_selection->IsSelected(m_sub));
}

void CBlockFixtureSub::UpdateColours(bool selected) {
    SetColourPen(selected ? c_selected : c_sub_pen_unselected);
    SetColourFont(selected ? c_sub_font_selected : m_colour_brush);
}

void CBlockFixtureSub::SetColourPen(const CColour8& colour) {
    if (colour != m_colour_pen) {
        m_colour_pen = colour;
        OnResize();
        Invalidate();
    }
}

void CBlockFixtureSub::SetColourFont(const CColour8& colour) {
    if (colour != m_colour_font) {
        m_colour_font = colour;
        Invalidate();
    }
}

void CBlockFixtureSub::UpdateAreas() {
    // m_attributes points at the same tiles as the child list, so the two are emptied and filled
    // together.
    ClearAreas();
    m_attributes.clear();
    if (m_sub != nullptr) {
        const TFixtureClass kind = m_sub->GetPersonality().GetClass();
        std::vector<TAttribute> shown;
        if (kind == fcDimmerChannel) {
            shown.push_back(atDimmer);
        } else if (kind == fcPixel) {
            shown.push_back(atColourRgb);
        } else {
            bool combined = false;
            for (int i = 0; i < c_sub_attribute_count; ++i) {
                const auto attribute = static_cast<TAttribute>(i);
                if (!m_sub->SupportsAttribute(attribute)) {
                    continue;
                }
                // Combined attributes share one tile: if 3, 5 and 9 are supported and 5 and 9 are
                // combined, 3 and 5 get tiles and 9 is passed over.
                if (CBlockAttribute::IsCombined(attribute)) {
                    if (combined) {
                        continue;
                    }
                    combined = true;
                }
                shown.push_back(attribute);
            }
        }
        for (const TAttribute attribute : shown) {
            auto* tile = new CBlockAttribute(this, m_proxy, attribute);
            tile->SetFixtureSub(m_sub);
            AddArea(tile, !m_visible);
            m_attributes.push_back(tile);
        }
        if (m_attributes.size() == 1) {
            m_attributes.front()->SetFullScreen(true);
        }
    }
    OnResize();
    Invalidate();
}

CRect CBlockFixtureSub::GetClientRect() const {
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    CRect rect;
    // Up to 2 pixels either way, a border would leave nothing or a negative size, so the full area
    // is returned. Taller tiles keep room above for the number: 40 x 40 gives 38 x 27 at (1, 11),
    // and 40 x 80 gives 36 x 64 at (2, 14). The limits 68 and 30 are the first heights above
    // c_sub_large_above and c_sub_framed_above, so they change together.
    if (w <= 2 || h <= 2) {
        rect.Init(0, 0, w, h);
    } else if (h >= 68) {
        rect.Init(2, 14, w - 4, h - 16);
    } else if (h >= 30) {
        rect.Init(1, 11, w - 2, h - 13);
    } else {
        rect.Init(1, 1, w - 2, h - 2);
    }
    return rect;
}

void CBlockFixtureSub::OnResize() {
    if (m_height > c_sub_framed_above) {
        SetFontSize(m_height > c_sub_large_above ? CBlock::c_font_large : CBlock::c_font_small);
        CToolkitPages::i_glyph_man.GenerateBuffered(m_frame, "display", "block_fixture_sub", m_width, m_height,
                                                    m_colour_pen, 32);
    }
    if (m_sub == nullptr) {
        return;
    }
    if (IsSingle()) {
        OnResizeSingle();
    } else {
        OnResizeMulti();
    }
}

void CBlockFixtureSub::OnResizeSingle() {
    if (m_children.empty()) {
        return;
    }
    CRect rect;
    // The bottom row stays free of the child, so the brush colour filled in by OnPaint shows
    // there; a 40 x 40 tile gets a 40 x 39 child.
    rect.Init(0, 0, static_cast<int>(m_width), m_height > 0 ? static_cast<int>(m_height) - 1 : 0);
    m_children.front()->SetRect(rect);
}

void CBlockFixtureSub::OnResizeMulti() {
    CBlock::LayoutGrid(m_children, GetClientRect());
}

void CBlockFixtureSub::OnPaint(CTexture& target) {
    if (m_sub == nullptr) {
        return;
    }
    if (IsSingle()) {
        target.Fill(m_colour_brush, false);
        return;
    }
    target.Fill(m_colour_pen, false);
    // Below this size the tile is plain pen colour without frame or number; otherwise the part
    // with index 0 is labelled 1.
    if (m_width >= c_sub_number_min_width && m_height >= c_sub_number_min_height) {
        target.Blend(CPoint(), m_frame);
        const int top = m_height > c_sub_large_above ? 1 : 0;
        RenderTextToImage(target, std::to_string(m_sub->GetIndex() + 1), m_colour_font,
                          CPoint(static_cast<int>(m_width) / 2, top), 2, 0);
    }
}

void CBlockFixtureSub::OnVisible() {
    if (m_selection == nullptr) {
        return;
    }
    if (m_visible) {
        // SetFixtureSub also comes through here when the selection is already watched, hence the
        // test. The ncList passed by hand below makes up for changes missed while hidden.
        if (!IsSubject(m_selection)) {
            AddSubject(m_selection);
        }
        if (m_sub != nullptr) {
            UpdateObserverSelectionFixture(ncList);
        }
    } else {
        RemoveSubject(m_selection);
    }
}

void CBlockFixtureSub::ApplySelection() {
    // Both m_selection and m_sub must be set by now. The brush changes before UpdateColours
    // because the unselected font copies it; the other way round, a deselected tile would write
    // its number in the blue left over from the selection.
    const bool selected = m_selection->IsSelected(m_sub);
    SetColourBrush(selected ? c_selected : c_brush_unselected);
    if (IsSingle()) {
        if (m_attributes.size() == 1) {
            m_attributes.front()->SetSelected(selected);
        }
    } else {
        UpdateColours(selected);
    }
}

void CBlockFixtureSub::UpdateObserverSelectionFixture(unsigned code) {
    if (code == ncList && m_sub != nullptr && m_selection != nullptr) {
        ApplySelection();
    }
}

void CBlockFixtureSub::UpdateObserverFixtureSub(unsigned code) {
    if (code >= ncAttributeBase) {
        return;
    }
    if (code == ncRelease) {
        RemoveSubject(m_sub);
        m_sub = nullptr;
        return;
    }
    if (code == ncPersonality) {
        // The model is switched before the rebuild, so later model codes are matched against the
        // one the new personality uses.
        Rewatch(m_model, m_sub->GetPersonality().GetModel());
        UpdateAreas();
        return;
    }
    if (code == ncVirtualDimmer) {
        UpdateAreas();
        return;
    }
    Invalidate();
}

void CBlockFixtureSub::UpdateObserverPersonalityModel(unsigned code) {
    if (code == ncRelease) {
        RemoveSubject(m_model);
        m_model = nullptr;
    } else if (code == ncModelComplete) {
        UpdateAreas();
    }
}

void CBlockFixtureSub::UpdateObserver(CSubject* subject, unsigned code) {
    // With no part set, a null subject would equal m_sub and be handled as a part code, which can
    // dereference the null pointer.
    if (subject == nullptr) {
        return;
    }
    if (subject == m_sub) {
        UpdateObserverFixtureSub(code);
    } else if (subject == m_model) {
        UpdateObserverPersonalityModel(code);
    } else if (subject == m_selection) {
        UpdateObserverSelectionFixture(code);
    }
}
