#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

// A horizontal bar filled in proportion to a position between 0 and 1, with
// a text above it. GUI thread only.
class CAreaProgressBar : public CArea2 {
public:
    // 200 x 80 (200 x 160 on a high-density display), labelled with the
    // upper-cased translation of "progress".
    explicit CAreaProgressBar(CArea2* parent);
    ~CAreaProgressBar() override;

    const std::string& GetLabel() const { return m_label; }
    // Repaints on a change.
    void SetLabel(const std::string& label);
    float GetPosition() const { return m_position; }
    float GetMin() const { return m_minimum; }
    float GetMax() const { return m_maximum; }
    // Clamped to the range; repaints on a change.
    void SetPosition(float value);
    // Rebuilds the bar image for the size, the position and the pen.
    void PaintBar();
    const COrvelImage& GetBarImage() const { return m_bar; }

    // No disabled look.
    void OnPaint(CTexture& target) override;

private:
    std::string m_label;
    float m_position = 0.0f;
    float m_minimum = 0.0f;
    float m_maximum = 1.0f;
    COrvelImage m_bar;
};
