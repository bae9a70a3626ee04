/*
 * Works on the pixel buffer row by row, where column x of row y lies at y * m_width + x. Turns
 * cannot be done in place, since a pixel's new value comes from elsewhere in the picture. They are
 * built in a second image, and the two images then trade buffer and sides. The drawing code does
 * its sums in 64 bits, so centres and radii far outside the image do not overflow. Circles come
 * from one eighth of the outline, mirrored into the others.
 */
#include "base/OrvelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// A side cut by a factor below 1; not a number and negatives give 0.
unsigned short OrvelImageCutSide(float side) {
    // Written as a negation because every comparison with a NaN is false, so a NaN lands here too.
    if (!(side > 0.0f)) {
        return 0;
    }
    // The cap keeps the conversion defined, as a float beyond the range of the target type has no
    // defined result. Fractions are dropped, so 66.7 gives 66.
    return static_cast<unsigned short>(side < 65535.0f ? side : 65535.0f);
}

// Whether a circle's outline can touch a width by height image: its points
// lie within a pixel of the true circle, so one that passes wholly outside
// the image or wholly around it draws nothing.
bool OrvelImageCircleMeets(int64_t cx, int64_t cy, int64_t r, unsigned width, unsigned height) {
    // Without this the upper bound given to clamp would be -1, below its lower bound 0, which
    // clamp does not allow.
    if (width == 0 || height == 0) {
        return false;
    }
    // Distance from the centre to the closest column, 0 when cx lies inside; fx is the distance to
    // the farthest one. With cx = -5, width 10 and cy inside, nearest is 5, so a radius of 2 fails
    // 5 <= 4 and the circle is skipped.
    const double nx = static_cast<double>(std::clamp<int64_t>(cx, 0, int64_t{width} - 1) - cx);
    const double ny = static_cast<double>(std::clamp<int64_t>(cy, 0, int64_t{height} - 1) - cy);
    const double fx = static_cast<double>(std::max(std::llabs(cx), std::llabs(int64_t{width} - 1 - cx)));
    const double fy = static_cast<double>(std::max(std::llabs(cy), std::llabs(int64_t{height} - 1 - cy)));
    const double nearest = std::sqrt(nx * nx + ny * ny);
    const double farthest = std::sqrt(fx * fx + fy * fy);
    return nearest <= static_cast<double>(r) + 2.0 && farthest >= static_cast<double>(r) - 2.0;
}

} // namespace

// Turns the picture upside down by swapping whole rows from the outside inwards. At height 5 rows
// 0 and 4 trade places, then 1 and 3, while row 2 stays.
void COrvelImage::FlipHorizontal() {
    for (unsigned i = 0; i < m_height / 2u; ++i) {
        CColour8* upper = m_pixels + static_cast<size_t>(i) * m_width;
        CColour8* lower = m_pixels + static_cast<size_t>(m_height - 1u - i) * m_width;
        std::swap_ranges(upper, upper + m_width, lower);
    }
}

// Replaces the picture by its turned form, which RotateInto builds. An angle that is not a
// multiple of 90 leaves a square image with the longer side.
void COrvelImage::Rotate(unsigned int degrees) {
    if (degrees % 360 == 0) {
        return;
    }
    COrvelImage working;
    RotateInto(degrees, working);
    // An empty picture has no buffer after the turn either, so only a missing buffer for a
    // non-empty one counts as a failure.
    if (working.m_pixels == nullptr && GetSize() != 0) {
        // Out of memory: the picture stays as it was.
        return;
    }
    // Buffer and sides must change hands together, because the sides are what bounds every access
    // to the buffer. The old picture goes away with working.
    std::swap(m_pixels, working.m_pixels);
    std::swap(m_width, working.m_width);
    std::swap(m_height, working.m_height);
}

// Turns clockwise into target and leaves this picture alone. The target must be a different image,
// since it is resized before the source pixels are read. A target without a buffer on return means
// an empty result or a failed allocation; Rotate tells the two apart.
void COrvelImage::RotateInto(unsigned int degrees, COrvelImage& target) const {
    const unsigned d = degrees % 360;
    if (d == 0) {
        target = *this;
        return;
    }
    const unsigned w = m_width;
    const unsigned h = m_height;
    const unsigned side = std::max(w, h);
    // A quarter turn swaps the sides; other angles turn into a square.
    const unsigned width = d == 180 ? w : (d == 90 || d == 270 ? h : side);
    const unsigned height = d == 180 ? h : (d == 90 || d == 270 ? w : side);
    target.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), true);
    if (target.m_pixels == nullptr) {
        return;
    }
    CColour8* out = target.m_pixels;
    // The left column, read from the bottom up, becomes the top row. For a 3 by 2 picture the
    // first output row takes source indices 3 and 0.
    if (d == 90) {
        for (unsigned i = 0; i < height; ++i) {
            for (unsigned j = 0; j < width; ++j) {
                out[i * width + j] = m_pixels[(h - 1 - j) * w + i];
            }
        }
    } else if (d == 180) {
        for (unsigned i = 0; i < h; ++i) {
            for (unsigned j = 0; j < w; ++j) {
                out[i * w + j] = m_pixels[(h - 1 - i) * w + (w - 1 - j)];
            }
        }
    } else if (d == 270) {
        for (unsigned i = 0; i < h; ++i) {
            for (unsigned j = 0; j < w; ++j) {
                out[(w - 1 - j) * width + i] = m_pixels[i * w + j];
            }
        }
    } else {
        // What the turn leaves uncovered of a kept target is cleared too.
        if (w != h) {
            target.Fill(CColour8(), false);
        }
        // Each target pixel looks up where it came from, so the angle is that of the reverse turn.
        // Going this way round leaves no holes, which sending source pixels forward would.
        const double angle = (360.0 - d) * std::numbers::pi / 180.0;
        const float s = static_cast<float>(std::sin(angle));
        const float c = static_cast<float>(std::cos(angle));
        const int cx = static_cast<int>(w / 2);
        const int cy = static_cast<int>(h / 2);
        for (int x = 0; x < static_cast<int>(w); ++x) {
            for (int y = 0; y < static_cast<int>(h); ++y) {
                // The turned offset is truncated before the centre is added.
                const int sx = static_cast<int>(c * static_cast<float>(x - cx) - static_cast<float>(y - cy) * s) + cx;
                const int sy = static_cast<int>(c * static_cast<float>(y - cy) + static_cast<float>(x - cx) * s) + cy;
                // A negative coordinate becomes a huge unsigned one here, so it counts as out of
                // range just like one past the far edge. Only the w by h part at the top left of
                // the square is written.
                out[y * width + x] = GetPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy));
            }
        }
    }
}

void COrvelImage::RotateFluent(double turn) {
    COrvelImage working;
    RotateFluent(turn, working);
}

// Here turn is a fraction of a full clockwise circle, so 0.25 is a quarter. Afterwards working
// holds the previous picture, with its old sides. It must not be this image, which is still read
// while working is written.
void COrvelImage::RotateFluent(double turn, COrvelImage& working) {
    // The sine of an infinity is a NaN, and turning a NaN into an int below would be undefined.
    if (!std::isfinite(turn)) {
        return;
    }
    // One step is enough: -0.25 becomes 0.75, and a value still outside 0 to 1 gives the same
    // angle because sine and cosine repeat every full turn.
    if (turn < 0.0) {
        turn += 1.0;
    }
    if (turn > 1.0) {
        turn -= 1.0;
    }
    // A 40 by 30 picture becomes 40 by 40 whatever the angle. The turn stays centred on the old
    // middle, here (20, 15), not on that of the square. Every pixel of the square is written, so
    // nothing needs clearing first.
    const unsigned side = std::max(m_width, m_height);
    working.Resize(static_cast<unsigned short>(side), static_cast<unsigned short>(side), true);
    if (working.m_pixels == nullptr && side != 0) {
        // Out of memory: the picture stays as it was.
        return;
    }
    // The reverse angle again. At turn 0.25 s is -1 and c about 0, so the pixel right of the
    // centre takes the one above it.
    const double angle = (1.0 - turn) * 2.0 * std::numbers::pi;
    const float s = static_cast<float>(std::sin(angle));
    const float c = static_cast<float>(std::cos(angle));
    const int cx = m_width / 2;
    const int cy = m_height / 2;
    for (int i = 0; i < static_cast<int>(side); ++i) {
        const float dx = static_cast<float>(i - cx);
        for (int j = 0; j < static_cast<int>(side); ++j) {
            const float dy = static_cast<float>(j - cy);
            const int sx = static_cast<int>(c * dx - s * dy) + cx;
            const int sy = static_cast<int>(s * dx + c * dy) + cy;
            working.m_pixels[static_cast<size_t>(j) * side + i] =
                GetPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy));
        }
    }
    std::swap(m_pixels, working.m_pixels);
    std::swap(m_width, working.m_width);
    std::swap(m_height, working.m_height);
}

// The proportion is height divided by width, and only one side is cut to reach it. A 200 by 100
// picture has 0.5: asking for 1 gives 100 by 100, asking for 0.25 gives 200 by 50. A NaN fails
// both comparisons and changes nothing.
void COrvelImage::ShrinkToProportion(float proportion) {
    if (m_width == 0) {
        return;
    }
    const float current = static_cast<float>(m_height) / static_cast<float>(m_width);
    if (proportion > current) {
        Resize(OrvelImageCutSide(current / proportion * static_cast<float>(m_width)), m_height, true);
    } else if (proportion < current) {
        Resize(m_width, OrvelImageCutSide(proportion / current * static_cast<float>(m_height)), true);
    }
}

// Sets the four points on the axes first, then walks x upwards from the top of the circle while y
// falls, until the two meet at the diagonal. A radius of 0 or less ends after the axis points.
void COrvelImage::DrawCircle(int cx, int cy, int radius, const CColour8& colour) {
    DrawCircleSymm(cx, cy, 0, radius, colour);
    if (radius <= 0) {
        return;
    }
    const int64_t r = radius;
    if (!OrvelImageCircleMeets(cx, cy, r, m_width, m_height)) {
        return;
    }
    // A step x shows points only while cx +- x or cy +- x lies inside, and x
    // ends near r / sqrt(2); the walk stops where no later point can show.
    const double octant = static_cast<double>(r) * 0.7072 + 2.0;
    const bool columns = static_cast<double>(std::llabs(cx) - m_width) <= octant;
    const bool rows = static_cast<double>(std::llabs(cy) - m_height) <= octant;
    // Bounds the walk by what can be visible. With a 200 by 200 image, centre (100, 1000000) and
    // radius 1000000, only the columns count and the walk ends after 300 steps instead of some
    // 707000.
    const int64_t last =
        std::max(columns ? std::llabs(cx) + m_width : int64_t{0}, rows ? std::llabs(cy) + m_height : int64_t{0});
    // The sign of p tells whether y stays or drops by one. Radius 5 starts at p = -3 and visits
    // (1, 5), (2, 4) and (3, 4); the next step gives y = 3 below x = 4 and ends the walk.
    int64_t p = (5 - 4 * r) / 4;
    int64_t x = 0;
    int64_t y = r;
    while (x < last) {
        ++x;
        if (p < 0) {
            p += 2 * x + 1;
        } else {
            --y;
            p += 2 * (x - y) + 1;
        }
        if (y < x) {
            return;
        }
        for (const int64_t sx : {cx + x, cx - x}) {
            for (const int64_t sy : {cy + y, cy - y}) {
                PutPixel(sx, sy, colour);
            }
        }
        // On the diagonal the swapped offsets would only repeat the four points just set.
        if (y == x) {
            return;
        }
        for (const int64_t sx : {cx + y, cx - y}) {
            for (const int64_t sy : {cy + x, cy - x}) {
                PutPixel(sx, sy, colour);
            }
        }
    }
}

// Mirrors one offset around the centre: four points on an axis or on the diagonal, eight in
// between, none once x has passed y.
void COrvelImage::DrawCircleSymm(int cx, int cy, int x, int y, const CColour8& colour) {
    const int64_t px = x;
    const int64_t py = y;
    if (px == 0) {
        PutPixel(cx, cy + py, colour);
        PutPixel(cx, cy - py, colour);
        PutPixel(cx + py, cy, colour);
        PutPixel(cx - py, cy, colour);
        return;
    }
    if (px > py) {
        return;
    }
    for (const int64_t sx : {cx + px, cx - px}) {
        for (const int64_t sy : {cy + py, cy - py}) {
            PutPixel(sx, sy, colour);
        }
    }
    if (px < py) {
        for (const int64_t sx : {cx + py, cx - py}) {
            for (const int64_t sy : {cy + px, cy - px}) {
                PutPixel(sx, sy, colour);
            }
        }
    }
}

void COrvelImage::FloodFill(int x, int y, const CColour8& colour) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels == nullptr) {
        return;
    }
    const unsigned w = m_width;
    const CColour8 target = m_pixels[static_cast<size_t>(y) * w + static_cast<unsigned>(x)];
    // Also needed for the loop to end: painted pixels would still match the target and be queued
    // again and again.
    if (target == colour) {
        return;
    }
    // Painted when queued, so each pixel is queued once; the region filled is
    // the same whatever the order.
    std::vector<unsigned> pending{static_cast<unsigned>(y) * w + static_cast<unsigned>(x)};
    m_pixels[pending.front()] = colour;
    const auto visit = [&](unsigned index) {
        if (m_pixels[index] == target) {
            m_pixels[index] = colour;
            pending.push_back(index);
        }
    };
    while (!pending.empty()) {
        const unsigned index = pending.back();
        pending.pop_back();
        const unsigned px = index % w;
        const unsigned py = index / w;
        // Column checks keep the fill from wrapping round an edge. At width 10, index 20 is column
        // 0, and index 19 would be the far end of the row above.
        if (px > 0) {
            visit(index - 1);
        }
        if (px + 1 < w) {
            visit(index + 1);
        }
        if (py > 0) {
            visit(index - w);
        }
        if (py + 1u < m_height) {
            visit(index + w);
        }
    }
}

// Averages a pixel with its neighbours in source, the pixel itself counting twice. The weights add
// up to 10 inside, 7 on an edge and 5 in a corner. A centre of 100 among zeros gives 200 / 10 =
// 20.
CColour8 COrvelImage::CalculateRectAvarage(const COrvelImage& source, unsigned int x, unsigned int y) const {
    unsigned sum[3] = {0, 0, 0};
    unsigned weight = 0;
    for (int64_t dy = -1; dy <= 1; ++dy) {
        for (int64_t dx = -1; dx <= 1; ++dx) {
            const int64_t sx = int64_t{x} + dx;
            const int64_t sy = int64_t{y} + dy;
            const bool centre = dx == 0 && dy == 0;
            // The centre is never skipped, so weight is at least 2 and the divisions below are
            // defined.
            if (!centre && (sx < 0 || sy < 0 || sx >= source.m_width || sy >= source.m_height)) {
                continue;
            }
            const unsigned times = centre ? 2 : 1;
            const CColour8 pixel = source.GetPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy));
            sum[0] += times * pixel.GetRed();
            sum[1] += times * pixel.GetGreen();
            sum[2] += times * pixel.GetBlue();
            weight += times;
        }
    }
    return CColour8(static_cast<unsigned char>(sum[0] / weight), static_cast<unsigned char>(sum[1] / weight),
                    static_cast<unsigned char>(sum[2] / weight));
}

// The source should be another image: drawn onto itself, pixels already smoothed would feed the
// averages of those after them.
void COrvelImage::DrawSmooth(const CPoint& p, const COrvelImage& source) {
    for (unsigned i = 0; i < source.m_width; ++i) {
        for (unsigned j = 0; j < source.m_height; ++j) {
            SetPixel(p + CPoint(static_cast<int>(i), static_cast<int>(j)), CalculateRectAvarage(source, i, j));
        }
    }
}
