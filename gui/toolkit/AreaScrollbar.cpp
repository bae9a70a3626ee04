/*
 * Converts between a position counted in items and a thumb rectangle counted in pixels, in both
 * directions. Set, Wheel, paging and dragging change m_position and then rebuild the thumb image
 * and ask for a repaint. The frame image is separate and is rebuilt on a resize and, for a bar
 * connected to a grid, when the thumb is grabbed or released. PageUp and PageDown leave telling
 * the owner to their caller, while the other ways of moving call Fire themselves.
 */
#include "gui/toolkit/AreaScrollbar.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>

namespace {

constexpr unsigned c_scrollbar_glyph_size = 32;
// The grid's edge marks are this many glyph columns long.
constexpr int c_scrollbar_mark_length = 10;

// The glyph of the page "display"; empty when it is missing.
COrvelImage ScrollbarGlyph(const char* name) {
    COrvelImage glyph;
    CToolkitPages::i_glyph_man.Get(glyph, "display", name, c_scrollbar_glyph_size);
    return glyph;
}

} // namespace

// Both default widths, 40 and 80, stay below the default height of 100, so a new bar starts out
// vertical.
CAreaScrollbar::CAreaScrollbar(CArea2* parent, bool headerMark)
    : CArea2(parent, false, CApp::GetRetina() ? 2 * c_default_width : c_default_width, c_default_height),
      m_header_mark(headerMark) {
    m_class_name = "CAreaScrollbar";
}

CAreaScrollbar::~CAreaScrollbar() = default;

bool CAreaScrollbar::IncrementPossible() const {
    // The sum is formed in 64 bits because position plus page could wrap in 32. With total 100 and
    // page 20, position 79 can still advance and 80 cannot.
    return static_cast<unsigned long long>(m_position) + m_page < m_total;
}

void CAreaScrollbar::Set(unsigned total, unsigned page, unsigned position) {
    m_total = total;
    m_page = page;
    m_position = position;
    // Only a position that really moves back is told: an owner that sets
    // its offset from the callback and then calls Set again would otherwise
    // be called back without end while it has fewer items than a page.
    if (static_cast<unsigned long long>(position) + page > total && LastPosition() != position) {
        m_position = LastPosition();
        Fire();
    }
    // Built after the callback, so the thumb shows the final position even when the owner called
    // Set from inside it.
    MakeThumb();
    Invalidate();
}

void CAreaScrollbar::SetOnChange(void* user, TCallback callback) {
    m_user = user;
    m_callback = callback;
}

void CAreaScrollbar::SetConnectToGrid(bool connected) {
    m_connected = connected;
}

void CAreaScrollbar::SetSize(int size) {
    if (size != m_size) {
        m_size = size;
        // The header mark is drawn into the frame image at m_size - 1, so a new size needs a new
        // frame.
        Resize(false);
    }
}

void CAreaScrollbar::Fire() {
    // Only the function has to be set; a null user is passed on as it is.
    if (m_callback != nullptr) {
        m_callback(m_user, this);
    }
}

void CAreaScrollbar::Wheel(int delta) {
    if (!m_enabled) {
        return;
    }
    if (delta <= 0) {
        if (!IncrementPossible()) {
            return;
        }
        ++m_position;
    } else {
        if (m_position == 0) {
            return;
        }
        --m_position;
    }
    Fire();
    MakeThumb();
    Invalidate();
}

void CAreaScrollbar::PageUp() {
    // The comparison keeps the unsigned subtraction from wrapping: position 5 with page 10 goes to
    // 0.
    m_position = m_position > m_page ? m_position - m_page : 0;
    MakeThumb();
    Invalidate();
}

void CAreaScrollbar::PageDown() {
    // With total 100, page 30 and position 60 the sum is 90, which is limited to the last
    // position, 70.
    m_position = static_cast<unsigned>(std::min(static_cast<unsigned long long>(m_position) + m_page,
                                                static_cast<unsigned long long>(LastPosition())));
    MakeThumb();
    Invalidate();
}

// Scales page and position by length / total. At length 200, total 100, page 25 and position 50
// the thumb starts at 100 and is 50 long. A page that covers the total starts at 0 and fills the
// bar.
CRect CAreaScrollbar::CalculateThumb() const {
    const bool horizontal = IsHorizontal();
    const float length = static_cast<float>(horizontal ? m_width : m_height);
    const float p = m_page < m_total ? static_cast<float>(m_position) : 0.0f;
    float start = 0.0f;
    float thumb = 0.0f;
    if (m_total != 0) {
        const float total = static_cast<float>(m_total);
        thumb = static_cast<float>(m_page) / total * length;
        start = p / total * length;
        if (start + thumb > length) {
            thumb = length - start;
        }
        thumb = std::max(thumb, c_min_thumb_height);
    }
    // A bar shorter than the smallest thumb keeps its thumb at the start.
    const int top = std::max(0, std::min(static_cast<int>(start), static_cast<int>(length - c_min_thumb_height)));
    CRect rect;
    if (horizontal) {
        rect.Init(top, 0, static_cast<int>(thumb), static_cast<int>(m_height));
    } else {
        rect.Init(0, top, static_cast<int>(m_width), static_cast<int>(thumb));
    }
    return rect;
}

unsigned CAreaScrollbar::CalculatePosition(const CPoint& point) const {
    return IsHorizontal() ? CalculatePositionAlong(point.GetX(), static_cast<int>(m_width))
                          : CalculatePositionAlong(point.GetY(), static_cast<int>(m_height));
}

// The reverse of CalculateThumb for dragging, with two pixels at each end of the travel that snap
// to the first and last position. At length 204, total 100 and page 25 the thumb counts as 50 and
// the rest as 154; along 77 gives 75 / 150 * 75 = 37.5, so position 37, and 152 or more gives 75.
unsigned CAreaScrollbar::CalculatePositionAlong(int along, int length) const {
    if (m_page >= m_total || along <= 1) {
        return 0;
    }
    const double share = std::min(1.0, static_cast<double>(m_page) / static_cast<double>(m_total));
    const int thumb = static_cast<int>(share * static_cast<double>(length - 4));
    const int rest = length - thumb;
    const unsigned last = LastPosition();
    // A bar too short to travel in has only its two ends.
    if (along >= rest - 2 || rest - 4 <= 0) {
        return along >= rest - 2 ? last : 0;
    }
    const double position =
        static_cast<double>(along - 2) / static_cast<double>(rest - 4) * static_cast<double>(m_total - m_page);
    return static_cast<unsigned>(std::clamp(static_cast<long long>(position), 0LL, static_cast<long long>(last)));
}

void CAreaScrollbar::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    handled = true;
    m_pressed = true;
    const CRect thumb = CalculateThumb();
    if (thumb.Contains(point)) {
        m_grabbed = true;
        // Remembering where the thumb was taken lets OnMouseMove subtract it, so the thumb doesn't
        // jump to put its edge under the pointer.
        m_grab_offset = point - thumb.GetTopLeft();
        if (m_connected) {
            MakeFrame();
        }
        return;
    }
    m_grabbed = false;
    const bool before = IsHorizontal() ? point.GetX() < thumb.GetLeft() : point.GetY() < thumb.GetTop();
    if (before) {
        PageUp();
    } else {
        PageDown();
    }
    // Paging doesn't tell the owner itself, so it happens here, even if the bar was already at its
    // end.
    Fire();
}

void CAreaScrollbar::OnMouseMove(const CPoint& point) {
    if (!m_pressed || !m_grabbed) {
        return;
    }
    m_position = CalculatePosition(point - m_grab_offset);
    MakeThumb();
    Invalidate();
    Fire();
}

void CAreaScrollbar::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    // MakeFrame picks the edge glyph from m_grabbed, so the flag must be cleared before it runs;
    // the old value is kept to decide whether a new frame is needed.
    const bool held = m_grabbed;
    m_pressed = false;
    m_grabbed = false;
    handled = true;
    if (held && m_connected) {
        MakeFrame();
        Invalidate();
    }
}

void CAreaScrollbar::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    Resize(false);
}

void CAreaScrollbar::OnResize() {
    MakeFrame();
    MakeThumb();
}

void CAreaScrollbar::MakeFrame() {
    CToolkitPages::i_glyph_man.GetFrame(m_frame, m_width, m_height, false, false);
    if (m_connected) {
        // The marks go in before the fill so that they take the pen colour along with the frame.
        MarkGridEdges();
    }
    m_frame.Fill(m_colour_pen, true);
}

void CAreaScrollbar::MarkGridEdges() {
    const COrvelImage mark = ScrollbarGlyph(m_grabbed ? "side_off_down" : "side_off_up");
    if (mark.GetWidth() == 0 || mark.GetHeight() == 0) {
        return;
    }
    COrvelImage turned = mark;
    turned.Rotate(180);
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    if (!IsHorizontal()) {
        for (int i = 0; i < c_scrollbar_mark_length; ++i) {
            m_frame.DrawHtp(CPoint(i, 0), mark);
        }
        if (m_header_mark) {
            m_frame.DrawHtp(CPoint(0, m_size - 1), mark);
            m_frame.DrawHtp(CPoint(1, m_size - 1), mark);
        }
        for (int i = 0; i < c_scrollbar_mark_length; ++i) {
            m_frame.DrawHtp(CPoint(i, height - turned.GetHeight()), turned);
        }
        return;
    }
    for (int i = 0; i < c_scrollbar_mark_length; ++i) {
        m_frame.DrawHtp(CPoint(width - i, height - turned.GetHeight()), turned);
    }
    // The copy is already turned by 180 degrees, so this makes 270 for the marks down the left
    // side.
    turned.Rotate(90);
    for (int i = 0; i < c_scrollbar_mark_length; ++i) {
        m_frame.DrawHtp(CPoint(0, i), turned);
    }
}

void CAreaScrollbar::MakeThumb() {
    const CRect rect = CalculateThumb();
    // Covers a total of 0 and a bar without width or height, and keeps negative sizes out of the
    // unsigned casts below.
    if (rect.GetWidth() <= 0 || rect.GetHeight() <= 0) {
        m_thumb = COrvelImage();
        return;
    }
    CToolkitPages::i_glyph_man.GetFrameFill(m_thumb, static_cast<unsigned>(rect.GetWidth()),
                                            static_cast<unsigned>(rect.GetHeight()), false);
    COrvelImage grip = ScrollbarGlyph("grip_up");
    if (IsHorizontal()) {
        grip.Rotate(90);
    }
    m_thumb.Draw(CPoint(m_thumb.GetWidth() / 2 - grip.GetWidth() / 2, m_thumb.GetHeight() / 2 - grip.GetHeight() / 2),
                 grip, false);
    m_thumb.Fill(m_colour_pen, true);
}

void CAreaScrollbar::OnPaint(CTexture& target) {
    // Works on a copy, because a thumb drawn into m_frame would stay there and leave traces at its
    // old positions.
    COrvelImage picture = m_frame;
    const CRect thumb = CalculateThumb();
    if (m_total != 0) {
        picture.DrawHtp(thumb.GetTopLeft(), m_thumb);
    }
    target.Blend(CPoint(), picture);
    if (!m_enabled) {
        target.GrayOutRect(thumb, m_colour_brush, false);
    }
}
