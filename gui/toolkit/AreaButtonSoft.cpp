#include "gui/toolkit/AreaButtonSoft.h"

#include "app/App.h"
#include "base/Contrast.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>

namespace {

constexpr unsigned c_soft_width = 100;
constexpr unsigned c_soft_height = 40;
// Lines must fit the width less this.
constexpr unsigned c_soft_margin = 8;
// A button this small or smaller in either side draws no label.
constexpr unsigned c_soft_smallest_for_label = 10;
// Left edge of left-aligned label lines.
constexpr int c_soft_label_left = 12;
// The icon's room is the face shrunk by this, doubled on retina.
constexpr unsigned c_soft_icon_inset = 8;
// A disabled label fades this share towards its face, no further than reads.
constexpr float c_soft_disabled_fade = 0.5f;
// A disabled label's box of ungreyed face reaches this far past its text.
constexpr int c_soft_box_margin = 2;

unsigned SoftButtonRoom(unsigned width) {
    return width > c_soft_margin ? width - c_soft_margin : 0;
}

// Icon alignments that move the icon off the centre.
constexpr TIconAlignment c_soft_icon_left = 0;
constexpr TIconAlignment c_soft_icon_right_far = 1;
constexpr TIconAlignment c_soft_icon_right = 4;

// The left edge of a scaled icon w wide on a button W wide.
int SoftButtonIconX(TIconAlignment alignment, int W, int w) {
    if (alignment == c_soft_icon_left) {
        return w / 2 + 4;
    }
    if (alignment == c_soft_icon_right_far) {
        return static_cast<int>(W - 1.5 * w + 4);
    }
    if (alignment == c_soft_icon_right) {
        return W - w - 8;
    }
    return W / 2 - w / 2;
}

} // namespace

CAreaButtonSoft::CAreaButtonSoft(CArea2* parent, bool fillBackground)
    : CAreaButton(parent, "", false), m_fill_background(fillBackground) {
    m_class_name = "CAreaButtonSoft";
    const unsigned scale = CApp::GetRetina() ? 2 : 1;
    SetWidthAndHeight(c_soft_width * scale, c_soft_height * scale, false);
}

CAreaButtonSoft::~CAreaButtonSoft() = default;

void CAreaButtonSoft::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    OnResize();
}

bool CAreaButtonSoft::DoesFit(const std::string& text) const {
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(text, width, height);
    return m_width > c_soft_margin && width < m_width - c_soft_margin;
}

void CAreaButtonSoft::ConvertStringToLines(std::vector<std::string>& lines, const std::string& text, unsigned width,
                                           unsigned& lineHeight, TTF_Font* font) {
    lines.clear();
    const unsigned room = SoftButtonRoom(width);
    std::size_t lineStart = 0;
    // The end of the last word accepted on the current line; npos while the
    // line holds none.
    std::size_t accepted = std::string::npos;
    std::size_t from = 0;
    for (;;) {
        const std::size_t blank = text.find(' ', from);
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        unsigned measured = 0;
        GetTextSize(text.substr(lineStart, end - lineStart), measured, lineHeight, font);
        if (measured > room && accepted != std::string::npos) {
            // Blanks in a row would give empty lines; they are dropped.
            if (accepted > lineStart) {
                lines.push_back(text.substr(lineStart, accepted - lineStart));
            }
            lineStart = accepted + 1;
            accepted = std::string::npos;
            // The word that did not fit is tried again on the new line.
            continue;
        }
        if (blank == std::string::npos) {
            break;
        }
        accepted = blank;
        from = blank + 1;
    }
    if (lineStart < text.size() || lines.empty()) {
        lines.push_back(text.substr(lineStart));
    }
}

void CAreaButtonSoft::GetHeightOffset(std::vector<std::string>& lines, CPoint& point, unsigned lineHeight) {
    const auto count = static_cast<int>(lines.size());
    const auto height = static_cast<int>(lineHeight);
    if (count % 2 == 1) {
        point = CPoint(point.GetX(), point.GetY() - (count - 1) * height / 2);
    } else {
        point = CPoint(point.GetX(), static_cast<int>(point.GetY() - (count - 1) * static_cast<double>(height) / 2.0));
    }
}

void CAreaButtonSoft::PlaySound() {
    if (!m_down) {
        CToolkitHost::Get().Play("positive");
    }
}

void CAreaButtonSoft::OnResize() {
    const struct {
        COrvelImage* frame;
        bool on;
        bool down;
    } frames[] = {{&m_frame_off_up, false, false},
                  {&m_frame_off_down, false, true},
                  {&m_frame_on_up, true, false},
                  {&m_frame_on_down, true, true}};
    for (const auto& entry : frames) {
        CToolkitPages::i_glyph_man.GetFrame(*entry.frame, m_width, m_height, entry.on, entry.down);
        entry.frame->Fill(m_colour_pen, true);
    }
}

const COrvelImage& CAreaButtonSoft::Frame() const {
    if (m_on) {
        return m_down ? m_frame_on_down : m_frame_on_up;
    }
    return m_down ? m_frame_off_down : m_frame_off_up;
}

void CAreaButtonSoft::OnPaint(CTexture& target) {
    if (m_fill_background) {
        target.Fill(m_colour_brush, false);
    }
    COrvelImage work = Frame();
    PaintIcon(work);
    if (!m_enabled) {
        // The label keeps the face under it: the grey's checkerboard over
        // thin strokes leaves no text readable.
        const COrvelImage plain = work;
        GrayOut(work);
        const CRect box = LabelBox();
        work.Draw(CPoint(), plain, box);
    }
    PaintLabel(work);
    target.Blend(CPoint(), work);
}

CRect CAreaButtonSoft::LabelBox() const {
    CRect box;
    if ((m_label_alignment != 2 && m_label_alignment != 3) || m_label.empty() || m_width <= c_soft_smallest_for_label ||
        m_height <= c_soft_smallest_for_label) {
        return box;
    }
    std::vector<std::string> lines;
    unsigned lineHeight = 0;
    ConvertStringToLines(lines, m_label, m_width, lineHeight, m_font);
    unsigned widest = 0;
    for (const std::string& line : lines) {
        unsigned width = 0;
        unsigned height = 0;
        GetTextSize(line, width, height);
        widest = std::max(widest, width);
    }
    const int width = static_cast<int>(std::min(widest, m_width)) + 2 * c_soft_box_margin;
    const int height = static_cast<int>(lines.size() * lineHeight);
    const int left =
        m_label_alignment == 2 ? static_cast<int>(m_width) / 2 - width / 2 : c_soft_label_left - c_soft_box_margin;
    box.Init(left, static_cast<int>(m_height) / 2 - height / 2, width, height);
    return box;
}

void CAreaButtonSoft::PaintLabel(COrvelImage& work) const {
    if ((m_label_alignment != 2 && m_label_alignment != 3) || m_label.empty() || m_width <= c_soft_smallest_for_label ||
        m_height <= c_soft_smallest_for_label) {
        return;
    }
    std::vector<std::string> lines;
    unsigned lineHeight = 0;
    ConvertStringToLines(lines, m_label, m_width, lineHeight, m_font);
    CColour8 colour = m_on ? m_colour_brush : m_colour_font;
    // A pen the screen chose (red for a bundle in use, the active page) can
    // leave the brush-coloured text of a pressed face unreadable: the face
    // under the label's middle decides, as it is seen, its fill partly
    // transparent over the brush. A disabled label is fainter, still
    // readable.
    const CColour8 face = CContrast::Seen(work.GetPixel(m_width / 2, m_height / 2), m_colour_brush);
    if (!m_enabled) {
        colour = colour.Interpolate(face, c_soft_disabled_fade);
    }
    colour = CContrast::Readable(colour, face);
    const bool centred = m_label_alignment == 2;
    CPoint point(centred ? static_cast<int>(m_width) / 2 : c_soft_label_left, static_cast<int>(m_height) / 2);
    GetHeightOffset(lines, point, lineHeight);
    for (const std::string& line : lines) {
        RenderTextToImage(work, line, colour, point, centred ? 2 : 0, 2);
        point = CPoint(point.GetX(), point.GetY() + static_cast<int>(lineHeight));
    }
}

void CAreaButtonSoft::PaintIcon(COrvelImage& work) const {
    if (m_icon.GetWidth() == 0 || m_icon.GetHeight() == 0) {
        return;
    }
    CRect room(static_cast<int>(m_width), static_cast<int>(m_height));
    room.Shrink(CApp::GetRetina() ? 2 * c_soft_icon_inset : c_soft_icon_inset);
    if (m_icon_height_restriction != -1 && m_icon_height_restriction < room.GetHeight()) {
        room.SetHeight(m_icon_height_restriction);
    }
    room.ShrinkToProportion(static_cast<float>(m_icon.GetHeight()) / static_cast<float>(m_icon.GetWidth()), true);
    if (room.GetWidth() <= 0 || room.GetHeight() <= 0) {
        return;
    }
    COrvelImage scaled(room, CColour8());
    scaled.StretchDraw(m_icon, true);
    const int w = scaled.GetWidth();
    const int x = SoftButtonIconX(m_icon_alignment, static_cast<int>(m_width), w);
    work.Blend(CPoint(x, static_cast<int>(m_height) / 2 - scaled.GetHeight() / 2), scaled);
}
