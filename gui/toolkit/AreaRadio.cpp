/*
 * Draws a row of options in one frame and turns a press into an option index. OnResize builds the
 * frame and the highlight images from the area's size and pen colour, and OnPaint only combines
 * them, so a change of either has to pass through OnResize before it shows. Horizontal positions
 * follow from SegmentWidth, the width divided by the count and rounded down. The option texts stay
 * stored in full; shortening and font shrinking are worked out again at each paint.
 */
#include "gui/toolkit/AreaRadio.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>

namespace {

constexpr unsigned c_radio_width = 200;
constexpr unsigned c_radio_height = 40;
constexpr std::size_t c_radio_shortest = 6;
// Text keeps this far from a segment's dividers on each side.
constexpr unsigned c_radio_text_inset = 2;

bool AreaRadioContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

// A count of 0 still gives one option, because SegmentWidth divides by the count.
CAreaRadio::CAreaRadio(CArea2* parent, unsigned count)
    : CArea2(parent, false, c_radio_width, CApp::GetRetina() ? 2 * c_radio_height : c_radio_height),
      m_options(std::max(count, 1u)) {
    m_class_name = "CAreaRadio";
}

CAreaRadio::~CAreaRadio() = default;

void CAreaRadio::SetString(unsigned index, const std::string& text) {
    if (index < GetCount()) {
        m_options[index] = text;
    }
}

std::string CAreaRadio::GetString() const {
    return m_index < GetCount() ? m_options[m_index] : std::string();
}

void CAreaRadio::SetIndex(unsigned index) {
    // With 3 options, 3 and 7 are both stored as 3; OnPaint then finds no segment to highlight and
    // GetString returns an empty text.
    const unsigned stored = std::min(index, GetCount());
    if (stored != m_index) {
        m_index = stored;
        Invalidate();
    }
}

// Needs at least 4 bytes, since half - 2 is unsigned; FittedText passes only texts of more than 6.
// "abcdefghij" has half 5, so bytes 3 to 7 go and "abc...ij" remains; a second pass takes the old
// dots out with their neighbours and leaves "ab...j".
void CAreaRadio::ShortenMiddle(std::string& text) {
    const std::size_t half = text.size() / 2;
    std::size_t keep = half - 2;
    // A continuation byte at the cut means its character began earlier, so the cut moves back to
    // the lead byte and the whole character is dropped. The second cut moves forward for the same
    // reason.
    while (keep > 0 && AreaRadioContinuation(text[keep])) {
        --keep;
    }
    std::size_t resume = std::min(half + 3, text.size());
    while (resume < text.size() && AreaRadioContinuation(text[resume])) {
        ++resume;
    }
    text = text.substr(0, keep) + "..." + text.substr(resume);
}

std::string CAreaRadio::FittedText(unsigned index) const {
    std::string text = m_options[index];
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(text, width, height);
    // A pass takes out at least five bytes and puts in three, so the text shrinks every time and
    // the loop ends.
    while (width > SegmentWidth() && text.size() > c_radio_shortest) {
        ShortenMiddle(text);
        GetTextSize(text, width, height);
    }
    return text;
}

unsigned CAreaRadio::TextRoom() const {
    const unsigned segment = SegmentWidth();
    return segment > 2 * c_radio_text_inset ? segment - 2 * c_radio_text_inset : 0;
}

unsigned CAreaRadio::SharedTextSize() const {
    // One size for every option, so that the switch reads evenly.
    unsigned size = m_font_size;
    // The size reached for one option is the starting point for the next, and the loop stops early
    // once the smallest size is reached.
    for (unsigned i = 0; i < GetCount() && size > c_fit_smallest_size; ++i) {
        ShrinkTextByReducingFontSize(TextRoom(), size, FittedText(i));
    }
    return size;
}

void CAreaRadio::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    OnResize();
}

void CAreaRadio::OnResize() {
    const unsigned segment = SegmentWidth();
    CToolkitPages::i_glyph_man.GetFrame(m_frame, GetCount() * segment, m_height, false, false);
    m_frame.Fill(m_colour_pen, true);
    // The sizes below are unsigned, so m_height - 4 and segment - 2 would wrap round to huge
    // images without this check.
    if (m_height < 4 || segment < 2) {
        m_end = COrvelImage();
        m_middle = COrvelImage();
        return;
    }
    COrvelImage caption;
    // The height is passed first because the image is then turned by 270 degrees, which swaps its
    // sides.
    CToolkitPages::i_glyph_man.GetFrameCaption(caption, m_height - 4, segment - 2);
    caption.Rotate(270);
    caption.Fill(m_colour_pen, true);
    m_end = COrvelImage(caption.GetWidth(), caption.GetHeight(), m_colour_brush);
    m_end.Blend(caption);
    m_end.Normalize();
    m_middle = COrvelImage(segment, m_height - 4, m_colour_pen.Dim(0.6f));
}

void CAreaRadio::PaintHighlight(CTexture& target, unsigned index, int y) const {
    const unsigned segment = SegmentWidth();
    const int x0 = static_cast<int>(index * segment);
    CRect edge;
    // A single option is both first and last; this test comes first, so it is drawn as the first.
    if (index == 0) {
        edge.Init(0, 0, static_cast<int>(segment / 5), static_cast<int>(m_height));
        target.FillRect(m_colour_brush, edge);
        target.Blend(CPoint(static_cast<int>(segment) - static_cast<int>(m_end.GetWidth()), y), m_end);
    } else if (index == GetCount() - 1) {
        const int from = static_cast<int>(m_width) - static_cast<int>(segment / 5);
        edge.Init(from, 0, static_cast<int>(m_width) - from + 1, static_cast<int>(m_height));
        target.FillRect(m_colour_brush, edge);
        COrvelImage turned = m_end;
        turned.Rotate(180);
        target.Blend(CPoint(x0, y), turned);
    } else {
        target.Blend(CPoint(x0, y), m_middle);
    }
}

void CAreaRadio::OnPaint(CTexture& target) {
    target.Fill(m_colour_brush, false);
    target.Blend(m_frame);
    const unsigned segment = SegmentWidth();
    const int h = static_cast<int>(m_height);
    const int y = h / 2 - static_cast<int>(m_end.GetHeight()) / 2;
    const CColour8 separator = m_colour_pen.Dim(0.6f);
    const unsigned size = SharedTextSize();
    for (unsigned i = 0; i < GetCount(); ++i) {
        const int x0 = static_cast<int>(i * segment);
        const std::string text = FittedText(i);
        if (i > 0) {
            target.DrawLine(x0, 3, x0, h - 3, separator);
        }
        // The highlight goes over the frame and the separator but under the text, which switches
        // to the brush colour to stand out from it.
        if (i == m_index) {
            PaintHighlight(target, i, y);
        }
        RenderTextToImage(target, FitWidth(text, TextRoom(), size), i == m_index ? m_colour_brush : m_colour_font, size,
                          CPoint(x0 + static_cast<int>(segment / 2), h / 2), 2, 2);
    }
}

void CAreaRadio::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    handled = true;
    if (!m_enabled) {
        return;
    }
    const unsigned segment = SegmentWidth();
    const unsigned x = point.GetX() > 0 ? static_cast<unsigned>(point.GetX()) : 0;
    // The remainder of the width past the last segment marks no option, like
    // the index N itself; a larger index would read past the options.
    const unsigned index = segment == 0 ? GetCount() : std::min(x / segment, GetCount());
    if (index != m_index) {
        m_index = index;
        Invalidate();
        // The index is already stored, so the callback can read it through GetIndex. A null user
        // switches the callback off just as a null function does.
        if (m_change_user != nullptr && m_on_change != nullptr) {
            m_on_change(m_change_user, this);
        }
    }
}
