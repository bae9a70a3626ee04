#pragma once

#include "engine/matrix/Pattern.h"

// A text in a font, standing still.
class CPatternTextStatic : public CPattern {
public:
    explicit CPatternTextStatic(CPatternPage* page);

protected:
    // For the scrolling kind, which adds the text parameters itself.
    CPatternTextStatic(CPatternPage* page, TPatternType type);
    // "Font", "Text" and "Vertical", shared by both text kinds.
    void AddParamaters();
};
