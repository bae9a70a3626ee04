/*
 * Shows one attribute of a watched fixture part as an icon and a value picture. A notification
 * passes through UpdateObserver to UpdateObserverFixtureSub, which compares the value with the
 * last one seen and marks the picture stale. The drawing itself waits for Redraw, which runs when
 * the tile paints or its picture is asked for. OnResize sets the picture sizes and draws the value
 * at once, which settles a pending redraw. The static CombinedLook and DrawCombinedLook functions
 * make the same bar for callers that have no tile.
 */
#include "gui/screens/tiles/BlockAttribute.h"

#include "base/Colour16.h"
#include "base/NotifyCode.h"
#include "gui/screens/programmer/AttributePreview.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixtureSub.h"

namespace {

const CColour8 c_attribute_pen(208, 208, 208, 255);
const CColour8 c_attribute_brush(10, 10, 10, 255);
const CColour8 c_attribute_outline(64, 64, 255, 255);
const CColour8 c_attribute_picture_start(0, 0, 0, 255);
const CColour8 c_attribute_no_tint(0, 0, 0, 0);
// Shares of the part's colour and of white in a combined bar. They add up to 1, and the white
// lightens even a black colour.
constexpr float c_attribute_mix_share = 0.8f;
constexpr float c_attribute_white_share = 0.2f;
constexpr float c_attribute_value_share = 0.75f;
constexpr unsigned c_attribute_glyph_size = 32;

// The cast cuts the fraction off: three quarters of 50 is 37.5 and gives 37, while three quarters
// of 1 gives 0, an empty picture that DrawValue skips.
unsigned AttributeShare(unsigned length, float share) {
    return static_cast<unsigned>(static_cast<float>(length) * share);
}

} // namespace

const CColour8 CBlockAttribute::c_outline = c_attribute_outline;
const CColour8 CBlockAttribute::c_brush = c_attribute_brush;
const CColour8 CBlockAttribute::c_pen = c_attribute_pen;

CBlockAttribute::CBlockAttribute(CArea2* parent, CProxyLantara* proxy, TAttribute attribute)
    : CArea2(parent, false, c_size, c_size), m_gobos(proxy != nullptr ? proxy->GetGoboManager() : nullptr),
      m_attribute(attribute) {
    m_colour_pen = c_attribute_pen;
    m_colour_brush = c_attribute_brush;
    UpdateObserverFixtureSub(NotifyAttribute(attribute));
}

CBlockAttribute::~CBlockAttribute() = default;

bool CBlockAttribute::IsCombined(TAttribute attribute) {
    return attribute == atDimmer || attribute == atColourRgb || attribute == atColourCmy;
}

bool CBlockAttribute::IsWide(TAttribute attribute) {
    static constexpr TAttribute c_wide[] = {atDimmer,      atIris,         atFocus, atZoom, atFrost, atStrobeLinear,
                                            atStrobePulse, atStrobeRandom, atCtc,   atFog,  atFan};
    for (const TAttribute wide : c_wide) {
        if (wide == attribute) {
            return true;
        }
    }
    return false;
}

// The tile's own attribute code passes IsRelevant, so the new part's value is compared with the
// last one and marks the picture stale when it differs.
void CBlockAttribute::SetFixtureSub(CPrxFixtureSub* sub) {
    if (Rewatch(m_sub, sub)) {
        UpdateObserverFixtureSub(NotifyAttribute(m_attribute));
    }
}

void CBlockAttribute::SetSelected(bool selected) {
    if (selected != m_selected) {
        m_selected = selected;
        Invalidate();
    }
}

void CBlockAttribute::GetArgument(CArg& value, CArg& second) const {
    if (m_sub == nullptr) {
        return;
    }
    if (!IsCombined(m_attribute)) {
        value = m_sub->GetAttribute(m_attribute);
        return;
    }
    // RGB wins when a part supports both colour attributes. A part with only a dimmer leaves value
    // as the caller set it and fills just second.
    if (m_sub->SupportsAttribute(atColourRgb)) {
        value = m_sub->GetAttribute(atColourRgb);
    } else if (m_sub->SupportsAttribute(atColourCmy)) {
        value = m_sub->GetAttribute(atColourCmy);
    }
    if (m_sub->SupportsAttribute(atDimmer)) {
        second = m_sub->GetAttribute(atDimmer);
    }
}

void CBlockAttribute::UpdateObserver(CSubject* subject, unsigned code) {
    // A hidden tile ignores value changes but must still take the release, or m_sub would keep
    // pointing at a part that has let go.
    if (subject == m_sub && m_sub != nullptr && (m_visible || code == ncRelease)) {
        UpdateObserverFixtureSub(code);
    }
}

bool CBlockAttribute::IsRelevant(unsigned code) const {
    if (code == NotifyAttribute(m_attribute)) {
        return true;
    }
    // The bar joins colour and dimmer, so a tile made for one of them also has to react to the
    // other.
    if (m_attribute == atColourRgb || m_attribute == atColourCmy) {
        return code == NotifyAttribute(atDimmer);
    }
    if (m_attribute == atDimmer) {
        return code == NotifyAttribute(atColourRgb) || code == NotifyAttribute(atColourCmy);
    }
    return false;
}

void CBlockAttribute::UpdateObserverFixtureSub(unsigned code) {
    // Release is handled before the filter below, which drops codes under ncAttributeBase.
    if (code == ncRelease) {
        if (m_sub != nullptr) {
            RemoveSubject(m_sub);
            m_sub = nullptr;
        }
        return;
    }
    if (code < ncAttributeBase || m_sub == nullptr || !IsRelevant(code)) {
        return;
    }
    // Both start from the last values because GetArgument leaves alone what the part does not
    // support; an untouched one then compares equal and causes no redraw.
    CArg value = m_last_value;
    CArg second = m_last_second;
    GetArgument(value, second);
    if (value != m_last_value || second != m_last_second) {
        m_last_value = value;
        m_last_second = second;
        m_stale = true;
        Invalidate();
    }
}

const COrvelImage& CBlockAttribute::GetValuePicture() {
    Redraw();
    return m_value;
}

void CBlockAttribute::Redraw() {
    if (!m_stale) {
        return;
    }
    m_stale = false;
    m_spare.Resize(m_value.GetWidth(), m_value.GetHeight(), false);
    // The level graph covers every pixel itself.
    if (!IsCombined(m_attribute)) {
        m_spare.Fill(c_attribute_picture_start, false);
    }
    DrawValue(m_spare);
    ++m_draws;
    // Both pictures have the same size, so a swap is enough, and the old value picture becomes the
    // spare of the next redraw. An equal result leaves the shown picture as it is.
    if (!(m_spare == m_value)) {
        std::swap(m_spare, m_value);
    }
}

void CBlockAttribute::DrawValue(COrvelImage& picture) const {
    if (m_sub == nullptr || picture.GetWidth() == 0 || picture.GetHeight() == 0) {
        return;
    }
    if (IsCombined(m_attribute)) {
        DrawCombined(picture);
        return;
    }
    DrawAttribute(m_attribute, m_sub->GetAttribute(m_attribute), m_colour_pen, m_colour_brush, m_sub->GetPersonality(),
                  picture, m_gobos);
}

bool CBlockAttribute::CombinedLook(const CPrxFixtureSub& sub, const CColour8& pen, CColour16& colour, float& level) {
    return CombinedLook(sub, CombinedSource(sub), pen, colour, level);
}

// With neither colour attribute the source keeps atParked, which CombinedLook takes as the sign to
// use the pen.
CBlockAttribute::SCombinedSource CBlockAttribute::CombinedSource(const CPrxFixtureSub& sub) {
    SCombinedSource source;
    if (sub.SupportsAttribute(atColourRgb)) {
        source.colour = atColourRgb;
    } else if (sub.SupportsAttribute(atColourCmy)) {
        source.colour = atColourCmy;
    }
    source.dimmer = sub.SupportsAttribute(atDimmer);
    return source;
}

bool CBlockAttribute::CombinedLook(const CPrxFixtureSub& sub, const SCombinedSource& source, const CColour8& pen,
                                   CColour16& colour, float& level) {
    // Read in place: a bar takes the looks of thousands of cells a frame.
    // Before any report, the reference's defaults.
    if (source.colour == atParked) {
        colour = CColour16(pen);
    } else if (!sub.ReadColour(source.colour, colour)) {
        colour = sub.GetAttribute(source.colour).GetColour(0);
    }
    // Without a dimmer the level stays at full, and the false result keeps the percentage off the
    // bar.
    level = 1.0f;
    if (source.dimmer && !sub.ReadNumber(atDimmer, level)) {
        level = static_cast<float>(sub.GetAttribute(atDimmer));
    }
    return source.dimmer;
}

// Its fallbacks have to stay in step with the overload above, or the same part would look
// different depending on which one was called.
bool CBlockAttribute::CombinedLook(const CPrxCellValues& values, unsigned row, const CPrxFixtureSub& sub,
                                   const SCombinedSource& source, const CColour8& pen, CColour16& colour,
                                   float& level) {
    if (source.colour == atParked) {
        colour = CColour16(pen);
    } else if (!values.ReadColour(row, source.colour, colour)) {
        colour = sub.GetAttribute(source.colour).GetColour(0);
    }
    level = 1.0f;
    if (source.dimmer && !values.ReadNumber(row, atDimmer, level)) {
        level = static_cast<float>(sub.GetAttribute(atDimmer));
    }
    return source.dimmer;
}

void CBlockAttribute::DrawCombinedLook(COrvelImage& picture, const CColour16& colour, float level, bool percentage) {
    CColour16 mixed = colour;
    mixed *= c_attribute_mix_share;
    // The same white every time: made once.
    static const CColour16 white(CColour8(255, 255, 255, 255).Dim(c_attribute_white_share));
    mixed += white;
    DrawGraph(picture, level, mixed, percentage);
}

void CBlockAttribute::DrawCombined(COrvelImage& picture) const {
    CColour16 colour;
    float level = 1.0f;
    const bool dimmer = CombinedLook(*m_sub, m_colour_pen, colour, level);
    // The limits are tested against the tile and not the picture: a normal tile 24 wide has a
    // picture of only 18, yet passes the minimum width of 20.
    DrawCombinedLook(picture, colour, level, ShowsPercentage(dimmer, m_width, m_height));
}

void CBlockAttribute::OnResize() {
    const std::string glyph = AttributeToString(m_attribute);
    const unsigned half_width = AttributeShare(m_width, 0.5f);
    const unsigned half_height = AttributeShare(m_height, 0.5f);
    // In full screen the value takes the whole tile and the icon half of each side. A combined bar
    // gets no icon here, and OnPaint leaves it out to match.
    if (m_full_screen) {
        m_value.Resize(static_cast<unsigned short>(m_width), static_cast<unsigned short>(m_height), true);
        if (!IsCombined(m_attribute)) {
            m_icon.Resize(static_cast<unsigned short>(half_width), static_cast<unsigned short>(half_height), true);
            m_icon.ShrinkToProportion(1.0f);
            const COrvelImage source = CToolkitPages::i_glyph_man.Get("attribute", glyph, c_attribute_glyph_size);
            m_icon.StretchDraw(source, true);
            m_value.ShrinkToProportion(1.0f);
        }
    } else {
        CToolkitPages::i_glyph_man.GenerateBuffered(m_icon, "attribute", glyph, half_width, half_height,
                                                    c_attribute_no_tint, c_attribute_glyph_size);
        // A normal tile of 50 by 50 gets a value picture of 37 by 50, and an icon made for 25 by
        // 25. Attributes that are not wide then shrink the picture to proportion 1.
        m_value.Resize(static_cast<unsigned short>(AttributeShare(m_width, c_attribute_value_share)),
                       static_cast<unsigned short>(m_height), true);
        if (!IsWide(m_attribute)) {
            m_value.ShrinkToProportion(1.0f);
        }
    }
    // The fill is also what a tile without a part shows, since DrawValue then returns without
    // drawing.
    m_value.Fill(c_attribute_picture_start, false);
    DrawValue(m_value);
    m_stale = false;
    Invalidate();
}

void CBlockAttribute::OnPaint(CTexture& target) {
    Redraw();
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    // The value sits in the bottom right corner, at x 13 for a picture 37 wide in a tile of 50.
    // The icon is blended afterwards because the two can overlap.
    target.Blend(CPoint(w - m_value.GetWidth(), h - m_value.GetHeight()), m_value);
    if (!(m_full_screen && IsCombined(m_attribute))) {
        target.Blend(CPoint(), m_icon);
    }
    if (m_selected) {
        target.Rectangle(c_attribute_outline, CRect(w, h));
    }
}

void CBlockAttribute::OnMouseMove(const CPoint& point) {
    LoopBackOnMouseMove(point);
}
