#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

// A colour sample with a short text, painted in its pen colour, with click
// and double-click callbacks. A new swatch shows its brush until the owner
// sets a pen colour. GUI thread only.
class CAreaSwatch : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // 100 x 100, font size 11, the pen taken from the brush.
    explicit CAreaSwatch(CArea2* parent);
    ~CAreaSwatch() override;

    // Shows the text without a leading "clr_" in any case; repaints when the
    // shown text changed.
    void SetLabel(const std::string& text);
    const std::string& GetLabel() const { return m_label; }
    void SetOnClick(void* user, TCallback callback) {
        m_click_user = user;
        m_click = callback;
    }
    void SetOnDblClick(void* user, TCallback callback) {
        m_double_click_user = user;
        m_double_click = callback;
    }
    const COrvelImage& GetSwatchImage() const { return m_swatch; }

    // The swatch image takes the colour at once.
    void SetColourPen(const CColour8& colour) override;
    void OnPaint(CTexture& target) override;
    // Consumed in every case; calls back only while enabled.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    // Calls back only while enabled; never consumes.
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnResize() override;

private:
    std::string m_label;
    void* m_click_user = nullptr;
    TCallback m_click = nullptr;
    void* m_double_click_user = nullptr;
    TCallback m_double_click = nullptr;
    COrvelImage m_swatch;
};
