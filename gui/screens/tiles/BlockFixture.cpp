/*
 * Binds a grid tile to one fixture and keeps child areas that suit it. SetHandle finds the fixture
 * and SetFixture starts observing it; UpdateAreas then picks one of four layouts and builds or
 * reuses the children, and OnResize places them. Fixture notifications run through UpdateAreas
 * again, except for attribute values, which are left to the children. Both the choice of children
 * and their placement depend on the fixture's class and part count, so the two steps have to agree
 * on which children exist.
 */
#include "gui/screens/tiles/BlockFixture.h"

#include "base/NotifyCode.h"
#include "gui/screens/tiles/BlockAttribute.h"
#include "gui/screens/tiles/BlockFixtureBar.h"
#include "gui/screens/tiles/BlockFixturePanel.h"
#include "gui/screens/tiles/BlockFixtureSub.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"

#include <algorithm>

namespace {

const CColour8 c_fixture_colour(112, 112, 255, 255);
const CColour8 c_fixture_label_unselected(192, 192, 192, 255);
const CColour8 c_fixture_icon_start(0, 0, 0, 255);
// Bounds the scan in UpdateAreasWithoutSubs, which casts 0 to 59 to TAttribute.
constexpr int c_fixture_attribute_count = 60;
constexpr int c_fixture_icon_left = 4;
constexpr unsigned c_fixture_glyph_size = 32;
constexpr int c_fixture_label_top = 3;

// Children are told apart by class name, and the static_casts to CBlockFixtureSub and
// CBlockFixtureBar rely on it. A name that no longer matches would make the tile remove and
// rebuild its children at each update.
bool FixtureIsPartTile(const CArea2* area) {
    return area != nullptr && area->GetMyClassName() == "CBlockFixtureSub";
}

bool FixtureIsBar(const CArea2* area) {
    return area != nullptr && area->GetMyClassName() == "CBlockFixtureBar";
}

} // namespace

CBlockFixture::CBlockFixture(CArea2* parent, CProxyLantara* proxy, unsigned int button)
    : CBlock(parent, proxy, static_cast<TDashGridButton>(button), c_fixture_colour, "Fixture",
             proxy != nullptr ? proxy->GetDashboardFixture() : nullptr),
      m_fixture_manager(proxy != nullptr ? proxy->GetFixtureManager() : nullptr),
      m_selection(proxy != nullptr ? proxy->GetSelectionFixture() : nullptr) {
    m_class_name = "CBlockFixture";
}

CBlockFixture::~CBlockFixture() = default;

// Attributes outside this list, such as iris, zoom or focus, get a tile only when the fixture
// supports four attributes or fewer.
bool CBlockFixture::FilterAttribute(TAttribute attribute) {
    static constexpr TAttribute c_always[] = {
        atPosition, atDimmer, atShutter, atStrobeLinear, atColourRgb, atColourCmy, atColour1, atColour2,
        atColour3,  atCtc,    atGobo1,   atGobo2,        atGobo3,     atPrism,     atFog,     atFan};
    return std::find(std::begin(c_always), std::end(c_always), attribute) != std::end(c_always);
}

TFixtureClass CBlockFixture::GetClass() const {
    return m_fixture != nullptr ? m_fixture->GetPersonality().GetClass() : fcUnknown;
}

void CBlockFixture::SetHandle() {
    // A negative index or a missing manager binds no fixture, which also clears a tile that showed
    // one before.
    const int index = GetIndex();
    SetFixture(m_fixture_manager != nullptr && index >= 0
                   ? m_fixture_manager->GetItem(static_cast<unsigned>(index), true)
                   : nullptr);
}

void CBlockFixture::SetFixture(CPrxFixture* fixture) {
    // A hidden tile observes nothing; showing it binds again.
    if (!m_visible) {
        fixture = nullptr;
    }
    if (Rewatch(m_fixture, fixture)) {
        // With a fixture bound this builds the children through UpdateObserverFixture. Without one
        // UpdateObserver skips that step, so the children of the previous fixture are removed by
        // the direct call below.
        UpdateObserver(m_fixture, ncAll);
        if (m_fixture == nullptr) {
            UpdateAreas();
        }
        Invalidate();
    }
}

bool CBlockFixture::RemoveChildren() {
    const bool had = !m_children.empty() || !m_attributes.empty();
    // The attribute tiles are children too, so this list is emptied first and never holds pointers
    // to removed areas.
    m_attributes.clear();
    if (!m_children.empty()) {
        ClearAreas();
    }
    return had;
}

void CBlockFixture::UpdateAreas() {
    bool changed = false;
    if (m_fixture == nullptr || !m_visible) {
        changed = RemoveChildren();
    } else if (GetClass() == fcPanel && m_fixture->GetCount() > c_panel_picture_above) {
        changed = UpdateAreasPanel();
    } else if (IsBar()) {
        changed = UpdateAreasBar();
    } else if (m_fixture->GetCount() > 0) {
        changed = UpdateAreasWithSubs();
    } else {
        changed = UpdateAreasWithoutSubs();
    }
    // A lone attribute tile fills its area. The flag has to be set before OnResize below, because
    // the tile reads it only while resizing.
    if (m_attributes.size() == 1) {
        m_attributes.front()->SetFullScreen(true);
    }
    if (changed) {
        OnResize();
        Invalidate();
    }
}

bool CBlockFixture::UpdateAreasPanel() {
    RemoveChildren();
    auto* panel = new CBlockFixturePanel(this);
    AddArea(panel, false);
    panel->SetFixture(m_fixture);
    return true;
}

// Only the first part is looked at. A fixture with 16 pixel parts is a bar, while one with 15
// still gets a tile for each part.
bool CBlockFixture::IsBar() const {
    if (m_fixture == nullptr || m_fixture->GetCount() <= c_panel_picture_above) {
        return false;
    }
    const CPrxFixtureSub* first = m_fixture->GetItem(0);
    return first != nullptr && first->GetPersonality().GetClass() == fcPixel;
}

bool CBlockFixture::UpdateAreasBar() {
    // An existing bar is kept and only given the fixture again, so repeated notifications cause no
    // rebuild or new layout.
    if (m_children.size() == 1 && FixtureIsBar(m_children.front()) && m_attributes.empty()) {
        static_cast<CBlockFixtureBar*>(m_children.front())->SetFixture(m_fixture);
        return false;
    }
    RemoveChildren();
    auto* bar = new CBlockFixtureBar(this, m_selection);
    AddArea(bar, false);
    bar->SetFixture(m_fixture);
    return true;
}

bool CBlockFixture::UpdateAreasWithSubs() {
    bool changed = false;
    // Attribute tiles remain from a fixture without parts, and none of them can serve as a part
    // tile.
    if (!m_attributes.empty()) {
        changed = RemoveChildren();
    }
    // Runs from the back so that a removal does not shift the children still to be checked. After
    // it, each child is a part tile and the cast below holds.
    for (size_t i = m_children.size(); i > 0; --i) {
        if (!FixtureIsPartTile(m_children[i - 1])) {
            RemoveArea(m_children[i - 1]);
            changed = true;
        }
    }
    const unsigned parts = m_fixture->GetCount();
    while (m_children.size() > parts) {
        RemoveArea(m_children.back());
        changed = true;
    }
    while (m_children.size() < parts) {
        AddArea(new CBlockFixtureSub(this, m_proxy), false);
        changed = true;
    }
    // Part tiles are reused by position, so each is handed its part again even when the count did
    // not change.
    for (unsigned j = 0; j < parts; ++j) {
        static_cast<CBlockFixtureSub*>(m_children[j])->SetFixtureSub(m_fixture->GetItem(j));
    }
    return changed;
}

bool CBlockFixture::UpdateAreasWithoutSubs() {
    // The tiles are rebuilt on each call, so the result is true whenever there were tiles before
    // or there are some now.
    bool changed = RemoveChildren();
    std::vector<TAttribute> supported;
    for (int i = 0; i < c_fixture_attribute_count; ++i) {
        const auto attribute = static_cast<TAttribute>(i);
        if (m_fixture->SupportsAttribute(attribute)) {
            supported.push_back(attribute);
        }
    }
    // The count is taken before the Fx attributes are skipped. Dimmer, iris, iris Fx, zoom and
    // focus make five, so only the dimmer gets a tile; without the iris Fx all four would.
    const bool few = supported.size() <= 4;
    bool combined = false;
    for (const TAttribute attribute : supported) {
        if (attribute == atIntensityFx || attribute == atIrisFx || attribute == atColourMixFx) {
            continue;
        }
        if (!FilterAttribute(attribute) && !few) {
            continue;
        }
        // The first combined attribute found stands for all of them, so a fixture with a dimmer
        // and RGB gets one bar instead of two that look alike.
        if (CBlockAttribute::IsCombined(attribute)) {
            if (combined) {
                continue;
            }
            combined = true;
        }
        auto* tile = new CBlockAttribute(this, m_proxy, attribute);
        // The fixture itself is passed as the part, since it has no parts of its own.
        tile->SetFixtureSub(m_fixture);
        AddArea(tile, false);
        m_attributes.push_back(tile);
        changed = true;
    }
    return changed;
}

void CBlockFixture::OnResize() {
    SetFontSize(m_height > c_font_large_above ? c_font_large : c_font_small);
    LoadFrame();
    if (m_fixture == nullptr || m_children.empty()) {
        return;
    }
    // A bar takes the whole client area whatever the fixture's class, so it is placed before the
    // switch.
    if (m_children.size() == 1 && FixtureIsBar(m_children.front())) {
        m_children.front()->SetRect(GetClientRect());
        return;
    }
    switch (GetClass()) {
    case fcDimmer:
        OnResizeDimmer();
        break;
    case fcPanel:
        OnResizePanel();
        break;
    default:
        OnResizeGeneric();
        break;
    }
}

void CBlockFixture::OnResizeDimmer() {
    const CRect rect = GetClientRect();
    if (m_children.size() <= c_max_dimmers_on_one_row) {
        ArrangeControls(m_children, rect, 1, 1);
        return;
    }
    // Rounds up: 30 dimmers give (30 + 11) / 12 = 3 rows. Each row is split into 12 cells, so the
    // last 6 dimmers keep the width of the others and leave the rest of their row empty.
    const unsigned rows =
        static_cast<unsigned>((m_children.size() + c_max_dimmers_on_one_row - 1) / c_max_dimmers_on_one_row);
    std::vector<CRect> bands;
    CBlockFixtureSub::SplitIso(0, rect, rows, bands);
    std::vector<CRect> cells;
    size_t next = 0;
    for (const CRect& band : bands) {
        CBlockFixtureSub::SplitIso(1, band, c_max_dimmers_on_one_row, cells);
        for (const CRect& cell : cells) {
            if (next < m_children.size()) {
                m_children[next++]->SetRect(cell);
            }
        }
    }
}

void CBlockFixture::OnResizeGeneric() {
    if (m_attributes.empty()) {
        ArrangeControls(m_children, GetClientRect(), 1, 1);
    } else {
        LayoutGrid(m_children, GetClientRect());
    }
}

void CBlockFixture::OnResizePanel() {
    const CRect rect = GetClientRect();
    // A single child that is not a part tile is the picture of a large panel and fills the area.
    if (m_children.size() == 1 && !FixtureIsPartTile(m_children.front())) {
        m_children.front()->SetRect(rect);
        return;
    }
    const unsigned width = m_fixture->GetPersonality().GetMatrixWidth();
    const unsigned parts = m_fixture->GetCount();
    // Without a usable matrix width there are no rows to form, and no parts would make the row
    // count zero and the division below fail.
    if (width <= 1 || parts == 0) {
        OnResizeGeneric();
        return;
    }
    // Ten parts at a matrix width of 4 give 3 rows, the last with 2 parts. A client height of 100
    // then gives rows of 33, and the pixel left over stays unused at the bottom.
    const unsigned rows = (parts + width - 1) / width;
    const int row_height = rect.GetHeight() / static_cast<int>(rows);
    for (unsigned row = 0; row < rows; ++row) {
        const size_t from = static_cast<size_t>(row) * width;
        const size_t to = std::min(from + width, m_children.size());
        if (from >= to) {
            break;
        }
        const std::vector<CArea2*> cells(m_children.begin() + static_cast<std::ptrdiff_t>(from),
                                         m_children.begin() + static_cast<std::ptrdiff_t>(to));
        CRect band;
        band.Init(rect.GetLeft(), rect.GetTop() + row_height * static_cast<int>(row), rect.GetWidth(), row_height);
        ArrangeControls(cells, band, 0, 1);
    }
}

// Heights above 80 get a 16 pixel icon set 2 down, 76 to 80 the same icon at the top edge, 61 to
// 75 one of 14, and lower tiles one of 12.
CRect CBlockFixture::IconRect(unsigned height) {
    CRect rect;
    if (height > 80) {
        rect.Init(c_fixture_icon_left, 2, 16, 16);
    } else if (height > 75) {
        rect.Init(c_fixture_icon_left, 0, 16, 16);
    } else if (height > 60) {
        rect.Init(c_fixture_icon_left, 0, 14, 14);
    } else {
        rect.Init(c_fixture_icon_left, 0, 12, 12);
    }
    return rect;
}

void CBlockFixture::OnPaint(CTexture& target) {
    target.Fill(m_colour_brush, false);
    target.Blend(CPoint(), m_frame);
    const TFixtureClass kind = GetClass();
    std::string text = m_label;
    int left = c_fixture_icon_left;
    if (m_fixture != nullptr && kind != fcUnknown) {
        text = m_fixture->GetLabel();
        const CRect icon_rect = IconRect(m_height);
        COrvelImage icon(static_cast<unsigned>(icon_rect.GetWidth()), static_cast<unsigned>(icon_rect.GetHeight()),
                         c_fixture_icon_start);
        icon.StretchDraw(CToolkitPages::i_glyph_man.Get("class", FixtureClassToString(kind), c_fixture_glyph_size),
                         true);
        target.Blend(icon_rect.GetTopLeft(), icon);
        left = icon_rect.GetLeft() + icon_rect.GetWidth();
    }
    // The label gets the width right of the icon: in a tile 100 wide and 70 high the icon ends at
    // 18, which leaves 82. A negative rest counts as 0, since the cast would turn it into a huge
    // width.
    const int limit = static_cast<int>(m_width) - left;
    MiddleShorten(limit > 0 ? static_cast<unsigned>(limit) : 0, text);
    const int top = m_height < c_label_low_below ? 0 : c_fixture_label_top;
    // The grey is for a bound fixture that is not on; an empty tile keeps the normal font colour.
    const CColour8 colour = m_fixture != nullptr && !m_on ? c_fixture_label_unselected : m_colour_font;
    RenderTextToImage(target, text, colour, CPoint(left, top), 0, 0);
}

// The empty bodies here and below replace the base class's handling and leave handled as the
// caller set it.
void CBlockFixture::OnMouseDown(const CPoint& /*point*/, TMouseButton /*button*/, bool& /*handled*/) {}

void CBlockFixture::OnMouseUp(const CPoint& /*point*/, bool& /*handled*/) {}

void CBlockFixture::OnMouseClick(const CPoint& /*point*/, TMouseButton /*button*/, bool& /*handled*/) {}

void CBlockFixture::OnMouseDblClick(const CPoint& point, TMouseButton /*button*/, bool& /*handled*/) {
    if (!m_enabled || m_selection == nullptr) {
        return;
    }
    // A double click on a part's tile or cell does nothing here. Elsewhere it toggles the
    // fixture's parts in the selection, and on a tile without a fixture it clears the selection.
    if (IsPartUnder(point)) {
        return;
    }
    if (m_fixture != nullptr) {
        m_selection->ToggleSubs(m_fixture);
    } else {
        m_selection->Clear();
    }
}

bool CBlockFixture::IsPartUnder(const CPoint& point) {
    CArea2* under = GetArea(point, false);
    if (under == this) {
        return false;
    }
    // GetPartAt expects a point relative to the bar. A spot of the bar with no cell counts as the
    // fixture, and so does an attribute tile.
    if (FixtureIsBar(under)) {
        return static_cast<const CBlockFixtureBar*>(under)->GetPartAt(point - under->GetTopLeft()) != nullptr;
    }
    return FixtureIsPartTile(under);
}

void CBlockFixture::OnVisible() {
    if (m_visible) {
        if (m_fixture != nullptr && !IsSubject(m_fixture)) {
            AddSubject(m_fixture);
        }
    } else {
        // The fixture is dropped before UpdateAreas runs, which then finds none and removes the
        // children.
        if (m_fixture != nullptr) {
            RemoveSubject(m_fixture);
            m_fixture = nullptr;
        }
        UpdateAreas();
    }
    CBlock::OnVisible();
}

void CBlockFixture::UpdateObserver(CSubject* subject, unsigned code) {
    CBlock::UpdateObserver(subject, code);
    // SetFixture calls this with a null subject when it unbinds, and that would equal a null
    // m_fixture without the first test.
    if (subject != nullptr && subject == m_fixture) {
        UpdateObserverFixture(code);
    }
}

void CBlockFixture::UpdateObserverFixture(unsigned code) {
    // Attribute values do not change which children are needed, and the attribute tiles observe
    // the fixture themselves. Going on would rebuild those tiles at each value change.
    if (code >= ncAttributeBase || code == ncModified) {
        return;
    }
    if (code == ncRelease) {
        RemoveSubject(m_fixture);
        // Cleared before UpdateAreas, so that no child is built again from the released fixture.
        m_fixture = nullptr;
        UpdateAreas();
        Invalidate();
        return;
    }
    UpdateAreas();
    // UpdateAreas lays out only when the children changed, but a new personality can bring another
    // class or matrix width with the same number of parts, so the layout is redone here.
    if (code == ncPersonality || code == ncVirtualDimmer) {
        OnResize();
        Invalidate();
    }
}
