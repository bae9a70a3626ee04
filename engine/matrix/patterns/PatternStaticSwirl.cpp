/*
 * Fills the picture pixel by pixel along a clockwise spiral from the centre, then erases it to
 * black along the same kind of path. Draw turns elapsed time into steps, while Cycle makes a
 * single step on demand. The walker's position, direction and phase live in CPatternData, and the
 * picture itself records what is already painted, so the buffer must keep its contents between
 * frames.
 */
#include "engine/matrix/patterns/PatternStaticSwirl.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"

#include <cmath>

namespace {

const CColour8 c_static_swirl_black(0, 0, 0, 255);

// The walker's directions as kept in swirlDirection.
enum EStaticSwirlDirection : uint32_t {
    c_static_swirl_up = 0,
    c_static_swirl_right = 1,
    c_static_swirl_down = 2,
    c_static_swirl_left = 3,
};

// Sets the pixel and keeps the black count true.
void StaticSwirlPaint(COrvelImage& buffer, const CPoint& p, const CColour8& colour, uint32_t& black) {
    const CColour8 old = buffer.GetPixel(p);
    // The old pixel's share leaves before the new one's is added; a black pixel is already
    // counted, so the unsigned count cannot wrap.
    black -= old == c_static_swirl_black ? 1u : 0u;
    black += colour == c_static_swirl_black ? 1u : 0u;
    buffer.SetPixel(p, colour);
}

// One move of the walker: ahead in its direction, turning clockwise when the
// cell on that side is still unpainted.
void StaticSwirlMove(CPatternData& data, const COrvelImage& buffer, const CColour8& paint) {
    const int w = buffer.GetWidth();
    const int h = buffer.GetHeight();
    int x = data.swirlPoint.GetX();
    int y = data.swirlPoint.GetY();
    const auto unpainted = [&](int px, int py) { return buffer.GetPixel(px, py) != paint; };
    // On an empty 3 by 3 picture the walker goes from (1,1) up to (1,0), right to (2,0), down to
    // (2,2), left to (0,2) and up to (0,0), covering all nine cells.
    switch (data.swirlDirection) {
    case c_static_swirl_up:
        if (y > 0) {
            --y;
            data.swirlDirection = x < w - 1 && unpainted(x + 1, y) ? c_static_swirl_right : c_static_swirl_up;
        } else {
            // At an edge the move only turns and the point stays put, so the caller must be ready
            // to move again.
            data.swirlDirection = c_static_swirl_right;
        }
        break;
    case c_static_swirl_right:
        if (x < w - 1) {
            ++x;
            data.swirlDirection = y < h - 1 && unpainted(x, y + 1) ? c_static_swirl_down : c_static_swirl_right;
        } else {
            data.swirlDirection = c_static_swirl_down;
        }
        break;
    case c_static_swirl_down:
        if (y < h - 1) {
            ++y;
            data.swirlDirection = x > 0 && unpainted(x - 1, y) ? c_static_swirl_left : c_static_swirl_down;
        } else {
            data.swirlDirection = c_static_swirl_left;
        }
        break;
    // Takes left as well as any value outside the enum.
    default:
        if (x > 0) {
            --x;
            data.swirlDirection = y > 0 && unpainted(x, y - 1) ? c_static_swirl_up : c_static_swirl_left;
        } else {
            data.swirlDirection = c_static_swirl_up;
        }
        break;
    }
    data.swirlPoint = CPoint(x, y);
}

} // namespace

CPatternStaticSwirl::CPatternStaticSwirl(CPatternPage* page) : CPattern(page, patStaticSwirl) {}

CPatternStaticSwirl::SBlack CPatternStaticSwirl::CountBlack(const COrvelImage& buffer) {
    SBlack black;
    black.total = buffer.GetSize();
    for (uint32_t y = 0; y < buffer.GetHeight(); ++y) {
        const CColour8* row = buffer.GetPixelRow(y);
        for (uint32_t x = 0; x < buffer.GetWidth(); ++x) {
            black.count += row[x] == c_static_swirl_black ? 1u : 0u;
        }
    }
    return black;
}

void CPatternStaticSwirl::Draw(CPatternData& data, COrvelImage& buffer) const {
    if (data.lastType != patStaticSwirl) {
        buffer.Fill(c_static_swirl_black, false);
        // Walker and phase need no reset here, since the first step finds an all-black picture and
        // sets them.
        data.accumulator = 0.0f;
    }
    const uint32_t total = buffer.GetSize();
    if (total == 0) {
        return;
    }
    // A duration of 10 over 200 pixels gives 0.05 a step; 0.12 of accumulated time then makes two
    // steps and carries 0.02 over.
    const float interval = GetDuration() / static_cast<float>(total);
    data.accumulator += data.delta;
    // A time step no layer sends (not a number, or more than two whole
    // fills) would stall the walker or hold the frame for long.
    if (!std::isfinite(data.accumulator) || data.accumulator > 2.0f * GetDuration()) {
        data.accumulator = 0.0f;
    }
    SBlack black = CountBlack(buffer);
    while (data.accumulator >= interval) {
        data.accumulator -= interval;
        if (!Step(data, buffer, black)) {
            // Nothing reachable to paint: the next frame tries again from the
            // centre rather than repeating the same fruitless walk now.
            data.accumulator = std::fmod(data.accumulator, interval);
            break;
        }
    }
}

void CPatternStaticSwirl::Cycle(CPatternData& data, COrvelImage& buffer) const {
    if (buffer.GetSize() == 0) {
        return;
    }
    SBlack black = CountBlack(buffer);
    Step(data, buffer, black);
}

bool CPatternStaticSwirl::Step(CPatternData& data, COrvelImage& buffer, SBlack& black) const {
    const CColour8 paint = data.kindState > 0 ? data.colour : c_static_swirl_black;
    const bool allBlack = black.count == black.total;
    // Either extreme ends a phase: all black starts filling and no black left starts erasing. The
    // centre is painted at once, which takes the count off that extreme unless the layer colour is
    // itself black.
    if (allBlack || black.count == 0) {
        data.swirlPoint = buffer.GetCenter();
        data.swirlDirection = c_static_swirl_up;
        data.kindState = allBlack ? 1 : 0;
        StaticSwirlPaint(buffer, data.swirlPoint, allBlack ? data.colour : c_static_swirl_black, black.count);
        return true;
    }
    // A walker left outside (the picture shrank) starts at the centre.
    if (data.swirlPoint.GetX() < 0 || data.swirlPoint.GetY() < 0 || data.swirlPoint.GetX() >= buffer.GetWidth() ||
        data.swirlPoint.GetY() >= buffer.GetHeight()) {
        data.swirlPoint = buffer.GetCenter();
        data.swirlDirection = c_static_swirl_up;
    }
    // Moves over painted cells and turns at edges paint nothing, so one step may need several. The
    // bound ends a walk that keeps circling painted cells.
    for (uint32_t moves = 0; moves < black.total; ++moves) {
        StaticSwirlMove(data, buffer, paint);
        if (buffer.GetPixel(data.swirlPoint) != paint) {
            StaticSwirlPaint(buffer, data.swirlPoint, paint, black.count);
            return true;
        }
    }
    data.swirlPoint = buffer.GetCenter();
    data.swirlDirection = c_static_swirl_up;
    return false;
}
