/*
 * Paints an area as a grey rectangle with a frame and a centred text. The constructor sets the
 * grey as the brush, OnPaint draws over it, and SetCaption changes the text and asks for a
 * repaint.
 */
#include "gui/screens/AreaPlaceholder.h"

#include "gui/toolkit/Texture.h"

namespace {

const CColour8 c_placeholder_grey(48, 48, 48, 255);
const CColour8 c_placeholder_frame(96, 96, 96, 255);
const CColour8 c_placeholder_text(160, 160, 160, 255);

} // namespace

CAreaPlaceholder::CAreaPlaceholder(CArea2* parent, const std::string& className, unsigned width, unsigned height)
    : CArea2(parent, false, width, height) {
    m_class_name = className;
    m_colour_brush = c_placeholder_grey;
}

CAreaPlaceholder::~CAreaPlaceholder() = default;

void CAreaPlaceholder::OnPaint(CTexture& target) {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    // Without this, an empty area would get a frame ending at -1.
    if (width == 0 || height == 0) {
        return;
    }
    // The walk lays the brush first: only a brush set from above, or a
    // saved background, needs the grey again.
    if (m_copy_background || m_colour_brush != c_placeholder_grey) {
        target.Fill(c_placeholder_grey, false);
    }
    CRect frame;
    // The last column of a 700 wide area is 699.
    frame.Init(0, 0, width - 1, height - 1);
    target.Rectangle(c_placeholder_frame, frame);
    RenderTextToImage(target, m_caption.empty() ? m_class_name : m_caption, c_placeholder_text,
                      CPoint(width / 2, height / 2), 2, 2);
}

// An unchanged caption causes no repaint; an empty one brings the class name back.
void CAreaPlaceholder::SetCaption(const std::string& caption) {
    if (caption != m_caption) {
        m_caption = caption;
        Invalidate();
    }
}
