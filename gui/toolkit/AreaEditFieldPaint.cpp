// The edit field's picture and its hit testing: the window of text shown,
// selection and caret, and the byte a point of the field lands on.
#include "gui/toolkit/AreaEditField.h"

#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/Texture.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string c_edit_field_dots = "...";
constexpr unsigned c_edit_field_dots_size = 3;
// The unfocused window is searched from prefixes of this many bytes up.
constexpr std::size_t c_edit_field_first_prefix = 64;
// The focused window stops growing here even when its characters take no
// width, so that a long text of such characters cannot stall a paint.
constexpr std::size_t c_edit_field_window_max_bytes = 4096;

bool EditFieldContinuation(const std::string& text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u;
}

// The character start at or before the byte.
std::size_t EditFieldFloorBoundary(const std::string& text, std::size_t at) {
    at = std::min(at, text.size());
    while (at > 0 && EditFieldContinuation(text, at)) {
        --at;
    }
    return at;
}

// The character start after the byte (or the end).
std::size_t EditFieldNextBoundary(const std::string& text, std::size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    ++at;
    while (at < text.size() && EditFieldContinuation(text, at)) {
        ++at;
    }
    return at;
}

int EditFieldRoundHalfAway(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

unsigned CAreaEditField::TextWidth(const std::string& text) const {
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(text, width, height);
    return width;
}

unsigned CAreaEditField::LineHeight() const {
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(std::string(), width, height);
    return height;
}

// --- windowing ---

void CAreaEditField::CalculateStringToPaint(std::string& text, unsigned room, unsigned& cursor, unsigned& anchor,
                                            int& start) const {
    start = 0;
    // A start already too wide spares measuring a long text whole: widths
    // only grow with the text.
    const std::size_t probe = EditFieldFloorBoundary(text, c_edit_field_first_prefix);
    const bool wide = probe < text.size() && TextWidth(text.substr(0, probe)) > room;
    if (!wide && TextWidth(text) <= room) {
        return;
    }
    if (HasFocus()) {
        WindowAroundCursor(text, room, cursor, anchor, start);
    } else {
        WindowFromStart(text, room);
    }
}

// The longest fitting start is found by doubling, then halving, over
// character boundaries rather than by dropping one character at a time:
// a pasted megabyte would otherwise be measured a million times.
void CAreaEditField::WindowFromStart(std::string& text, unsigned room) const {
    const auto fits = [&](std::size_t bytes) { return TextWidth(text.substr(0, bytes) + c_edit_field_dots) <= room; };
    std::size_t fitting = 0;
    std::size_t failing = text.size();
    if (!fits(0)) {
        text = c_edit_field_dots;
        return;
    }
    for (std::size_t probe = c_edit_field_first_prefix; probe < text.size(); probe *= 2) {
        const std::size_t at = EditFieldFloorBoundary(text, probe);
        if (!fits(at)) {
            failing = at;
            break;
        }
        fitting = at;
    }
    for (;;) {
        std::size_t middle = EditFieldFloorBoundary(text, fitting + (failing - fitting) / 2);
        if (middle <= fitting) {
            middle = EditFieldNextBoundary(text, fitting);
        }
        if (middle >= failing) {
            break;
        }
        if (fits(middle)) {
            fitting = middle;
        } else {
            failing = middle;
        }
    }
    text = text.substr(0, fitting) + c_edit_field_dots;
}

void CAreaEditField::WindowAroundCursor(std::string& text, unsigned room, unsigned& cursor, unsigned& anchor,
                                        int& start) const {
    const std::size_t at = EditFieldFloorBoundary(text, cursor);
    std::size_t low = at;
    std::size_t high = at;
    const auto candidate = [&](std::size_t from, std::size_t to) {
        return (from > 0 ? c_edit_field_dots : std::string()) + text.substr(from, to - from) +
               (to < text.size() ? c_edit_field_dots : std::string());
    };
    bool leftTurn = true;
    while ((low > 0 || high < text.size()) && high - low < c_edit_field_window_max_bytes) {
        const bool left = low > 0 && (leftTurn || high >= text.size());
        const std::size_t nextLow = left ? EditFieldFloorBoundary(text, low - 1) : low;
        const std::size_t nextHigh = left ? high : EditFieldNextBoundary(text, high);
        leftTurn = !leftTurn;
        if (TextWidth(candidate(nextLow, nextHigh)) >= room) {
            break;
        }
        low = nextLow;
        high = nextHigh;
    }
    text = candidate(low, high);
    start = static_cast<int>(low);
    if (low > 0) {
        const unsigned shift = static_cast<unsigned>(low);
        cursor = cursor + c_edit_field_dots_size - shift;
        anchor = shift < anchor + c_edit_field_dots_size ? anchor + c_edit_field_dots_size - shift : 0;
    }
}

// --- painting ---

void CAreaEditField::OnPaint(CTexture& target) {
    CRect inner = m_text_rect;
    inner.Shrink(c_inner_shrink);
    const int innerWidth = inner.GetWidth();
    const int innerHeight = inner.GetHeight();
    int x = innerWidth - c_text_inset;
    if (m_alignment == 0) {
        x = c_text_inset;
    } else if (m_alignment == 2) {
        x = innerWidth / 2;
    }
    const CPoint anchorPoint(x, innerHeight / 2);
    std::string painted = m_password ? std::string(m_text.size(), '*') : m_text;
    unsigned cursor = std::min(m_cursor, static_cast<unsigned>(m_text.size()));
    unsigned anchor = std::min(m_anchor, static_cast<unsigned>(m_text.size()));
    const int room = std::max(0, innerWidth - 2 * c_text_inset);
    CalculateStringToPaint(painted, static_cast<unsigned>(room), cursor, anchor, m_window_start);
    m_painted = painted;

    COrvelImage work(static_cast<unsigned>(std::max(0, innerWidth)), static_cast<unsigned>(std::max(0, innerHeight)),
                     m_colour_brush);
    // Where an empty text would stand, so that the caret has a place.
    CRect placed;
    placed.Init(anchorPoint.GetX(), anchorPoint.GetY(), 0, 0);
    RenderTextToImage(work, painted, m_colour_font, anchorPoint, m_alignment, 2, placed);
    m_rendered_rect = placed + inner.GetTopLeft();
    m_inner_rect = inner;
    // The text box covers the frame's inside opaque, so only the ring round
    // it is blended: most of a frame's pixels lie inside.
    const bool covers = work.GetWidth() == innerWidth && work.GetHeight() == innerHeight;
    target.BlendAround(m_text_rect.GetTopLeft(), m_frame, covers ? inner : CRect());
    target.Draw(inner.GetTopLeft(), work, false);
    PaintSelectionAndCaret(target, painted, cursor, anchor);
    if (!m_enabled) {
        if (m_label->GetEnabled()) {
            m_label->SetEnabled(false);
        }
        GrayOut(target);
    }
}

void CAreaEditField::PaintSelectionAndCaret(CTexture& target, const std::string& painted, unsigned cursor,
                                            unsigned anchor) {
    const auto size = static_cast<unsigned>(painted.size());
    cursor = std::min(cursor, size);
    anchor = std::min(anchor, size);
    const unsigned from = m_selection ? std::min(cursor, anchor) : cursor;
    const unsigned line = LineHeight();
    const int x = m_rendered_rect.GetLeft() + static_cast<int>(TextWidth(painted.substr(0, from)));
    const int y = m_inner_rect.GetTop() + m_inner_rect.GetHeight() / 2 - static_cast<int>(line / 2);
    unsigned selectionWidth = 0;
    if (m_selection) {
        const std::string selected = painted.substr(from, std::max(cursor, anchor) - from);
        selectionWidth = TextWidth(selected);
        if (selectionWidth > 0 && line > 0) {
            COrvelImage inverted(selectionWidth, line, m_colour_font);
            RenderTextToImage(inverted, selected, m_colour_brush, CPoint(), 0, 0);
            target.Draw(CPoint(x, y), inverted, false);
        }
    }
    if (HasFocus() && m_caret_visible && m_enabled && !m_read_only && line > 0) {
        const int shift = m_selection && anchor < cursor ? static_cast<int>(selectionWidth) : 0;
        const COrvelImage caret(1, line, m_colour_font);
        target.Draw(CPoint(x + shift, y), caret, false);
    }
}

// --- hit testing ---

unsigned CAreaEditField::BinarySearchStringPosition(unsigned x, const std::string& text) const {
    const auto length = static_cast<unsigned>(text.size());
    const auto offset = static_cast<long long>(x);
    const auto width = [&](unsigned bytes) { return static_cast<long long>(TextWidth(text.substr(0, bytes))); };
    if (length < 2) {
        return length == 1 && offset > width(1) / 2 ? 1 : 0;
    }
    unsigned lower = 0;
    unsigned upper = length;
    unsigned step = length;
    unsigned n = 0;
    long long w = 0;
    while (step <= length) {
        step = static_cast<unsigned>(EditFieldRoundHalfAway(step * 0.5));
        n = lower + step;
        w = width(n);
        if (w == offset) {
            return n;
        }
        if (w < offset) {
            step = upper - n;
            if (step <= 1) {
                break;
            }
            lower = n;
        } else {
            if (step <= 1) {
                break;
            }
            upper = n;
        }
    }
    if (w > offset) {
        const long long d = n < 2 ? 0 : width(n - 1);
        return offset < d + EditFieldRoundHalfAway(static_cast<double>(w - d) * 0.5) ? n - 1 : n;
    }
    if (n < length) {
        const long long w1 = width(n + 1);
        return w + EditFieldRoundHalfAway(static_cast<double>(w1 - w) * 0.5) < offset ? n + 1 : n;
    }
    return n;
}

int CAreaEditField::CalculatePointToCursorPosition(const CPoint& point) const {
    if (!m_inner_rect.Contains(point)) {
        return -1;
    }
    const auto size = static_cast<long long>(m_text.size());
    if (point.GetX() <= m_rendered_rect.GetLeft()) {
        return 0;
    }
    if (point.GetX() >= m_rendered_rect.GetRight()) {
        return static_cast<int>(size);
    }
    if (!m_rendered_rect.Contains(point)) {
        return -1;
    }
    const unsigned offset = static_cast<unsigned>(point.GetX() - m_rendered_rect.GetLeft());
    long long n = BinarySearchStringPosition(offset, m_painted);
    if (n <= static_cast<long long>(m_painted.size()) && m_window_start > 0) {
        n += m_window_start - static_cast<long long>(c_edit_field_dots_size);
    }
    if (n < 0 || n > size) {
        return -1;
    }
    // A position inside a character snaps to its start.
    return static_cast<int>(EditFieldFloorBoundary(m_text, static_cast<std::size_t>(n)));
}

void CAreaEditField::SetCursorPosition(const CPoint& point) {
    const int position = CalculatePointToCursorPosition(point);
    if (position >= 0) {
        m_cursor = static_cast<unsigned>(position);
    }
}
