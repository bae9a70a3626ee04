#include "engine/matrix/patterns/PatternFire.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The first heat rows: 0 and 1 stay cold, 2 is the source, 3 on is shown.
constexpr uint32_t c_fire_source_row = 2;
constexpr uint32_t c_fire_first_shown = 3;
// Past the last row: the spread reads two cells beyond it on a picture one
// pixel wide, and reads 0 there.
constexpr uint32_t c_fire_spare = 2;

// A ramp between two key colours into palette entries base + trunc(j · step).
void FireRamp(std::array<CColour8, 256>& palette, const CColour8& from, const CColour8& to, uint32_t base, float span) {
    const int dr = to.GetRed() - from.GetRed();
    const int dg = to.GetGreen() - from.GetGreen();
    const int db = to.GetBlue() - from.GetBlue();
    const int n = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
    if (n == 0) {
        return;
    }
    const float fn = static_cast<float>(n);
    const float step = span / fn;
    const auto channel = [&](unsigned char start, int j, int d) {
        return static_cast<unsigned char>(static_cast<float>(start) + static_cast<float>(j * d) / fn);
    };
    for (int j = 0; j < n; ++j) {
        const uint32_t entry = static_cast<uint32_t>(static_cast<float>(j) * step) + base;
        if (entry <= 254) {
            palette[entry] = CColour8(channel(from.GetRed(), j, dr), channel(from.GetGreen(), j, dg),
                                      channel(from.GetBlue(), j, db), 255);
        }
    }
}

} // namespace

CPatternFire::CPatternFire(CPatternPage* page) : CPattern(page, patFire) {
    SetDuration(10.0f);
}

void CPatternFire::Draw(CPatternData& data, COrvelImage& buffer) const {
    const uint32_t width = buffer.GetWidth();
    const uint32_t height = buffer.GetHeight();
    // The row count is checked too: another kind keeps its own state in the
    // same field.
    if (data.heatHeight != height || data.heatWidth != width || !data.heat || data.lastType != patFire ||
        data.kindState != static_cast<int32_t>(height + c_fire_first_shown)) {
        Build(data, width, height);
    }
    if (width == 0 || height == 0) {
        return;
    }
    Seed(data, width);
    Diffuse(data, width);
    Show(data, buffer, CPatternDrawing::Count(99.0f, CPatternDrawing::Control(data.size)));
}

void CPatternFire::Build(CPatternData& data, uint32_t width, uint32_t height) {
    data.heatWidth = width;
    data.heatHeight = height;
    data.fireKeys = {CColour8(0, 0, 0, 255), CColour8(255, 0, 0, 255), CColour8(255, 255, 0, 255),
                     CColour8(255, 255, 255, 255)};
    data.heat.reset();
    data.kindState = static_cast<int32_t>(height + c_fire_first_shown);
    data.heat = std::make_unique<uint8_t[]>(static_cast<size_t>(data.kindState) * width + c_fire_spare);
    BuildPalette(data);
    data.loadedPath.clear();
    data.scratch.reset();
}

void CPatternFire::BuildPalette(CPatternData& data) {
    // Entry 255 is never reached (heat stays below it) but stays opaque black.
    data.firePalette.fill(CColour8(0, 0, 0, 255));
    for (uint32_t s = 0; s < 3; ++s) {
        FireRamp(data.firePalette, data.fireKeys[s], data.fireKeys[s + 1], 85 * s, 85.0f);
    }
    std::fill(data.firePalette.begin(), data.firePalette.begin() + 50, CColour8(0, 0, 0, 255));
    // A steeper start of the red: the lowest heat stays black longer.
    FireRamp(data.firePalette, data.fireKeys[0], data.fireKeys[1], 35, 35.0f);
}

void CPatternFire::Seed(CPatternData& data, uint32_t width) {
    uint8_t* source = data.heat.get() + c_fire_source_row * width;
    std::memset(source, 0, width);
    uint32_t i = 0;
    while (i < width) {
        if (std::rand() % 101 > 9) {
            ++i;
            continue;
        }
        const int d = std::rand() % 35;
        for (int k = 0; k <= d; ++k) {
            if (i < width) {
                source[i++] = 254;
            }
        }
        ++i;
    }
}

void CPatternFire::Diffuse(CPatternData& data, uint32_t width) {
    const uint32_t rows = static_cast<uint32_t>(data.kindState);
    uint8_t* heat = data.heat.get();
    // Column by column and each column upwards in place: a row is computed
    // from the row before it as already updated in this pass, and the left
    // neighbours come from columns already done.
    for (uint32_t j = 0; j < width; ++j) {
        for (uint32_t d = c_fire_source_row; d + 2 <= rows; ++d) {
            const uint32_t at = d * width + j;
            const uint32_t far = std::min(d + 7, rows - 1) * width + j;
            const unsigned sum = heat[at + width] + heat[at - width] + heat[at - 2] + heat[at - 1] + heat[at + 1] +
                                 heat[at + 2] + heat[far];
            heat[at + width] = static_cast<uint8_t>(sum / 7);
        }
    }
}

void CPatternFire::Show(const CPatternData& data, COrvelImage& buffer, uint32_t o) {
    const uint32_t width = buffer.GetWidth();
    const uint32_t height = buffer.GetHeight();
    const auto step = [o](unsigned old, unsigned target) {
        return static_cast<unsigned char>((old * 256 + o * target - o * old) / 256);
    };
    for (uint32_t k = 0; k < height; ++k) {
        const uint8_t* heat = data.heat.get() + (c_fire_first_shown + k) * width;
        CColour8* row = buffer.GetPixelRow(height - 1 - k);
        for (uint32_t x = 0; x < width; ++x) {
            const CColour8 old = row[x];
            const CColour8& pc = data.firePalette[heat[x]];
            const CColour8 moved(step(old.GetRed(), pc.GetRed()), step(old.GetGreen(), pc.GetGreen()),
                                 step(old.GetBlue(), pc.GetBlue()), 255);
            row[x] = moved.Dim(data.intensity);
        }
    }
}
