#include "gui/toolkit/AreaGroup.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"

namespace {

// The frame's top edge runs this far below the group's top, through the caption.
constexpr int c_group_frame_top = 4;
constexpr int c_group_caption_left = 8;
constexpr unsigned c_group_fit_margin = 16;

} // namespace

CAreaGroup::CAreaGroup(CArea2* parent) : CArea2(parent, true), m_caption_font_size(m_font_size) {
    m_class_name = "CAreaGroup";
}

CAreaGroup::CAreaGroup(CArea2* parent, unsigned width, unsigned height)
    : CArea2(parent, false, width, height), m_caption_font_size(m_font_size) {
    m_class_name = "CAreaGroup";
}

CAreaGroup::~CAreaGroup() = default;

void CAreaGroup::SetLabel(const std::string& text, bool translate, bool unused, bool fit) {
    (void)unused;
    const std::string label = translate ? CApp::Translate(text, false) : text;
    if (label != m_label) {
        m_label = label;
        Invalidate();
    }
    if (fit) {
        unsigned size = m_caption_font_size;
        const unsigned limit = m_width > c_group_fit_margin ? m_width - c_group_fit_margin : 0;
        ShrinkTextByReducingFontSize(limit, size, m_label);
        m_font = CToolkitHost::Get().Font(m_font_name, size, 0);
    }
}

void CAreaGroup::SetEnableLabel(bool enable) {
    if (enable != m_label_shown) {
        m_label_shown = enable;
        Invalidate();
    }
}

void CAreaGroup::OnResize() {
    const unsigned height = m_height > c_group_frame_top ? m_height - c_group_frame_top : 0;
    CToolkitPages::i_glyph_man.GetFrame(m_frame, m_width, height, false, false);
    m_frame.Fill(m_colour_pen, true);
}

void CAreaGroup::OnPaint(CTexture& target) {
    // Most of the frame is see-through over the opaque brush: those pixels
    // end at BlendAround's first test, which a plain Blend would interpolate.
    target.BlendAround(CPoint(0, c_group_frame_top), m_frame, CRect());
    if (m_label_shown) {
        unsigned w = 0;
        unsigned h = 0;
        GetTextSize(m_label, w, h);
        if (w != 0) {
            // The patch hides the frame line behind the caption.
            const int patchWidth = static_cast<int>(w) + 4;
            const int patchHeight = static_cast<int>(h) - 4;
            CRect patch;
            patch.Init(c_group_caption_left, 0, patchWidth, patchHeight > 0 ? patchHeight : 0);
            target.FillRect(m_colour_brush, patch);
            RenderTextToImage(target, m_label, m_colour_font,
                              CPoint(c_group_caption_left + patchWidth / 2, patchHeight / 2), 2, 2);
        }
    }
    if (!m_enabled) {
        GrayOut(target);
    }
}

void CAreaGroup::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    m_pressed = true;
    handled = true;
}

void CAreaGroup::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    if (m_click_user != nullptr && m_click != nullptr && m_pressed) {
        m_click(m_click_user, this);
    }
    m_pressed = false;
    handled = true;
}

CRect CAreaGroup::GetClientRect() const {
    CRect rect;
    rect.Init(6, 14, static_cast<int>(m_width) - 12, static_cast<int>(m_height) - 19);
    return rect;
}
