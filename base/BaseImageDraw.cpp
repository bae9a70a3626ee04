#include "base/BaseImage.h"

#include "base/OrvelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

int64_t BaseImageMax(int64_t a, int64_t b) {
    return a > b ? a : b;
}

int64_t BaseImageMin(int64_t a, int64_t b) {
    return a < b ? a : b;
}

// A source row at a position that may lie outside the image. A row that the
// image gives no memory for (a view reaching past its buffer) is read pixel
// by pixel.
struct SBaseImageRow {
    SBaseImageRow(const CBaseImage& image, int64_t y)
        : image(y >= 0 && y < image.GetHeight() ? &image : nullptr),
          row(this->image != nullptr ? image.GetPixelRow(static_cast<unsigned>(y)) : nullptr),
          y(static_cast<unsigned>(y)) {}
    // The all-zero colour outside the image.
    CColour8 operator[](int64_t x) const {
        if (image == nullptr || x < 0 || x >= image->GetWidth()) {
            return CColour8(0u);
        }
        return row != nullptr ? row[x] : image->GetPixel(static_cast<unsigned>(x), y);
    }
    const CBaseImage* image;
    const CColour8* row;
    unsigned y;
};

// Bilinear sample between two source rows; `fy` weighs the lower one. Each
// step truncates like CColour8::Interpolate, which the pictures rely on.
CColour8 BaseImageSampleRows(const SBaseImageRow& upper, const SBaseImageRow& lower, float x, float fy) {
    const float left = std::floor(x);
    const int64_t x0 = static_cast<int64_t>(left);
    const int64_t x1 = static_cast<int64_t>(std::ceil(x));
    const float fx = x - left;
    const CColour8 top = upper[x0].Interpolate(upper[x1], fx);
    const CColour8 bottom = lower[x0].Interpolate(lower[x1], fx);
    return top.Interpolate(bottom, fy);
}

// The bilinear stretch in two steps: each source row it needs stretched
// across once, kept while the destination rows still use it, then the two
// lines around a destination row interpolated. Every step truncates as the
// pixel-by-pixel sampling does, so the result is the same, at a third of the
// interpolations and without a division per pixel.
struct SBaseImageLines {
    bool empty() const { return x0.empty(); }
    void Start(const CBaseImage& out, const CBaseImage& in) {
        const unsigned width = out.GetWidth();
        x0.resize(width);
        x1.resize(width);
        fx.resize(width);
        upper.resize(width);
        lower.resize(width);
        for (unsigned j = 0; j < width; ++j) {
            const float x = out.CalculateStretchAntiX(in, static_cast<int>(j));
            const float left = std::floor(x);
            x0[j] = static_cast<int64_t>(left);
            x1[j] = static_cast<int64_t>(std::ceil(x));
            fx[j] = x - left;
        }
    }
    void Rows(const CBaseImage& in, int64_t top, int64_t bottom) {
        if (top != upper_at) {
            if (top == lower_at) {
                upper = lower;
            } else {
                Stretch(in, top, upper);
            }
            upper_at = top;
        }
        if (bottom != lower_at) {
            if (bottom == upper_at) {
                lower = upper;
            } else {
                Stretch(in, bottom, lower);
            }
            lower_at = bottom;
        }
    }
    // The destination row `fy` of the way from the upper line to the lower,
    // 0 < fy < 1: CColour8::Interpolate channel by channel, written without
    // its early outs (which give the same bytes) so that the loop widens.
    void Blend(CColour8* out, float fy) const {
        for (size_t j = 0; j < upper.size(); ++j) {
            const uint32_t a = upper[j].GetUnsigned();
            const uint32_t b = lower[j].GetUnsigned();
            uint32_t c = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const int x = static_cast<int>((a >> shift) & 0xFFu);
                const int y = static_cast<int>((b >> shift) & 0xFFu);
                c |= static_cast<uint32_t>(x + static_cast<int>(static_cast<float>(y - x) * fy)) << shift;
            }
            out[j] = CColour8(c);
        }
    }
    void Stretch(const CBaseImage& in, int64_t y, std::vector<CColour8>& line) const {
        const SBaseImageRow row(in, y);
        for (size_t j = 0; j < line.size(); ++j) {
            line[j] = row[x0[j]].Interpolate(row[x1[j]], fx[j]);
        }
    }

    std::vector<int64_t> x0;
    std::vector<int64_t> x1;
    std::vector<float> fx;
    std::vector<CColour8> upper;
    std::vector<CColour8> lower;
    int64_t upper_at = INT64_MIN;
    int64_t lower_at = INT64_MIN;
};

// Every pixel of `out` from `in` starting at `origin`; `outside` where that
// lies beyond `in`.
void BaseImageCopyFrom(CBaseImage& out, const CBaseImage& in, const CPoint& origin, const CColour8& outside) {
    for (unsigned y = 0; y < out.GetHeight(); ++y) {
        const SBaseImageRow from(in, int64_t{origin.GetY()} + y);
        for (unsigned x = 0; x < out.GetWidth(); ++x) {
            const int64_t sx = int64_t{origin.GetX()} + x;
            const CColour8 c = from.image != nullptr && sx >= 0 && sx < in.GetWidth() ? from[sx] : outside;
            if (CColour8* to = out.GetPixelRow(y); to != nullptr) {
                to[x] = c;
            } else {
                out.SetPixel(x, y, c);
            }
        }
    }
}

// A bilinear source position: corner maps onto corner. A destination of one
// pixel would divide by zero; it samples position 0.
float BaseImageAntiPosition(int n, int source, int destination) {
    if (destination == 1) {
        return 0.0f;
    }
    return static_cast<float>(int64_t{n} * (source - 1)) / static_cast<float>(destination - 1);
}

} // namespace

void CBaseImage::DrawLine(int x1, int y1, int x2, int y2, const CColour8& colour) {
    PutPixel(x1, y1, colour);
    const int64_t dx = int64_t{x2} - x1;
    const int64_t dy = int64_t{y2} - y1;
    // Stepped one pixel at a time along the longer axis; a tie steps rows.
    const bool rows = std::llabs(dx) <= std::llabs(dy);
    if (rows && dy == 0) {
        return;
    }
    const int64_t from = rows ? y1 : x1;
    const int64_t to = rows ? y2 : x2;
    const float m =
        rows ? static_cast<float>(dx) / static_cast<float>(dy) : static_cast<float>(dy) / static_cast<float>(dx);
    const float b = static_cast<float>(rows ? x1 : y1) - static_cast<float>(from) * m;
    const int64_t along = rows ? m_height : m_width;
    const double across = rows ? m_width : m_height;
    // Only the steps inside the image can show, so the walk starts and ends
    // there; far end points cost nothing.
    const int64_t last = BaseImageMin(BaseImageMax(from, to), along - 1);
    for (int64_t a = BaseImageMax(BaseImageMin(from, to), 0); a <= last; ++a) {
        // The sum in single precision, the rounding in double: halves go up.
        const double c = std::floor(static_cast<double>(static_cast<float>(a) * m + b) + 0.5);
        if (c >= 0.0 && c < across) {
            const auto other = static_cast<unsigned>(c);
            SetPixel(rows ? other : static_cast<unsigned>(a), rows ? static_cast<unsigned>(a) : other, colour);
        }
    }
}

void CBaseImage::FillRect(const CColour8& colour, const CRect& area) {
    if (area.GetWidth() <= 0 || area.GetHeight() <= 0) {
        return;
    }
    const int64_t x0 = BaseImageMax(area.GetLeft(), 0);
    const int64_t x1 = BaseImageMin(int64_t{area.GetLeft()} + area.GetWidth(), m_width);
    const int64_t y1 = BaseImageMin(int64_t{area.GetTop()} + area.GetHeight(), m_height);
    if (x0 >= x1) {
        return;
    }
    // A copy, as in Fill: through the reference every store would reload it.
    const CColour8 fill = colour;
    for (int64_t y = BaseImageMax(area.GetTop(), 0); y < y1; ++y) {
        if (CColour8* row = GetPixelRow(static_cast<unsigned>(y)); row != nullptr) {
            std::fill(row + x0, row + x1, fill);
            continue;
        }
        ForRowPixels(static_cast<unsigned>(y), static_cast<unsigned>(x0), static_cast<unsigned>(x1),
                     [fill](CColour8& c, unsigned) { c = fill; });
    }
}

void CBaseImage::Rectangle(const CColour8& colour, const CRect& area) {
    if (area.GetWidth() <= 0 || area.GetHeight() <= 0) {
        return;
    }
    DrawLine(area.GetTopLeft(), area.GetTopRight(), colour);
    DrawLine(area.GetTopRight(), area.GetBottomRight(), colour);
    DrawLine(area.GetBottomRight(), area.GetBottomLeft(), colour);
    DrawLine(area.GetBottomLeft(), area.GetTopLeft(), colour);
}

void CBaseImage::GrayOutRect(const CRect& area, const CColour8& colour, bool lines) {
    const int64_t top = area.GetTop();
    const int64_t left = area.GetLeft();
    const int64_t right = BaseImageMin(left + area.GetWidth(), m_width);
    const int64_t bottom = BaseImageMin(top + area.GetHeight(), m_height);
    // Rows above the image are skipped, the pattern stays anchored at the top.
    const int64_t step = lines ? 4 : 1;
    int64_t y = top;
    if (y < 0) {
        y += (-y + step - 1) / step * step;
    }
    for (; y < bottom; y += step) {
        CColour8* row = GetPixelRow(static_cast<unsigned>(y));
        // Visible rows are never negative, so the checkerboard's offset is
        // the row's parity.
        int64_t x = lines ? left : left + y % 2;
        const int64_t stride = lines ? 1 : 2;
        if (x < 0) {
            x += (-x + stride - 1) / stride * stride;
        }
        for (; x < right; x += stride) {
            if (row != nullptr) {
                row[x] = colour;
            } else {
                SetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), colour);
            }
        }
    }
}

void CBaseImage::Crop(CBaseImage& out, const CPoint& origin) const {
    BaseImageCopyFrom(out, *this, origin, CColour8(0u));
}

COrvelImage CBaseImage::Crop(const CRect& area) const {
    COrvelImage out(area, CColour8(0u));
    Crop(out, area.GetTopLeft());
    return out;
}

void CBaseImage::DrawFromImage(const CPoint& origin, const CBaseImage& other) {
    BaseImageCopyFrom(*this, other, origin, CColour8());
}

CColour8 CBaseImage::GetPixelAntiAlias(float x, float y) const {
    // Beyond these every neighbour lies outside any image; not a number
    // lands here too.
    if (!(x > -1.0f && x < 65536.0f && y > -1.0f && y < 65536.0f)) {
        return CColour8(0u);
    }
    const float top = std::floor(y);
    const SBaseImageRow upper(*this, static_cast<int64_t>(top));
    const SBaseImageRow lower(*this, static_cast<int64_t>(std::ceil(y)));
    return BaseImageSampleRows(upper, lower, x, y - top);
}

void CBaseImage::StretchDraw(const CBaseImage& other, bool antiAlias) {
    if (other.m_width == m_width && other.m_height == m_height) {
        Draw(CPoint(), other, false);
        return;
    }
    SBaseImageLines lines;
    for (unsigned i = 0; i < m_height; ++i) {
        if (!antiAlias) {
            const SBaseImageRow from(other, CalculateStretchNormalY(other, static_cast<int>(i)));
            // j * other width / width, stepped instead of divided per pixel.
            unsigned sx = 0;
            unsigned rest = 0;
            ForRowPixels(i, 0, m_width, [&](CColour8& c, unsigned) {
                c = from[sx];
                rest += other.m_width;
                while (rest >= m_width) {
                    rest -= m_width;
                    ++sx;
                }
            });
            continue;
        }
        if (lines.empty()) {
            lines.Start(*this, other);
        }
        const float sy =
            other.m_height == m_height ? static_cast<float>(i) : CalculateStretchAntiY(other, static_cast<int>(i));
        const float top = std::floor(sy);
        lines.Rows(other, static_cast<int64_t>(top), static_cast<int64_t>(std::ceil(sy)));
        const float fy = sy - top;
        CColour8* row = GetPixelRow(i);
        if (row != nullptr && fy > 0.0f) {
            lines.Blend(row, fy);
        } else if (row != nullptr) {
            std::copy(lines.upper.begin(), lines.upper.end(), row);
        } else {
            ForRowPixels(i, 0, m_width,
                         [&](CColour8& c, unsigned j) { c = lines.upper[j].Interpolate(lines.lower[j], fy); });
        }
    }
}

void CBaseImage::StretchDraw(const CBaseImage& other, const CRect& area) {
    const int64_t left = area.GetLeft();
    const int64_t top = area.GetTop();
    const int64_t x1 = BaseImageMin(left + area.GetWidth(), m_width);
    const int64_t y1 = BaseImageMin(top + area.GetHeight(), m_height);
    const int64_t x0 = BaseImageMax(left, 0);
    if (x0 >= x1) {
        return;
    }
    for (int64_t y = BaseImageMax(top, 0); y < y1; ++y) {
        const int row = static_cast<int>(y - top);
        const float sy =
            other.m_height == area.GetHeight() ? static_cast<float>(row) : CalculateStretchAntiY(other, row, area);
        const float upper_y = std::floor(sy);
        const SBaseImageRow upper(other, static_cast<int64_t>(upper_y));
        const SBaseImageRow lower(other, static_cast<int64_t>(std::ceil(sy)));
        ForRowPixels(static_cast<unsigned>(y), static_cast<unsigned>(x0), static_cast<unsigned>(x1),
                     [&](CColour8& c, unsigned x) {
                         const int column = static_cast<int>(int64_t{x} - left);
                         const float sx = other.m_width == area.GetWidth() ? static_cast<float>(column)
                                                                           : CalculateStretchAntiX(other, column, area);
                         c = BaseImageSampleRows(upper, lower, sx, sy - upper_y);
                     });
    }
}

int CBaseImage::CalculateStretchNormalX(const CBaseImage& other, int n) const {
    return m_width == 0 ? 0 : static_cast<int>(int64_t{n} * other.m_width / m_width);
}

int CBaseImage::CalculateStretchNormalY(const CBaseImage& other, int n) const {
    return m_height == 0 ? 0 : static_cast<int>(int64_t{n} * other.m_height / m_height);
}

float CBaseImage::CalculateStretchAntiX(const CBaseImage& other, int n) const {
    return BaseImageAntiPosition(n, other.m_width, m_width);
}

float CBaseImage::CalculateStretchAntiY(const CBaseImage& other, int n) const {
    return BaseImageAntiPosition(n, other.m_height, m_height);
}

float CBaseImage::CalculateStretchAntiX(const CBaseImage& other, int n, const CRect& area) const {
    return BaseImageAntiPosition(n, other.m_width, area.GetWidth());
}

float CBaseImage::CalculateStretchAntiY(const CBaseImage& other, int n, const CRect& area) const {
    return BaseImageAntiPosition(n, other.m_height, area.GetHeight());
}
