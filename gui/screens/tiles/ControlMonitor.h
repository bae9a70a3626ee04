#pragma once

#include "base/MonitorItem.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"

// One cell of a DMX channel monitor: the channel number above its value,
// brightened while the channel changed recently. The monitor screens feed
// it items and may take Ctrl+wheel steps on its channel. The numbers are
// rendered once per font size for all cells, so a repaint renders no text.
// GUI thread only.
class CControlMonitor : public CArea2 {
public:
    using TCallback = void (*)(void* user, unsigned channel, int delta);

    static constexpr CColour8 c_colour_value_idle = CColour8(0, 72, 0, 255);
    static constexpr CColour8 c_colour_value_lit = CColour8(0, 255, 0, 255);
    static constexpr CColour8 c_colour_channel_idle = CColour8(48, 48, 48, 255);
    static constexpr CColour8 c_colour_channel_lit = CColour8(127, 127, 127, 255);
    // The monitors' grey the cells are drawn on; the idle colours above are
    // shown lifted the least that reads on it (CContrast::Readable).
    static constexpr CColour8 c_colour_background = CColour8(48, 48, 48, 255);

    // 100 x 40, pen (0, 72, 0), an empty item, no callback.
    explicit CControlMonitor(CArea2* parent);
    ~CControlMonitor() override;

    // Repaints only for an item that differs (value, activity or channel).
    void SetValue(const CMonitorItem& item);
    const CMonitorItem& GetValue() const { return m_item; }
    void SetOnChange(void* user, TCallback callback);

    // The channel number's colour, brighter with activity.
    CColour8 GetChannelColour() const;
    // Full green for a non-zero value, else brighter with activity.
    CColour8 GetValueColour() const;
    // The idle colours as shown: readable on the background.
    static CColour8 ChannelIdle();
    static CColour8 ValueIdle();

    // How many numbers the cells' shared cache has rendered so far.
    static unsigned GetRenderedCount();

    void OnPaint(CTexture& target) override;
    // Handled only with Ctrl on an enabled cell.
    void OnMouseWheel(const CPoint& point, int delta, bool& handled) override;
    // Font 9 below 26 pixels wide, else 10.
    void OnResize() override;

private:
    // The number centred at the point in that colour, from the cache.
    void PaintNumber(CTexture& target, unsigned number, const CColour8& colour, const CPoint& centre);

    CMonitorItem m_item;
    TCallback m_callback = nullptr;
    void* m_user = nullptr;
    // The cached number recoloured; kept to reuse its pixels.
    COrvelImage m_tinted;
};
