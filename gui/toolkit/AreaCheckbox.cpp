/*
 * Draws a square box with a label beside it and toggles it on a press. Layout fixes the square's
 * rectangle, fetches a frame image for it and tints that; painting blends the frame and then the
 * mark of the current state, so a new state needs only a repaint, while a new size limit or side
 * shows up after the next layout. The state setters stay silent; a press plays a sound, changes
 * the state and calls back. The label is created in both modes but joins the children only on
 * request, and that decides who frees it.
 */
#include "gui/toolkit/AreaCheckbox.h"

#include "app/App.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>

namespace {

constexpr unsigned c_checkbox_width = 200;
constexpr unsigned c_checkbox_height = 40;
constexpr unsigned c_checkbox_max_square = 40;
// Between square and label.
constexpr int c_checkbox_gap = 5;
// The mark's inset in the square.
constexpr unsigned c_checkbox_inset = 5;
constexpr unsigned c_checkbox_glyph_size = 32;
// The mixed state's dash: a share of the mark's width, a share of its height.
constexpr int c_checkbox_dash_width_fifths = 3;
constexpr int c_checkbox_dash_height_sixths = 1;
constexpr int c_checkbox_dash_least_height = 2;

} // namespace

CAreaCheckbox::CAreaCheckbox(CArea2* parent, bool addLabel)
    : CArea2(parent, false, c_checkbox_width, CApp::GetRetina() ? 2 * c_checkbox_height : c_checkbox_height),
      m_check_max_width(CApp::GetRetina() ? 2 * c_checkbox_max_square : c_checkbox_max_square),
      m_label(new CAreaLabel(this, false, false)) {
    m_class_name = "CAreaCheckbox";
    m_label->SetAlignment(0);
    if (addLabel) {
        AddArea(m_label, false);
    }
}

CAreaCheckbox::~CAreaCheckbox() {
    // A label that never joined the children is not freed by the tree.
    if (IndexOf(m_label) < 0) {
        delete m_label;
    }
}

void CAreaCheckbox::SetState(TCheckBoxState state) {
    if (state != m_state) {
        m_state = state;
        Invalidate();
    }
}

// Replaces the mixed state as well: a box in state 2 counts as on, yet turning it on makes it 1.
void CAreaCheckbox::SetOn(bool on) {
    SetState(on ? 1 : 0);
}

std::string CAreaCheckbox::GetLabel() const {
    return m_label->GetLabel();
}

void CAreaCheckbox::SetLabel(const std::string& text, bool translate, bool upperCase, bool fit) {
    m_label->SetLabel(text, translate, upperCase, fit);
}

void CAreaCheckbox::SetCheckMaxWidth(unsigned width) {
    m_check_max_width = width;
    Invalidate();
}

void CAreaCheckbox::SetAlignment(TAlignment alignment) {
    if (alignment != m_alignment) {
        m_alignment = alignment;
        m_label->SetAlignment(alignment);
        Invalidate();
    }
}

// Runs the same path as a real press, with sound, toggle and callback, and changes nothing on a
// disabled box.
void CAreaCheckbox::ClickDown() {
    bool handled = false;
    OnMouseDown(CPoint(), mbLeft, handled);
}

void CAreaCheckbox::ClickUp() {
    bool handled = false;
    OnMouseUp(CPoint(), handled);
}

void CAreaCheckbox::OnResize() {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    CRect square(width, height);
    // Centres a band of the greatest allowed height: an area 60 high with a limit of 40 gets a
    // band from y 10 to 50. The test also keeps the unsigned subtraction from wrapping.
    if (m_height > m_check_max_width) {
        square.Init(0, static_cast<int>((m_height - m_check_max_width) / 2), width,
                    static_cast<int>(m_check_max_width));
    }
    square.ShrinkToProportion(1.0f, false);
    const int side = std::min(square.GetWidth(), square.GetHeight());
    square.SetWidth(side);
    square.SetHeight(side);
    // With a width of 200 and a side of 40 this leaves 155 pixels, starting at 45 when the square
    // is at the left.
    const int labelWidth = std::max(0, width - side - c_checkbox_gap);
    m_label->SetRect(CRect(width, height));
    if (m_alignment == 0) {
        square.SetLeft(0);
        m_label->SetTopLeft(CPoint(side + c_checkbox_gap, 0));
    } else {
        square.SetLeft(width - side);
    }
    m_label->SetWidth(static_cast<unsigned>(labelWidth));
    m_check_rect = square;
    CToolkitPages::i_glyph_man.GetFrame(m_frame, static_cast<unsigned>(side), static_cast<unsigned>(side), false,
                                        false);
    m_frame.Fill(m_colour_pen, true);
}

void CAreaCheckbox::OnPaint(CTexture& target) {
    target.Blend(m_check_rect.GetTopLeft(), m_frame);
    CRect inner = m_check_rect;
    inner.Shrink(c_checkbox_inset);
    // For an inner square of 32 the bar is 10 wide and 4 high, 10 from the left and 14 from the
    // top.
    if (m_state == 3) {
        CRect bar;
        const int barHeight = inner.GetHeight() / 8;
        bar.Init(inner.GetLeft() + inner.GetWidth() / 3, inner.GetTop() + inner.GetHeight() / 2 - barHeight / 2,
                 inner.GetWidth() / 3, barHeight);
        target.FillRect(m_colour_font, bar);
    } else {
        OnPaintCheck(target, inner);
    }
    if (!m_enabled) {
        GrayOut(target);
    }
}

void CAreaCheckbox::OnPaintCheck(CTexture& target, const CRect& rect) {
    if (rect.GetWidth() <= 0 || rect.GetHeight() <= 0) {
        return;
    }
    COrvelImage piece(CRect(rect.GetWidth(), rect.GetHeight()), m_colour_brush);
    if (m_state == 2) {
        // Mixed reads as neither on nor off: a dash where the tick would be.
        const int width = rect.GetWidth() * c_checkbox_dash_width_fifths / 5;
        // A 30 x 30 square gets a dash of 18 x 5 at (6, 12); below a height of 12 the least height
        // of 2 applies.
        const int height = std::max(c_checkbox_dash_least_height, rect.GetHeight() * c_checkbox_dash_height_sixths / 6);
        CRect dash;
        dash.Init((rect.GetWidth() - width) / 2, (rect.GetHeight() - height) / 2, width, height);
        piece.FillRect(m_colour_pen, dash);
    } else if (m_state != 0) {
        const COrvelImage glyph = CToolkitPages::i_glyph_man.Get("display", "check", c_checkbox_glyph_size);
        if (glyph.GetWidth() == 0 || glyph.GetHeight() == 0) {
            // No mark to show: the background alone.
            return;
        }
        piece.StretchDraw(glyph, true);
        piece.Fill(m_colour_pen, true);
    }
    target.Blend(rect.GetTopLeft(), piece);
}

void CAreaCheckbox::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    // Set before the enabled test, so a disabled box still consumes the press.
    handled = true;
    if (!m_enabled) {
        return;
    }
    CToolkitHost::Get().Play("positive");
    // The new state is stored before the callback runs, so the handler can read it from the
    // sender.
    m_state = m_state == 0 ? 1 : 0;
    Invalidate();
    if (m_change_user != nullptr && m_on_change != nullptr) {
        m_on_change(m_change_user, this);
    }
}
