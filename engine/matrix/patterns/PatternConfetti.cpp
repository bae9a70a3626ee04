/*
 * Draws bursts of short lines at random places and angles over a picture that fades a little on
 * each draw. The accumulator carries the wait between bursts from one draw to the next, and the
 * pieces linger because the buffer is dimmed, not erased.
 */
#include "engine/matrix/patterns/PatternConfetti.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

CPatternConfetti::CPatternConfetti(CPatternPage* page) : CPattern(page, patConfetti) {
    AddParameter("Random colour", CArg(true));
}

void CPatternConfetti::Render(CPatternData& data, COrvelImage& buffer) const {
    Draw(data, buffer);
}

void CPatternConfetti::Draw(CPatternData& data, COrvelImage& buffer) const {
    // A size control of 1 gives 0.5 and one of 0 gives 1, capped at 0.99 so that old pieces still
    // fade.
    const float fade = std::min(0.99f, (1.0f - CPatternDrawing::Control(data.size)) * 0.5f + 0.5f);
    buffer.Dim(fade);
    const uint32_t width = buffer.GetWidth();
    const uint32_t height = buffer.GetHeight();
    // A time step that is not a number would stop the bursts for good.
    if (!std::isfinite(data.accumulator)) {
        data.accumulator = 0.0f;
    }
    // The size tests protect the remainders by width and height below.
    if (data.accumulator < 0.0f && width > 0 && height > 0) {
        // The next wait is 0 to 0.99, in the unit of delta.
        data.accumulator = static_cast<float>(std::rand() % 100) / 100.0f;
        const uint32_t u = CPatternDrawing::Count(10.0f, CPatternDrawing::Control(data.amount));
        // On 200 by 100 pixels the factor is 200, so a draw of 3 gives 601 pieces. The 1 added
        // means a burst has at least one piece.
        const auto count = static_cast<uint32_t>(static_cast<double>(static_cast<uint32_t>(std::rand()) % u) *
                                                     static_cast<double>((width * height) / 100) +
                                                 1.0);
        const bool random = CPatternDrawing::Flag(*this, "Random colour");
        // A fifth of the shorter side, 20 pixels for a side of 100, and at least one.
        const float len = std::max(1.0f, 0.2f * static_cast<float>(std::min(width, height)));
        for (uint32_t i = 0; i < count; ++i) {
            const auto y = static_cast<int>(static_cast<uint32_t>(std::rand()) % height);
            const auto x = static_cast<int>(static_cast<uint32_t>(std::rand()) % width);
            CColour8 colour(255, 255, 255, 255);
            if (random) {
                colour.GetRandom();
            }
            const float angle =
                static_cast<float>(std::rand() % 100) / 100.0f * static_cast<float>(2.0 * std::numbers::pi);
            // White and random pieces alike are masked by the layer's colour.
            colour.Mask(data.colour);
            buffer.DrawLine(x, y, x + static_cast<int>(std::sin(angle) * len),
                            y + static_cast<int>(std::cos(angle) * len), colour.Dim(data.intensity));
        }
    }
    // Counts down on every draw, including the one that has just set a new wait.
    data.accumulator -= data.delta;
}
