#pragma once

#include "engine/matrix/Pattern.h"

// Drops of the layer colour falling down the columns with fading trails.
// The rain lives in the layer's scratch picture; a drop's head is a pixel
// of the previous frame's layer colour (fireKeys[0]), so a colour change
// turns every head into trail. One step down happens whenever the row
// floor(H · phase) changes, whose last value `accumulator` keeps.
class CPatternMatrix : public CPattern {
public:
    explicit CPatternMatrix(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;

private:
    // Moves every column one pixel down and starts new drops at the top.
    void Step(CPatternData& data, float fade) const;
};
