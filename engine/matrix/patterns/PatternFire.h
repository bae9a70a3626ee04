#pragma once

#include "engine/matrix/Pattern.h"

#include <cstdint>

// Flames rising from the bottom.
class CPatternFire : public CPattern {
public:
    explicit CPatternFire(CPatternPage* page);

    // Rebuilds heat and palette when the picture's size changed or another
    // kind drew the layer, then seeds, spreads and draws the heat.
    void Draw(CPatternData& data, COrvelImage& buffer) const override;

private:
    static void Build(CPatternData& data, uint32_t width, uint32_t height);
    static void BuildPalette(CPatternData& data);
    static void Seed(CPatternData& data, uint32_t width);
    static void Diffuse(CPatternData& data, uint32_t width);
    static void Show(const CPatternData& data, COrvelImage& buffer, uint32_t o);
};
