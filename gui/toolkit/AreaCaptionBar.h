#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

// The title bar of dialogs and windows: a caption shape with two rounded
// corners in the pen colour and a centred text in the brush colour, lying
// (orientation 1) or standing at the left edge (orientation 0, the text
// reading from bottom to top), optionally turned the other way round.
// GUI thread only.
class CAreaCaptionBar : public CArea2 {
public:
    // 50 x 200 (100 x 200 on a high-density display), font size 18 (36).
    CAreaCaptionBar(CArea2* parent, bool flip);
    ~CAreaCaptionBar() override;

    // Translated (upper-cased with the flag) or upper-cased alone; a new
    // text rebuilds the bar without repainting. `fit` lowers the font until
    // the text fits the bar's length.
    void SetLabel(const std::string& text, bool translate, bool upperCase, bool fit);
    const std::string& GetLabel() const { return m_label; }
    // Each repaints on a change; the bar follows at the next layout.
    void SetOrientation(TOrientation orientation);
    TOrientation GetOrientation() const { return m_orientation; }
    void SetFlip(bool flip);
    bool GetFlip() const { return m_flip; }

    // The bar's colour; not passed to the children.
    void SetColourPen(const CColour8& colour) override;
    // The text takes the brush colour too; not passed to the children.
    void SetColourBrush(const CColour8& colour) override;
    // Does nothing: the text colour follows the brush.
    void SetColourFont(const CColour8& colour) override;

    void OnPaint(CTexture& target) override;
    void OnResize() override;

    const COrvelImage& GetBarImage() const { return m_bar; }

private:
    std::string m_label;
    COrvelImage m_bar;
    TOrientation m_orientation = 0;
    bool m_flip;
};
