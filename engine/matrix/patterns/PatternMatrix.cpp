/*
 * Keeps falling drops from frame to frame in the layer's scratch picture and copies that picture
 * to the buffer. Draw prepares the scratch, then either calls Step, when the phase reaches a new
 * row, or only fades the trails. Heads are recognised purely by their exact colour, so the
 * undimmed scratch and fireKeys[0] must stay in step between frames.
 */
#include "engine/matrix/patterns/PatternMatrix.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const CColour8 c_matrix_black(0, 0, 0, 255);

float MatrixParameter(const CPattern& pattern, const char* label) {
    const CPatternParameter* parameter = pattern.GetItem(std::string(label));
    return parameter != nullptr ? static_cast<float>(parameter->GetValueRef()) : 0.0f;
}

} // namespace

CPatternMatrix::CPatternMatrix(CPatternPage* page) : CPattern(page, patMatrix) {
    AddParameter("Thickness", CArg(0.0f));
    AddParameter("Overlap", CArg(true));
}

void CPatternMatrix::Draw(CPatternData& data, COrvelImage& buffer) const {
    // Share of brightness a trail keeps per frame: control 0 is capped at 0.99, control 1 gives
    // 0.5. A factor of 1 would never fade.
    const float fade = std::min((1.0f - CPatternDrawing::Control(data.size)) * 0.5f + 0.5f, 0.99f);
    // A video left by another kind is no picture to keep the rain in.
    if (!data.scratch || data.scratch->GetContentType() != 0) {
        data.scratch = std::make_unique<COrvelImage>();
    }
    COrvelImage& rain = *data.scratch;
    // A non-empty loadedPath means the scratch holds a picture file, as CPatternImage leaves it,
    // so the rain starts over on black.
    if (rain.GetWidth() != buffer.GetWidth() || rain.GetHeight() != buffer.GetHeight() || !data.loadedPath.empty()) {
        rain.Resize(buffer.GetWidth(), buffer.GetHeight(), true);
        rain.Fill(c_matrix_black, false);
        data.fireKeys[0] = data.colour;
        data.loadedPath.clear();
    }
    const uint32_t height = buffer.GetHeight();
    const auto row =
        static_cast<float>(static_cast<int64_t>(static_cast<float>(height) * CPatternDrawing::Phase(data)));
    // Both are whole numbers, so exact comparison works: height 10 at phase 0.37 gives row 3. A
    // jump over several rows still makes one step.
    if (row != data.accumulator) {
        data.accumulator = row;
        Step(data, fade);
    } else {
        const CColour8 head = data.fireKeys[0];
        for (uint32_t y = height; y-- > 0;) {
            CColour8* pixels = rain.GetPixelRow(y);
            for (uint32_t x = 0; pixels != nullptr && x < rain.GetWidth(); ++x) {
                if (pixels[x] != c_matrix_black && pixels[x] != head) {
                    pixels[x] = c_matrix_black.Interpolate(pixels[x], fade);
                }
            }
        }
    }
    // Dimming only the copy keeps the head colour in the scratch exact.
    buffer = rain;
    buffer.Dim(data.intensity);
    // Comes last because the step and the fade above compare with the previous frame's colour.
    data.fireKeys[0] = data.colour;
}

void CPatternMatrix::Step(CPatternData& data, float fade) const {
    COrvelImage& rain = *data.scratch;
    const uint32_t width = rain.GetWidth();
    const uint32_t height = rain.GetHeight();
    const float thickness = CPatternDrawing::Control(MatrixParameter(*this, "Thickness"));
    // Height 21 at thickness 0.5 gives 20 * 0.5 + 1 = 11; thickness 0 gives 1.
    const auto run = static_cast<uint32_t>(static_cast<float>(height - (height > 0 ? 1 : 0)) * thickness + 1.0f);
    const bool overlap = CPatternDrawing::Flag(*this, "Overlap");
    const float amount = CPatternDrawing::Control(data.amount);
    // A new drop has a chance of one in k: width 20 gives 12 at amount 0 and 2 at amount 1. The
    // added 2 keeps the modulo's divisor above zero.
    const auto k = static_cast<uint32_t>(static_cast<float>(width / 2) * (1.0f - amount) + 2.0f);
    const CColour8 head = data.fireKeys[0];
    const CColour8 trail = data.colour.Interpolate(c_matrix_black, 1.0f - fade);
    // The picture is one block of rows.
    CColour8* pixels = rain.GetPixelRow(0);
    if (pixels == nullptr) {
        return;
    }
    for (uint32_t x = 0; x < width; ++x) {
        uint32_t budget = run;
        bool hit = false;
        // Upwards, so that a head written to row y + 1 is already behind the loop and does not
        // move twice in one step.
        for (uint32_t y = height; y-- > 0;) {
            CColour8& pixel = pixels[static_cast<std::size_t>(y) * width + x];
            if (pixel == head) {
                // With run = 3 the two lowest heads pass and the third is spent. Testing for 0
                // first stops the unsigned budget from wrapping.
                const bool spent = budget == 0 || --budget == 0;
                if (spent || static_cast<int64_t>(y) > static_cast<int64_t>(height) - static_cast<int64_t>(run)) {
                    pixel = trail;
                }
                // Below the last row there is nothing to write.
                if (y + 1 < height) {
                    pixels[static_cast<std::size_t>(y + 1) * width + x] = data.colour;
                }
                hit = true;
            } else if (pixel != c_matrix_black) {
                pixel = c_matrix_black.Interpolate(pixel, fade);
            }
        }
        // Without overlap, a column in which this pass met a head gets no new drop.
        if (static_cast<uint32_t>(std::rand()) % k == 0 && (overlap || !hit)) {
            pixels[x] = data.colour;
        }
    }
}
