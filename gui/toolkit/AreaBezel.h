#pragma once

#include "gui/toolkit/Area2.h"

// A frame built from eight skin images, on an opaque black face; its client
// rectangle is the inside of the frame. Larger panels derive from it.
// GUI thread only.
class CAreaBezel : public CArea2 {
public:
    // 100 x 100 without a saved background.
    explicit CAreaBezel(CArea2* parent);
    // With a saved background.
    CAreaBezel(CArea2* parent, unsigned width, unsigned height);
    ~CAreaBezel() override;

    void OnPaint(CTexture& target) override;
    // Builds the frame for the size.
    void OnResize() override;
    // The area shrunk on every side by the top-left corner's width.
    CRect GetClientRect() const override;

    const COrvelImage& GetBezelImage() const { return m_bezel; }

private:
    void Initialise();

    COrvelImage m_bezel;
};
