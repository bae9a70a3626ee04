#pragma once

#include "engine/matrix/Pattern.h"

// A text in a font, standing still on the pattern centre. The text picture
// is rendered in the installed font manager's fonts under the process-wide
// text lock, which the GUI thread shares; it is kept in the layer's data while
// font, size, text, colour and layout stay the same. Pictures wider or
// higher than the image limit are cut to the characters that fit.
class CPatternTextStatic : public CPattern {
public:
    explicit CPatternTextStatic(CPatternPage* page);

    // Renders "Text" in "Font" at size trunc(amount · 50 + 0.05) and the
    // layer colour dimmed by the intensity into the picture, resized to the
    // text: opaque black behind the text, one line, or with "Vertical" one
    // byte per row. Without an installed font manager the picture is empty.
    // Defined in PatternTextImage.cpp.
    void GenerateImage(CPatternData& data, COrvelImage& image) const;
    void Draw(CPatternData& data, COrvelImage& buffer) const override;

protected:
    // For the scrolling kind, which adds the text parameters itself.
    CPatternTextStatic(CPatternPage* page, TPatternType type);
    // "Font", "Text" and "Vertical", shared by both text kinds.
    void AddParamaters();
    // The text picture of this frame: the kept one, or GenerateImage's.
    // Defined in PatternTextImage.cpp.
    const COrvelImage& TextPicture(CPatternData& data) const;
};
