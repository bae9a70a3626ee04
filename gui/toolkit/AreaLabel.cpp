#include "gui/toolkit/AreaLabel.h"

#include "app/App.h"
#include "gui/toolkit/Texture.h"

namespace {

constexpr unsigned c_label_width = 100;
constexpr unsigned c_label_height = 15;
// Labels this small or smaller in either direction show nothing.
constexpr unsigned c_label_smallest = 10;
// Room left beside the text when wrapping and shrinking.
constexpr unsigned c_label_margin = 8;
// The inset of right-aligned and of alignment-5 text.
constexpr int c_label_right_inset = 5;
constexpr int c_label_left_inset = 4;

// Split at "\n"; a final line break adds no empty line.
std::vector<std::string> LabelSplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

const CColour8 CAreaLabel::c_colour_link(64, 64, 255, 255);

CAreaLabel::CAreaLabel(CArea2* parent, bool copyBackground, bool fillBackground)
    : CArea2(parent, copyBackground, CApp::GetRetina() ? 2 * c_label_width : c_label_width,
             CApp::GetRetina() ? 2 * c_label_height : c_label_height),
      m_fill_background(fillBackground) {
    m_class_name = "CAreaLabel";
    m_preferred_font_size = m_font_size;
}

CAreaLabel::~CAreaLabel() = default;

void CAreaLabel::SetLabel(const std::string& text, bool translate, bool upperCase, bool shrink) {
    std::string result = text;
    if (translate && m_new_line) {
        result.clear();
        for (const std::string& line : LabelSplitLines(text)) {
            if (!result.empty()) {
                result += '\n';
            }
            result += CApp::Translate(line, upperCase);
        }
    } else if (translate) {
        result = CApp::Translate(text, upperCase);
    }
    if (result != m_label) {
        m_label = result;
        Invalidate();
    }
    if (shrink) {
        unsigned size = m_preferred_font_size;
        const unsigned limit = m_width > c_label_margin ? m_width - c_label_margin : 0;
        ShrinkTextByReducingFontSize(limit, size, m_label);
        // The base form: the preferred size stays where it is.
        CArea2::SetFontSize(size);
    }
}

void CAreaLabel::SetAlignment(TAlignment alignment) {
    if (alignment != m_alignment) {
        m_alignment = alignment;
        Invalidate();
    }
}

void CAreaLabel::SetOrientation(TOrientation orientation) {
    if (orientation != m_orientation) {
        m_orientation = orientation;
        Invalidate();
    }
}

void CAreaLabel::SetLink(bool link) {
    if (link != m_link) {
        m_link = link;
        Invalidate();
    }
}

void CAreaLabel::SetFontSize(unsigned size) {
    if (size == m_font_size) {
        return;
    }
    m_preferred_font_size = size;
    CArea2::SetFontSize(size);
}

void CAreaLabel::SetOnClick(void* user, TCallback callback) {
    m_click_user = user;
    m_click = callback;
}

void CAreaLabel::SetOnDbClick(void* user, TCallback callback) {
    m_double_click_user = user;
    m_double_click = callback;
}

void CAreaLabel::ConvertStringToLines(std::vector<std::string>& lines, const std::string& text, unsigned width,
                                      TTF_Font* font, unsigned& lineHeight) {
    lines.clear();
    const unsigned limit = width > c_label_margin ? width - c_label_margin : 0;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    std::size_t from = 0;
    unsigned measured = 0;
    for (;;) {
        const std::size_t space = text.find(' ', from);
        const std::size_t end = space == std::string::npos ? text.size() : space;
        GetTextSize(text.substr(lineStart, end - lineStart), measured, lineHeight, font);
        if (measured > limit && lastSpace != std::string::npos) {
            // The same word is tried again at the start of the new line.
            lines.push_back(text.substr(lineStart, lastSpace - lineStart));
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
            continue;
        }
        if (space == std::string::npos) {
            break;
        }
        lastSpace = space;
        from = space + 1;
    }
    lines.push_back(text.substr(lineStart));
}

void CAreaLabel::GetHeightOffset(std::vector<std::string>& lines, CPoint& anchor, unsigned lineHeight) {
    const auto count = static_cast<unsigned>(lines.size());
    const auto height = static_cast<int>(lineHeight);
    if (count % 2 == 1) {
        anchor = CPoint(anchor.GetX(), anchor.GetY() - height * static_cast<int>(count / 2));
    } else {
        const double half = static_cast<double>(count / 2) * height - height / 2.0;
        anchor = CPoint(anchor.GetX(), static_cast<int>(anchor.GetY() - half));
    }
}

void CAreaLabel::PaintLines(CTexture& target, std::vector<std::string>& lines, CPoint anchor, unsigned lineHeight,
                            const CColour8& colour) {
    GetHeightOffset(lines, anchor, lineHeight);
    for (const std::string& line : lines) {
        RenderTextToImage(target, line, colour, m_font_size, anchor, m_alignment, 2);
        anchor = CPoint(anchor.GetX(), anchor.GetY() + static_cast<int>(lineHeight));
    }
}

void CAreaLabel::OnPaint(CTexture& target) {
    if (m_label.empty() || m_width <= c_label_smallest || m_height <= c_label_smallest) {
        return;
    }
    if (m_fill_background) {
        target.Fill(m_colour_brush, false);
    }
    unsigned textWidth = 0;
    unsigned lineHeight = 0;
    GetTextSize(m_label, textWidth, lineHeight);
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    int x = width - c_label_right_inset;
    int y = height / 2;
    int underlineFrom = width - c_label_right_inset - static_cast<int>(textWidth);
    if (m_alignment == 2) {
        x = width / 2;
        underlineFrom = width / 2 - static_cast<int>(textWidth) / 2;
    } else if (m_alignment == 0) {
        x = 0;
        underlineFrom = 0;
    } else if (m_alignment == 5) {
        x = c_label_left_inset;
        y = static_cast<int>(height / 1.77);
        underlineFrom = c_label_left_inset;
    }
    const CColour8 colour = m_link ? c_colour_link : m_colour_font;
    std::vector<std::string> lines;
    if (m_font_size == 0) {
        // No size to render at: one line in whatever font the area holds.
        if (m_alignment == 5) {
            y = static_cast<int>(height / 2.2);
        }
        RenderTextToImage(target, m_label, colour, CPoint(x, y), m_alignment, 2);
    } else if (m_new_line) {
        lines = LabelSplitLines(m_label);
        PaintLines(target, lines, CPoint(x, y), lineHeight, m_colour_font);
    } else if (m_multi_line) {
        ConvertStringToLines(lines, m_label, m_width, m_font, lineHeight);
        PaintLines(target, lines, CPoint(x, y), lineHeight, colour);
    } else {
        RenderTextToImage(target, m_label, colour, m_font_size, CPoint(x, y), m_alignment, 2);
    }
    if (m_link) {
        const int underline = height / 2 + static_cast<int>(lineHeight) / 2;
        target.DrawLine(underlineFrom, underline, underlineFrom + static_cast<int>(textWidth), underline,
                        c_colour_link);
    }
    if (!m_enabled) {
        GrayOut(target);
    }
}

void CAreaLabel::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    if (m_click != nullptr) {
        m_click(m_click_user, this);
        handled = true;
    }
}

void CAreaLabel::OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    const bool inside = point.GetX() >= 0 && point.GetY() >= 0 && point.GetX() < static_cast<int>(m_width) &&
                        point.GetY() < static_cast<int>(m_height);
    if (inside && m_double_click != nullptr) {
        m_double_click(m_double_click_user, this);
        handled = true;
    }
}
