#pragma once

#include "gui/toolkit/AreaButton.h"

#include <string>
#include <vector>

// The drawn button of the standard dialogs and of many screens: procedural
// frames from the glyph manager in the pen colour instead of skin images,
// a label wrapped over several lines, a scaled icon and a greyed look while
// disabled. Sounds "positive" on release only. GUI thread only.
class CAreaButtonSoft : public CAreaButton {
public:
    // 100 x 40, 200 x 80 on a high-density display. With `fillBackground`
    // the face is filled with the brush first, else it stays transparent
    // outside the frame.
    CAreaButtonSoft(CArea2* parent, bool fillBackground);
    ~CAreaButtonSoft() override;

    // The frames take the new colour at once.
    void SetColourPen(const CColour8& colour) override;

    // Whether the text is narrower than the width less 8 in the area's font
    // (strictly: a text exactly that wide does not fit).
    bool DoesFit(const std::string& text) const;

    // Word wrap at blanks into the width less 8; a piece fits when it is at
    // most that wide. A word too wide for a line of its own stays whole on
    // it. `lineHeight` becomes the font's line skip.
    static void ConvertStringToLines(std::vector<std::string>& lines, const std::string& text, unsigned width,
                                     unsigned& lineHeight, TTF_Font* font);
    // Moves the point up so that the block of lines is centred on it.
    static void GetHeightOffset(std::vector<std::string>& lines, CPoint& point, unsigned lineHeight);

    void PlaySound() override;
    void OnPaint(CTexture& target) override;
    // Rebuilds the four frames for the size and pen colour.
    void OnResize() override;

private:
    const COrvelImage& Frame() const;
    void PaintLabel(COrvelImage& work) const;
    // Where the label's lines lie, with a small margin; empty without one.
    CRect LabelBox() const;
    void PaintIcon(COrvelImage& work) const;

    COrvelImage m_frame_off_up;
    COrvelImage m_frame_off_down;
    COrvelImage m_frame_on_up;
    COrvelImage m_frame_on_down;
    bool m_fill_background;
};
