#include "base/Coordinate.h"
#include "base/OrvelImage.h"
#include "gui/screens/programmer/AttributePreview.h"
#include "gui/screens/programmer/XyPainter.h"

#include <benchmark/benchmark.h>

#include <vector>

// The position icon and the colour-sector preview are painted once per
// visible grid cell or tile on every repaint of those screens.
namespace {

void BM_DrawXYIcon(benchmark::State& state) {
    CXyPainter painter;
    COrvelImage icon;
    float x = -1.0f;
    for (auto _ : state) {
        painter.DrawXYIcon(icon, CCoordinate(x, 0.25f), TShape(13));
        benchmark::DoNotOptimize(icon.GetPixel(16, 16));
        x = x >= 1.0f ? -1.0f : x + 0.01f;
    }
}
BENCHMARK(BM_DrawXYIcon);

void BM_SectorPreviewSevenColours(benchmark::State& state) {
    std::vector<CColour8> colours;
    for (unsigned char i = 0; i < 7; ++i) {
        colours.emplace_back(i * 36, 255 - i * 36, i * 10, 255);
    }
    COrvelImage image(64, 64, CColour8(0, 0, 0, 255));
    for (auto _ : state) {
        DrawMultiColour(colours, image);
        benchmark::DoNotOptimize(image.GetPixel(5, 5));
    }
}
BENCHMARK(BM_SectorPreviewSevenColours);

} // namespace
