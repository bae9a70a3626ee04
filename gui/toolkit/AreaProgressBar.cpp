#include "gui/toolkit/AreaProgressBar.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

#include <cmath>

namespace {

constexpr unsigned c_progress_width = 200;
constexpr unsigned c_progress_height = 80;
constexpr int c_progress_label_top = 20;

} // namespace

CAreaProgressBar::CAreaProgressBar(CArea2* parent)
    : CArea2(parent, false, c_progress_width, CApp::GetRetina() ? 2 * c_progress_height : c_progress_height),
      m_label(CApp::Translate("progress", true)) {
    m_class_name = "CAreaProgressBar";
}

CAreaProgressBar::~CAreaProgressBar() = default;

void CAreaProgressBar::SetLabel(const std::string& label) {
    if (label != m_label) {
        m_label = label;
        Invalidate();
    }
}

void CAreaProgressBar::SetPosition(float value) {
    // A NaN from a broken division would otherwise stick and fill nothing forever.
    float clamped = std::isnan(value) ? m_minimum : value;
    clamped = clamped < m_minimum ? m_minimum : clamped;
    clamped = clamped > m_maximum ? m_maximum : clamped;
    if (clamped != m_position) {
        m_position = clamped;
        Invalidate();
    }
}

void CAreaProgressBar::PaintBar() {
    const unsigned half = m_height / 2;
    CToolkitPages::i_glyph_man.GetFrame(m_bar, m_width, half, false, false);
    const auto filled = static_cast<unsigned>(std::trunc(static_cast<float>(m_width) * m_position));
    if (filled > 0 && half > 0) {
        COrvelImage fill;
        CToolkitPages::i_glyph_man.GetFrameFill(fill, filled, half, false);
        m_bar.DrawHtp(CPoint(), fill);
    }
    m_bar.Fill(m_colour_pen, true);
}

void CAreaProgressBar::OnPaint(CTexture& target) {
    PaintBar();
    target.Fill(m_colour_brush, false);
    target.Blend(CPoint(0, static_cast<int>(m_height / 2)), m_bar);
    if (!m_label.empty()) {
        RenderTextToImage(target, m_label, m_colour_font, CPoint(static_cast<int>(m_width / 2), c_progress_label_top),
                          2, 3);
    }
}
