#pragma once

#include "gui/toolkit/Area2.h"

// Shows the pen colour in a frame on the brush and reports clicks; the
// argument and action-colour controls use it. GUI thread only.
class CAreaColourSample : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // 100 x 50.
    explicit CAreaColourSample(CArea2* parent);
    ~CAreaColourSample() override;

    // Fires only while enabled.
    void SetOnChange(void* user, TCallback callback) {
        m_change_user = user;
        m_on_change = callback;
    }

    // The frame takes the colour at once.
    void SetColourPen(const CColour8& colour) override;
    void OnPaint(CTexture& target) override;
    // Consumed in every case.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnResize() override;

private:
    void* m_change_user = nullptr;
    TCallback m_on_change = nullptr;
    COrvelImage m_frame;
    // Tinted and drawn but never given a size, as the sample has always
    // been: the colour shows through the frame's inside alone.
    COrvelImage m_swatch;
};
