#include "gui/screens/playback/BlockPlayback.h"

#include "base/NotifyCode.h"
#include "gui/toolkit/Texture.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"

namespace {

const CColour8 c_block_empty(32, 32, 32, 255);
const CColour8 c_block_text(0, 0, 0, 255);
constexpr unsigned c_block_font_size = 10;

} // namespace

CBlockPlayback::CBlockPlayback(CArea2* parent, CProxyLantara* root, CPrxDashboardPlayback* strip)
    : CArea2(parent, false, 40, 40), m_root(root), m_strip(strip) {
    m_class_name = "CBlockPlayback";
    if (m_strip != nullptr) {
        AddSubject(m_strip);
    }
}

CBlockPlayback::~CBlockPlayback() = default;

void CBlockPlayback::UpdateObserver(CSubject* subject, unsigned code) {
    // The strip being deleted tells 6; the link is gone by then.
    if (subject == m_strip && code == ncRelease) {
        m_strip = nullptr;
    }
    Invalidate();
}

void CBlockPlayback::OnPaint(CTexture& target) {
    if (m_width == 0 || m_height == 0) {
        return;
    }
    if (m_strip == nullptr) {
        target.Fill(c_block_empty, false);
        return;
    }
    target.Fill(m_strip->GetColour(), false);
    const std::string& label = m_strip->GetLabel();
    if (!label.empty()) {
        std::string text = label;
        unsigned size = c_block_font_size;
        ShrinkText(m_width > 4 ? m_width - 4 : 0, size, text);
        RenderTextToImage(target, text, c_block_text, size,
                          CPoint(static_cast<int>(m_width) / 2, static_cast<int>(m_height) / 2), 2, 2);
    }
}
