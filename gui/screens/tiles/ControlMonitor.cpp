/*
 * Paints a channel number above its value and passes Ctrl+wheel steps to a callback. SetValue
 * stores the item and asks for a repaint; OnPaint then derives both colours from it and has
 * PaintNumber draw the two numbers. Text is rendered once in white into a cache shared by the
 * cells and tinted in the cell's own m_tinted, so the cached images have to stay white.
 */
#include "gui/screens/tiles/ControlMonitor.h"

#include "base/Contrast.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"

#include <cstdio>
#include <map>
#include <utility>

namespace {

constexpr unsigned c_monitor_narrow = 26;
constexpr unsigned c_monitor_font_narrow = 9;
constexpr unsigned c_monitor_font = 10;
constexpr float c_monitor_channel_span = 255.0f;
constexpr float c_monitor_value_span = 200.0f;
constexpr float c_monitor_channel_row = 0.25f;
constexpr float c_monitor_value_row = 0.75f;
constexpr TAlignment c_monitor_centred = 2;
// Numbers are shown with three digits; larger ones keep their digits.
constexpr const char* c_monitor_format = "%03u";

// The numbers in white by font size and number, shared by every cell;
// the cells keep the toolkit's font name.
struct SMonitorCache {
    std::map<std::pair<unsigned, unsigned>, COrvelImage> numbers;
    unsigned rendered = 0;
};
SMonitorCache& MonitorCache() {
    static SMonitorCache cache;
    return cache;
}

} // namespace

CControlMonitor::CControlMonitor(CArea2* parent) : CArea2(parent, false, 100, 40) {
    m_class_name = "CControlMonitor";
    m_colour_pen = c_colour_value_idle;
    SetFontSize(c_monitor_font);
}

CControlMonitor::~CControlMonitor() = default;

void CControlMonitor::SetValue(const CMonitorItem& item) {
    if (item != m_item) {
        m_item = item;
        Invalidate();
    }
}

void CControlMonitor::SetOnChange(void* user, TCallback callback) {
    m_user = user;
    m_callback = callback;
}

CColour8 CControlMonitor::ChannelIdle() {
    // The plain idle grey equals the background, so without the lift an idle channel's number
    // could not be seen. Worked out on first use and kept.
    static const CColour8 idle = CContrast::Readable(c_colour_channel_idle, c_colour_background);
    return idle;
}

CColour8 CControlMonitor::ValueIdle() {
    static const CColour8 idle = CContrast::Readable(c_colour_value_idle, c_colour_background);
    return idle;
}

CColour8 CControlMonitor::GetChannelColour() const {
    return ChannelIdle().Interpolate(c_colour_channel_lit, m_item.highlight / c_monitor_channel_span);
}

CColour8 CControlMonitor::GetValueColour() const {
    if (m_item.value != 0) {
        return c_colour_value_lit;
    }
    // Brightens faster than the channel number: highlight 50 gives 50 / 200 = 0.25 here, but 50 /
    // 255, about 0.2, there.
    return ValueIdle().Interpolate(c_colour_value_lit, m_item.highlight / c_monitor_value_span);
}

unsigned CControlMonitor::GetRenderedCount() {
    return MonitorCache().rendered;
}

void CControlMonitor::PaintNumber(CTexture& target, unsigned number, const CColour8& colour, const CPoint& centre) {
    SMonitorCache& cache = MonitorCache();
    // A new pair gets an empty image, and added tells that it must be rendered now. The font size
    // is part of the key, so 7 shown at sizes 9 and 10 makes two entries.
    auto [found, added] = cache.numbers.try_emplace({m_font_size, number});
    if (added) {
        char text[16];
        std::snprintf(text, sizeof(text), c_monitor_format, number);
        CreateText(found->second, text, CColour8(255, 255, 255, 255), m_font_size);
        ++cache.rendered;
    }
    // Tinted in a copy, because colouring the shared image would spoil it for the next colour.
    m_tinted = found->second;
    m_tinted.Fill(colour, true);
    CPoint corner = centre;
    AlignmentForImageRender(c_monitor_centred, c_monitor_centred, corner, m_tinted);
    target.BlendText(corner, m_tinted);
}

void CControlMonitor::OnPaint(CTexture& target) {
    const int middle = static_cast<int>(m_width) / 2;
    const auto h = static_cast<float>(m_height);
    // Channels count from 0 and are shown from 1. In a 100 x 40 cell the numbers are centred at
    // (50, 10) and (50, 30).
    PaintNumber(target, m_item.channel + 1, GetChannelColour(),
                CPoint(middle, static_cast<int>(h * c_monitor_channel_row)));
    PaintNumber(target, m_item.value, GetValueColour(), CPoint(middle, static_cast<int>(h * c_monitor_value_row)));
}

void CControlMonitor::OnMouseWheel(const CPoint& point, int delta, bool& handled) {
    (void)point;
    if (!m_enabled || !CToolkitHost::Get().Ctrl()) {
        return;
    }
    // The wheel step is claimed even when no callback is set. The callback gets the channel
    // counted from 0, one less than the number painted.
    handled = true;
    if (m_callback != nullptr) {
        m_callback(m_user, m_item.channel, delta);
    }
}

void CControlMonitor::OnResize() {
    SetFontSize(m_width < c_monitor_narrow ? c_monitor_font_narrow : c_monitor_font);
}
