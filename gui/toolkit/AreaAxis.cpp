/*
 * Turns pointer presses and drags into pan and tilt coordinates and draws the result. A point goes
 * through SimpleConvert into ApplyDirect or ApplyDelta, which write m_values; Refresh then
 * rebuilds the knobs and asks for a repaint, and Fire tells the owner. OnPaint only blends images
 * made earlier: the frame and grid in OnResize, the knobs whenever the values are refreshed, the
 * cross hair in the constructor. Knob rectangles are worked out from image sizes, so the images
 * must exist before SetKnobRects runs. Flags set by a press decide what later moves do, until the
 * release clears them.
 */
#include "gui/toolkit/AreaAxis.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr unsigned c_axis_size = 200;
constexpr unsigned c_axis_font_size = 10;
constexpr unsigned c_axis_retina_font_size = 12;
// The strips beside the field that the knobs slide in.
constexpr int c_axis_strip = 15;
constexpr unsigned c_axis_border = 3;
// Odd, so that the cross has a middle pixel: 13 / 2 = 6, with six pixels on either side.
constexpr int c_axis_cross = 13;
constexpr unsigned char c_axis_cross_alpha = 225;
const CColour8 c_axis_default_pen(208, 208, 208, 255);
const CColour8 c_axis_active_pen(255, 0, 0, 255);
const CColour8 c_axis_knob_text(255, 255, 255, 255);

// The first coordinate is where the bounding box starts.
struct SAxisBox {
    float min_x = 0.0f;
    float max_x = 0.0f;
    float min_y = 0.0f;
    float max_y = 0.0f;
    bool any = false;
    // Without the test of any, the initial zeros would count as a point: a lone 0.5 would give the
    // range 0 to 0.5 and a centre of 0.25.
    void Add(const CCoordinate& c) {
        min_x = any ? std::min(min_x, c.GetX()) : c.GetX();
        max_x = any ? std::max(max_x, c.GetX()) : c.GetX();
        min_y = any ? std::min(min_y, c.GetY()) : c.GetY();
        max_y = any ? std::max(max_y, c.GetY()) : c.GetY();
        any = true;
    }
};

// Entries may hold other types or nothing, so this is asked before an entry is converted to a
// coordinate.
bool AxisHolds(const CArg2& value) {
    return value.GetType() == a18Coordinate;
}

CColour8 AxisAlpha(CColour8 colour, unsigned char alpha) {
    colour.SetAlpha(alpha);
    return colour;
}

} // namespace

// The font size comes before the knobs because their text is drawn into the images here. The
// virtual calls run this class's versions even when a derived object is being built.
CAreaAxis::CAreaAxis(CArea2* parent, bool repaintOnStep)
    : CArea2(parent, true, c_axis_size, c_axis_size), m_repaint_on_step(repaintOnStep) {
    m_class_name = "CAreaAxis";
    SetFontSize(CApp::GetRetina() ? c_axis_retina_font_size : c_axis_font_size);
    PaintKnobPan();
    PaintKnobTilt();
    PaintCrossHair();
    SetKnobRects();
}

CAreaAxis::~CAreaAxis() = default;

// --- values ---

void CAreaAxis::SetList(const std::vector<CArg2>& values) {
    if (values == m_values) {
        return;
    }
    m_values = values;
    Refresh();
}

// Replaces the whole list by a single entry, whereas ApplyDirect keeps the number of entries.
void CAreaAxis::SetValue(const CCoordinate& value) {
    SetList(std::vector<CArg2>{CArg2(value)});
}

// The midpoint of the extremes, not the mean: x values of -1, 0.8 and 1 give 0. Entries without a
// coordinate have no influence.
CCoordinate CAreaAxis::GetValue() const {
    SAxisBox box;
    for (const CArg2& value : m_values) {
        if (AxisHolds(value)) {
            box.Add(value);
        }
    }
    return CCoordinate((box.min_x + box.max_x) / 2.0f, (box.min_y + box.max_y) / 2.0f);
}

// Entries that held no coordinate get one too, unlike in ApplyDelta. An empty list stays empty,
// but the repaint and the callback still happen.
void CAreaAxis::ApplyDirect(const CCoordinate& value) {
    const CArg2 arg(value);
    for (CArg2& each : m_values) {
        each = arg;
    }
    Refresh();
    Fire();
}

void CAreaAxis::ApplyDelta(const std::vector<CArg2>& base, float dx, float dy) {
    // Only a NaN differs from itself, so this test replaces it by 0 before it can spread into the
    // values.
    dx = dx == dx ? dx : 0.0f;
    dy = dy == dy ? dy : 0.0f;
    if (m_fine) {
        dx /= 5.0f;
        dy /= 5.0f;
    }
    // A step of zero on both axes ends here, without a repaint or a callback.
    if (dx == 0.0f && dy == 0.0f) {
        return;
    }
    // The arrow steps pass the values themselves.
    const std::vector<CArg2> from = &base == &m_values ? base : std::vector<CArg2>();
    // Binds to the copy when the caller passed m_values itself, so the loop never reads from the
    // list it is writing.
    const std::vector<CArg2>& steps = &base == &m_values ? from : base;
    for (size_t i = 0; i < m_values.size() && !steps.empty(); ++i) {
        // A shorter base is reused in turn: five values with a base of two read entries 0, 1, 0,
        // 1, 0. Each value moves from its own base, so the distances between them are kept.
        const CArg2& element = steps[i % steps.size()];
        if (AxisHolds(element)) {
            const CCoordinate c = element;
            m_values[i] = CArg2(CCoordinate(c.GetX() + dx, c.GetY() + dy));
        }
    }
    // When this is off, the knob texts and places stay as they were until a later Refresh, though
    // OnPaint already takes the cross hairs from the new values.
    if (m_repaint_on_step) {
        Refresh();
    }
    Fire();
}

// The knob images are painted first because SetKnobRects reads their sizes. No callback runs from
// here, which lets SetList use it without reporting a change.
void CAreaAxis::Refresh() {
    PaintKnobPan();
    PaintKnobTilt();
    SetKnobRects();
    Invalidate();
}

// Both pointers must be set, so a callback registered with a null user is never called. The values
// are already updated when it runs.
void CAreaAxis::Fire() {
    if (m_user != nullptr && m_callback != nullptr) {
        m_callback(m_user, this);
    }
}

// The user pointer is kept as it is and not owned, so it must stay valid until it is replaced. A
// null for either argument switches the callback off.
void CAreaAxis::SetOnChange(void* user, TCallback callback) {
    m_user = user;
    m_callback = callback;
}

void CAreaAxis::SetLabel(const std::string& text, bool translate) {
    (void)text;
    (void)translate;
}

void CAreaAxis::SetActive(bool active) {
    SetColourPen(active ? c_axis_active_pen : c_axis_default_pen.Dim(0.5f));
}

void CAreaAxis::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    // Only the frame is recoloured. The grid has its own fixed colour, and the cross hair keeps
    // the pen it was painted with.
    m_frame.Fill(colour, true);
}

// --- geometry ---

CRect CAreaAxis::GetClientRect() const {
    // For a 200-pixel side the field starts at 3 and is 200 - 6 - 15 = 179 pixels long.
    CRect rect(static_cast<int>(m_width), static_cast<int>(m_height));
    rect.Shrink(c_axis_border);
    rect.SetWidth(rect.GetWidth() - c_axis_strip);
    rect.SetHeight(rect.GetHeight() - c_axis_strip);
    return rect;
}

// With a field from 3 to 182, x = 3 gives -1 and x = 182 gives 1, while y = 3 gives 1 and y = 182
// gives -1, since pixels count downwards. The factor 2.0 keeps the division out of integer
// arithmetic.
CCoordinate CAreaAxis::SimpleConvert(const CPoint& point) const {
    const CRect client = GetClientRect();
    // A pad too small for a field has every point in its middle.
    const double x = client.GetWidth() > 0 ? 2.0 * (point.GetX() - client.GetLeft()) / client.GetWidth() - 1.0 : 0.0;
    const double y = client.GetHeight() > 0 ? 1.0 - 2.0 * (point.GetY() - client.GetTop()) / client.GetHeight() : 0.0;
    return CCoordinate(static_cast<float>(x), static_cast<float>(y));
}

// Each knob is centred on its value along the frame and sits one pixel inside the outer edge. With
// a frame 185 wide and a knob 50 wide, pan 0 gives 92 - 25 = 67 as the left side. At the ends of
// the range half the knob passes the frame's edge.
void CAreaAxis::SetKnobRects() {
    const CCoordinate value = GetValue();
    const int fw = m_frame.GetWidth();
    const int fh = m_frame.GetHeight();
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int pw = m_knob_pan.GetWidth();
    const int ph = m_knob_pan.GetHeight();
    const int left = static_cast<int>((value.GetX() + 1.0f) * 0.5f * static_cast<float>(fw)) - pw / 2;
    m_rect_pan = CRect(left, h - ph - 1, left + pw, h - 1);
    const int tw = m_knob_tilt.GetWidth();
    const int th = m_knob_tilt.GetHeight();
    const int top = static_cast<int>(static_cast<float>(fh) * (1.0f - (value.GetY() + 1.0f) * 0.5f)) - th / 2;
    m_rect_tilt = CRect(w - tw - 1, top, w - 1, top + th);
}

// Maps -1..1 onto 2..size - 3, so the centre stays off the frame's outermost pixels. At a width of
// 185, -1 gives 2, 0 gives 92 and 1 gives 182.
CPoint CAreaAxis::CrossHairCentre(const CCoordinate& value) const {
    const float fw = m_frame.GetWidth();
    const float fh = m_frame.GetHeight();
    return CPoint(static_cast<int>((value.GetX() + 1.0f) * 0.5f * (fw - 5.0f) + 2.0f),
                  static_cast<int>((fh - 5.0f) * (1.0f - (value.GetY() + 1.0f) * 0.5f) + 2.0f));
}

// --- images ---

std::string CAreaAxis::KnobText(float value) {
    char text[32];
    // snprintf cuts the text to the buffer, so even a huge value cannot overrun it.
    std::snprintf(text, sizeof(text), "%.0f", static_cast<double>(value) * 100.0);
    const std::string result = text;
    // Small negative values round to a signed zero: -0.004 becomes -0.4 percent, which prints as
    // "-0".
    return result == "-0" ? "0" : result;
}

// Both frames are fetched anew each time, so that the number is not written over the previous one.
// Preparing both looks together lets OnPaint just choose by the held flag.
void CAreaAxis::PaintKnob(COrvelImage& up, COrvelImage& down, float value) {
    const std::string text = KnobText(value);
    CToolkitPages::i_glyph_man.GetFrame(up, c_unit, c_unit, false, false);
    CToolkitPages::i_glyph_man.GetFrame(down, c_unit, c_unit, false, true);
    RenderTextToImage(up, text, c_axis_knob_text, up.GetCenter(), 2, 2);
    RenderTextToImage(down, text, c_axis_knob_text, down.GetCenter(), 2, 2);
}

void CAreaAxis::PaintKnobPan() {
    PaintKnob(m_knob_pan, m_knob_pan_pressed, GetValue().GetX());
}

void CAreaAxis::PaintKnobTilt() {
    PaintKnob(m_knob_tilt, m_knob_tilt_pressed, GetValue().GetY());
}

void CAreaAxis::PaintFrame() {
    // The sizes are unsigned, so a side shorter than the strip would wrap to a huge number without
    // this test.
    const unsigned fw = m_width > static_cast<unsigned>(c_axis_strip) ? m_width - c_axis_strip : 0;
    const unsigned fh = m_height > static_cast<unsigned>(c_axis_strip) ? m_height - c_axis_strip : 0;
    CToolkitPages::i_glyph_man.GetFrame(m_frame, fw, fh, false, false);
    m_frame.Fill(m_colour_pen, true);
    // The grid takes the size the frame really got, because both are blended at the same origin.
    m_grid.Resize(m_frame.GetWidth(), m_frame.GetHeight(), true);
    const int gw = m_grid.GetWidth();
    const int gh = m_grid.GetHeight();
    const CColour8 line = c_axis_default_pen.Dim(0.5f);
    // At a size of 185 the lines fall at 46, 92 and 138 and run from 3 to 181, leaving three
    // pixels free at either end.
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        const int row = static_cast<int>(static_cast<float>(gh) * share);
        const int column = static_cast<int>(static_cast<float>(gw) * share);
        m_grid.DrawLine(3, row, gw - 4, row, line);
        m_grid.DrawLine(column, 3, column, gh - 4, line);
    }
}

void CAreaAxis::PaintCrossHair() {
    m_cross_hair = COrvelImage(c_axis_cross, c_axis_cross, AxisAlpha(m_colour_pen, 0));
    const CColour8 line = AxisAlpha(m_colour_pen, c_axis_cross_alpha);
    // Runs over 5, 6 and 7, making each arm three pixels thick around the middle pixel. The ground
    // has alpha 0, so only the arms show.
    for (int k = c_axis_cross / 2 - 1; k <= c_axis_cross / 2 + 1; ++k) {
        m_cross_hair.DrawLine(0, k, c_axis_cross - 1, k, line);
        m_cross_hair.DrawLine(k, 0, k, c_axis_cross - 1, line);
    }
}

// SetKnobRects measures against the frame, so the frame must be rebuilt for the new size first.
void CAreaAxis::OnResize() {
    PaintFrame();
    SetKnobRects();
}

void CAreaAxis::OnPaint(CTexture& target) {
    target.Blend(CPoint(), m_frame);
    // A disabled pad shows its frame alone. Otherwise the cross hairs come last, so that they lie
    // above the grid and the knobs.
    if (!m_enabled) {
        return;
    }
    target.Blend(CPoint(), m_grid);
    target.Blend(m_rect_tilt.GetTopLeft(), m_tilt_held ? m_knob_tilt_pressed : m_knob_tilt);
    target.Blend(m_rect_pan.GetTopLeft(), m_pan_held ? m_knob_pan_pressed : m_knob_pan);
    const int half = c_axis_cross / 2;
    for (const CArg2& value : m_values) {
        if (AxisHolds(value)) {
            const CPoint centre = CrossHairCentre(value);
            target.Blend(CPoint(centre.GetX() - half, centre.GetY() - half), m_cross_hair);
        }
    }
}

// --- input ---

void CAreaAxis::PressDirect(const CPoint& point) {
    CCoordinate c = SimpleConvert(point);
    // On a knob, the other axis comes from GetValue, the centre of all values: from (0.2, 0.4), a
    // tilt press at 0.6 gives (0.2, 0.6). ApplyDirect repaints, so the pressed look needs no
    // Invalidate of its own.
    if (m_rect_tilt.Contains(point)) {
        m_tilt_held = true;
        c.SetX(GetValue().GetX());
    } else if (m_rect_pan.Contains(point)) {
        m_pan_held = true;
        c.SetY(GetValue().GetY());
    }
    ApplyDirect(c);
    m_direct_drag = true;
}

void CAreaAxis::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    handled = true;
    if (!m_enabled) {
        return;
    }
    // ApplyDirect and ApplyDelta only write entries that exist, so an empty list needs one before
    // the press can have an effect.
    if (m_values.empty()) {
        m_values.emplace_back(CCoordinate());
    }
    if (!m_using_left_right || button == mbRight) {
        PressDirect(point);
        return;
    }
    if (button != mbLeft) {
        return;
    }
    // The drag is measured from this snapshot and not from the last move, so its steps do not add
    // up.
    m_values_at_press = m_values;
    m_press_point = SimpleConvert(point);
    // In this mode pressing a knob changes only its look; the value follows with the first move.
    if (m_rect_tilt.Contains(point)) {
        m_tilt_held = true;
        PaintKnobTilt();
        Invalidate();
    } else if (m_rect_pan.Contains(point)) {
        m_pan_held = true;
        PaintKnobPan();
        Invalidate();
    } else if (GetClientRect().Contains(point)) {
        m_relative_drag = true;
    }
}

void CAreaAxis::OnMouseMove(const CPoint& point) {
    CCoordinate c = SimpleConvert(point);
    // A held knob goes before both kinds of drag, since PressDirect sets m_direct_drag for knobs
    // as well.
    if (m_tilt_held) {
        c.SetX(GetValue().GetX());
        ApplyDirect(c);
    } else if (m_pan_held) {
        c.SetY(GetValue().GetY());
        ApplyDirect(c);
    } else if (m_relative_drag && GetClientRect().Contains(point)) {
        // Half the travel: pressing at 0 and moving to 0.4 shifts every value by 0.2, or by 0.04
        // in fine mode.
        ApplyDelta(m_values_at_press, (c.GetX() - m_press_point.GetX()) * 0.5f,
                   (c.GetY() - m_press_point.GetY()) * 0.5f);
    } else if (m_direct_drag) {
        ApplyDirect(c);
    }
}

void CAreaAxis::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    handled = true;
    m_relative_drag = false;
    m_direct_drag = false;
    // Noted before the flags are cleared, because only a released knob needs a repaint.
    const bool held = m_tilt_held || m_pan_held;
    if (m_tilt_held) {
        m_tilt_held = false;
        PaintKnobTilt();
    }
    if (m_pan_held) {
        m_pan_held = false;
        PaintKnobPan();
    }
    if (held) {
        Invalidate();
    }
}

// Jumps to the point in either mode, but only for the left button inside the field.
void CAreaAxis::OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) {
    handled = true;
    if (!m_enabled || button != mbLeft || !GetClientRect().Contains(point)) {
        return;
    }
    if (m_values.empty()) {
        m_values.emplace_back(CCoordinate());
    }
    ApplyDirect(SimpleConvert(point));
}
