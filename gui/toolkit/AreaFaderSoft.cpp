#include "gui/toolkit/AreaFaderSoft.h"

#include "app/App.h"
#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr unsigned c_fader_soft_thickness = 70;
constexpr unsigned c_fader_soft_length = 180;
constexpr unsigned c_fader_soft_font_size = 8;
constexpr unsigned c_fader_soft_retina_font_size = 12;
constexpr int c_fader_soft_graph_inset = 18;
constexpr int c_fader_soft_retina_graph_inset = 22;
// The segment is this much narrower than the fader is thick.
constexpr int c_fader_soft_segment_margin = 10;
constexpr int c_fader_soft_retina_segment_margin = 20;
// The inset of the value box from the fader's end.
constexpr int c_fader_soft_box_inset = 3;
constexpr int c_fader_soft_retina_box_inset = 6;
constexpr unsigned c_fader_soft_glyph_size = 32;
constexpr float c_fader_soft_half = 0.6f;
constexpr float c_fader_soft_dark = 0.3f;
const CColour8 c_fader_soft_knob_tint(255, 255, 255, 255);

// "%0.f" of the value, without the sign of a value that rounds to zero.
std::string FaderSoftPercent(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%0.f", static_cast<double>(value));
    const std::string result = text;
    return result == "-0" ? "0" : result;
}

CRect FaderSoftBox(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, std::max(0, width), std::max(0, height));
    return rect;
}

// A side in pixels as an image takes it: 0 for a negative one.
unsigned short FaderSoftSide(int side) {
    return static_cast<unsigned short>(std::clamp(side, 0, static_cast<int>(COrvelImage::c_image_max_size)));
}

} // namespace

CAreaFaderSoft::CAreaFaderSoft(CArea2* parent, TPossetAttribute attribute, bool autoUpdate, TOrientation orientation)
    : CArea2(parent, false, orientation == 0 ? c_fader_soft_thickness : c_fader_soft_length,
             orientation == 0 ? c_fader_soft_length : c_fader_soft_thickness),
      m_orientation(orientation), m_colour_bar(m_colour_pen), m_attribute(attribute), m_auto_update(autoUpdate),
      m_graph_inset(CApp::GetRetina() ? c_fader_soft_retina_graph_inset : c_fader_soft_graph_inset) {
    m_class_name = "CAreaFaderSoft";
    SetFontSize(CApp::GetRetina() ? c_fader_soft_retina_font_size : c_fader_soft_font_size);
}

CAreaFaderSoft::~CAreaFaderSoft() = default;

float CAreaFaderSoft::LimitToRange(float level) const {
    if (!(level == level)) {
        return m_min;
    }
    return std::max(std::min(level, m_max), m_min);
}

float CAreaFaderSoft::Share(float level) const {
    const float range = m_max - m_min;
    const float share = range != 0.0f ? (level - m_min) / range : 0.0f;
    return std::isfinite(share) ? share : 0.0f;
}

void CAreaFaderSoft::SetLevel(float level) {
    level = LimitToRange(level);
    if (m_paint_levels.size() == 1 && m_paint_levels[0] == level) {
        return;
    }
    m_paint_levels.assign(1, level);
    m_internal_levels = m_paint_levels;
    CreateGraph();
    Invalidate();
}

void CAreaFaderSoft::SetLevels(std::vector<float>& levels) {
    std::vector<float> distinct;
    distinct.reserve(levels.size());
    for (float& level : levels) {
        level = LimitToRange(level);
        if (std::find(distinct.begin(), distinct.end(), level) == distinct.end()) {
            distinct.push_back(level);
        }
    }
    if (distinct == m_paint_levels) {
        return;
    }
    m_paint_levels = distinct;
    m_internal_levels = std::move(distinct);
    CreateGraph();
    Invalidate();
}

float CAreaFaderSoft::GetInternalLevelMax() const {
    return m_internal_levels.empty() ? 0.0f : *std::max_element(m_internal_levels.begin(), m_internal_levels.end());
}

float CAreaFaderSoft::GetPaintLevelMin() const {
    return m_paint_levels.empty() ? 0.0f : *std::min_element(m_paint_levels.begin(), m_paint_levels.end());
}

float CAreaFaderSoft::GetPaintLevelMax() const {
    return m_paint_levels.empty() ? 0.0f : *std::max_element(m_paint_levels.begin(), m_paint_levels.end());
}

void CAreaFaderSoft::SetMin(float minimum) {
    if (std::isfinite(minimum) && minimum != m_min) {
        m_min = minimum;
        CreateGraph();
        Invalidate();
    }
}

void CAreaFaderSoft::SetMax(float maximum) {
    if (std::isfinite(maximum) && maximum != m_max) {
        m_max = maximum;
        CreateGraph();
        Invalidate();
    }
}

void CAreaFaderSoft::SetDefaultLevel(float level) {
    m_default_level = level == level ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
}

void CAreaFaderSoft::SetLabel(const std::string& text, bool translate, bool upperCase) {
    const std::string label = translate ? CApp::Translate(text, upperCase) : text;
    if (label != m_label) {
        m_label = label;
        Invalidate();
    }
}

void CAreaFaderSoft::SetLabelShort(const std::string& text, bool translate, bool upperCase) {
    const std::string label = translate ? CApp::Translate(text, upperCase) : text;
    if (label != m_label_short) {
        m_label_short = label;
        Invalidate();
    }
}

void CAreaFaderSoft::SetValueText(const std::string& text) {
    if (text != m_value_text) {
        m_value_text = text;
        Invalidate();
    }
}

void CAreaFaderSoft::SetOverruleValueText(bool overrule) {
    if (overrule != m_overrule_value_text) {
        m_overrule_value_text = overrule;
        Invalidate();
    }
}

void CAreaFaderSoft::SetColourBar(const CColour8& colour) {
    if (!(colour == m_colour_bar)) {
        m_colour_bar = colour;
        OnResize();
    }
}

void CAreaFaderSoft::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    m_frame.Fill(colour, true);
}

void CAreaFaderSoft::SetOnChange(void* user, TCallback callback) {
    m_user = user;
    m_callback = callback;
}

float CAreaFaderSoft::GetScrollingType() const {
    return CAreaFader::WheelStep();
}

std::pair<int, int> CAreaFaderSoft::GetActiveArea() const {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    if (IsVertical()) {
        return {width / 2, height - width / 2};
    }
    return {height / 2, width - height / 2};
}

void CAreaFaderSoft::Fire() {
    if (m_user != nullptr && m_callback != nullptr) {
        m_callback(m_user, this);
    }
}

void CAreaFaderSoft::ApplyMouse(const CPoint& point) {
    const int p = IsVertical() ? point.GetY() : point.GetX();
    const std::pair<int, int> area = GetActiveArea();
    // No travel (as long as thick): the start, which is the minimum.
    float f = 0.0f;
    if (area.second != area.first) {
        f = static_cast<float>(p - area.first) / static_cast<float>(area.second - area.first);
        if (IsVertical()) {
            f = 1.0f - f;
        }
    }
    m_internal_levels.assign(1, std::clamp(f, 0.0f, 1.0f) * (m_max - m_min) + m_min);
    if (m_auto_update) {
        std::vector<float> levels = m_internal_levels;
        SetLevels(levels);
    }
    Fire();
}

// --- images ---

void CAreaFaderSoft::OnResize() {
    const int margin = CApp::GetRetina() ? c_fader_soft_retina_segment_margin : c_fader_soft_segment_margin;
    const COrvelImage glyph = CToolkitPages::i_glyph_man.Get("display", "graph", c_fader_soft_glyph_size);
    const int thick = static_cast<int>(IsVertical() ? m_width : m_height);
    const unsigned length = IsVertical() ? m_height : m_width;
    CToolkitPages::i_glyph_man.GetFrame(m_frame, static_cast<unsigned>(thick), length, false, false);
    m_bar.Resize(FaderSoftSide(thick - margin), glyph.GetHeight(), true);
    m_bar.StretchDraw(glyph, true);
    if (!IsVertical()) {
        m_frame.Rotate(90);
        m_bar.Rotate(90);
    }
    m_bar.Fill(m_colour_bar, true);
    m_bar_half = m_bar;
    m_bar_half.Dim(c_fader_soft_half);
    m_bar_dark = m_bar;
    m_bar_dark.Dim(c_fader_soft_dark);
    CreateGraph();
    CreateKnob();
}

void CAreaFaderSoft::CreateKnob() {
    const unsigned side = IsVertical() ? m_width : m_height;
    CToolkitPages::i_glyph_man.GetFrame(m_knob_up, side, side, false, false);
    CToolkitPages::i_glyph_man.GetFrame(m_knob_down, side, side, false, true);
    m_knob_up.Fill(c_fader_soft_knob_tint, true);
    m_knob_down.Fill(c_fader_soft_knob_tint, true);
}

void CAreaFaderSoft::CreateGraph() {
    if (IsBipolar()) {
        CreateGraphBi();
    } else if (IsVertical()) {
        CreateGraphUniVertical();
    } else {
        CreateGraphUniHorizontal();
    }
}

// A segment worth `value` of the travel, lo and hi being the shown levels'
// shares: full below all of them, half up to the largest.
void CAreaFaderSoft::CreateGraphUniVertical() {
    LayGraph(true, false,
             [](float value, float lo, float hi) { return lo > value ? shFull : (value < hi ? shHalf : shDark); });
}

void CAreaFaderSoft::CreateGraphUniHorizontal() {
    LayGraph(false, false,
             [](float value, float lo, float hi) { return lo > value ? shFull : (value < hi ? shHalf : shDark); });
}

// Lit from zero outwards: one level lights the bar from zero to it on
// either side, several light the stretch between them half.
void CAreaFaderSoft::CreateGraphBi() {
    LayGraph(IsVertical(), true, [](float value, float lo, float hi) {
        if (value > 0.0f) {
            return value < lo ? shFull : (value < hi ? shHalf : shDark);
        }
        return value > hi ? shFull : (value > lo ? shHalf : shDark);
    });
}

void CAreaFaderSoft::LayGraph(bool alongHeight, bool inRange, TShadeRule rule) {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int pitch = (alongHeight ? m_bar.GetHeight() : m_bar.GetWidth()) + 1;
    const int length = alongHeight ? height - width : width - height;
    const int usable = length > 0 ? length - length % pitch : 0;
    if (usable <= 0) {
        return;
    }
    const int count = usable / pitch;
    if (alongHeight) {
        m_graph.Resize(FaderSoftSide(width - m_graph_inset), FaderSoftSide(usable), true);
    } else {
        m_graph.Resize(FaderSoftSide(usable), m_bar.GetHeight(), true);
    }
    m_graph.Fill(CColour8(), false);
    float lo = inRange ? GetPaintLevelMin() : Share(GetPaintLevelMin());
    float hi = inRange ? GetPaintLevelMax() : Share(GetPaintLevelMax());
    if (m_paint_levels.empty()) {
        lo = hi = inRange ? 0.0f : Share(0.0f);
    }
    if (lo > hi) {
        std::swap(lo, hi);
    }
    const COrvelImage* looks[] = {&m_bar, &m_bar_half, &m_bar_dark};
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        const float value = inRange ? share * (m_max - m_min) + m_min : share;
        const CPoint at = alongHeight ? CPoint(0, usable - pitch - i * pitch) : CPoint(i * pitch, 0);
        m_graph.Draw(at, *looks[rule(value, lo, hi)], false);
    }
}

// --- painting ---

void CAreaFaderSoft::OnPaint(CTexture& target) {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    // Levels left outside a range that changed under them put the knob off
    // the fader, never past what an int holds.
    const float share = std::clamp(Share(GetPaintLevelMax()), -1.0f, 2.0f);
    target.Blend(CPoint(), m_frame);
    if (IsVertical()) {
        PaintValue(target, CPoint(width / 2 - m_graph.GetWidth() / 2, width / 2));
    } else {
        PaintValue(target, CPoint(height / 2, height / 2 - m_graph.GetHeight() / 2));
    }
    PaintLabel(target);
    CPoint knob;
    if (IsVertical()) {
        knob =
            CPoint(width / 2 - m_knob_down.GetWidth() / 2,
                   static_cast<int>(static_cast<float>(height - width) - share * static_cast<float>(height - width)));
    } else {
        knob = CPoint(static_cast<int>(share * static_cast<float>(width - height)),
                      height / 2 - m_knob_down.GetHeight() / 2);
    }
    if (m_enabled) {
        target.Blend(knob, m_knob_grabbed ? m_knob_down : m_knob_up);
    }
    m_knob_rect.Init(knob.GetX(), knob.GetY(), m_knob_down.GetWidth(), m_knob_down.GetHeight());
}

std::string CAreaFaderSoft::GetValueText() const {
    if (m_overrule_value_text && !m_value_text.empty()) {
        return m_value_text;
    }
    const float share = Share(GetPaintLevelMax());
    return FaderSoftPercent(IsBipolar() ? (share - 0.5f) * 2.0f * 100.0f : share * 100.0f);
}

void CAreaFaderSoft::PaintBoxText(CTexture& target, const CRect& box, const std::string& text) {
    if (box.GetWidth() <= 0 || box.GetHeight() <= 0) {
        return;
    }
    COrvelImage inside = target.Crop(box);
    RenderTextToImage(inside, text, m_colour_font, CPoint(box.GetWidth() / 2, box.GetHeight() / 2), 2, 2);
    target.Draw(box.GetTopLeft(), inside, false);
}

void CAreaFaderSoft::PaintValue(CTexture& target, const CPoint& origin) {
    if (!m_enabled) {
        return;
    }
    target.Blend(origin, m_graph);
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int inset = CApp::GetRetina() ? c_fader_soft_retina_box_inset : c_fader_soft_box_inset;
    const CRect box = IsVertical() ? FaderSoftBox(3, height - inset - width / 2, width - 6, width / 2)
                                   : FaderSoftBox(width - inset - height / 2, 3, height / 2, height - 6);
    PaintBoxText(target, box, GetValueText());
}

void CAreaFaderSoft::PaintLabel(CTexture& target) {
    if (m_label.empty()) {
        return;
    }
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int inset = CApp::GetRetina() ? c_fader_soft_retina_box_inset : c_fader_soft_box_inset;
    const CRect box = IsVertical() ? FaderSoftBox(3, inset, width - 6, width / 2)
                                   : FaderSoftBox(6 - inset, 3, height / 2, height - 6);
    PaintBoxText(target, box, GetLabelShown());
}

const std::string& CAreaFaderSoft::GetLabelShown() const {
    if (m_label_short.empty()) {
        return m_label;
    }
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int room = IsVertical() ? width - 6 : height / 2;
    unsigned text = 0;
    unsigned line = 0;
    GetTextSize(m_label, text, line);
    return static_cast<int>(text) <= room ? m_label : m_label_short;
}

// --- input ---

void CAreaFaderSoft::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    if (!m_enabled) {
        return;
    }
    if (button == mbRight) {
        SetLevel(m_default_level);
        Fire();
        return;
    }
    m_dragging = true;
    handled = true;
    m_knob_grabbed = m_knob_rect.Contains(point);
    if (m_knob_grabbed) {
        // The pressed look shows also when the level stays.
        Invalidate();
    }
    ApplyMouse(point);
}

void CAreaFaderSoft::OnMouseMove(const CPoint& point) {
    if (m_dragging) {
        ApplyMouse(point);
    }
}

void CAreaFaderSoft::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    if (m_knob_grabbed) {
        Invalidate();
    }
    m_dragging = false;
    m_knob_grabbed = false;
    handled = true;
}

void CAreaFaderSoft::OnMouseWheel(const CPoint& point, int delta, bool& handled) {
    (void)point;
    m_internal_levels.assign(1, LimitToRange(GetInternalLevelMax() + static_cast<float>(delta) * GetScrollingType()));
    if (m_auto_update) {
        std::vector<float> levels = m_internal_levels;
        SetLevels(levels);
    }
    Fire();
    handled = true;
}
