#pragma once

#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"

// One beat lamp of the tempo display. Its lit and dark pictures are scaled
// from the skin once per size. GUI thread only.
class CDot : public CArea2 {
public:
    static constexpr unsigned c_size = 10;

    explicit CDot(CArea2* parent);
    ~CDot() override;

    // Repaints when the lamp changes.
    void Set(bool lit);
    bool Get() const { return m_lit; }

    void OnPaint(CTexture& target) override;
    void OnMouseMove(const CPoint& point) override;
    void OnResize() override;

private:
    bool m_lit = false;
    bool m_built = false;
    COrvelImage m_on;
    COrvelImage m_off;
};
