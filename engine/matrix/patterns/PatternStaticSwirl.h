#pragma once

#include "engine/matrix/Pattern.h"

#include <cstdint>

// The picture filled and erased along a walking swirl.
class CPatternStaticSwirl : public CPattern {
public:
    explicit CPatternStaticSwirl(CPatternPage* page);

    // Runs as many steps as the pattern's own duration (not the layer's
    // speed) gives for the time since the last frame: W·H steps a duration.
    void Draw(CPatternData& data, COrvelImage& buffer) const override;
    // One step: restart when the picture is all black or has no black,
    // otherwise paint the next unpainted pixel along the swirl. A walk that
    // finds none within W·H moves restarts from the centre.
    void Cycle(CPatternData& data, COrvelImage& buffer) const;

    // The kind turns its picture within its own drawing, or not at all.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}

private:
    // The black pixels of the picture, counted once a frame and kept up to
    // date by the steps, so that a step needs no scan of its own.
    struct SBlack {
        uint32_t count = 0;
        uint32_t total = 0;
    };
    static SBlack CountBlack(const COrvelImage& buffer);
    // False when the walk found nothing to paint.
    bool Step(CPatternData& data, COrvelImage& buffer, SBlack& black) const;
};
