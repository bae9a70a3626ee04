#include "base/BaseImage.h"

#include "base/OrvelImage.h"

#include <cmath>
#include <cstdlib>

namespace {

int64_t BaseImageMax(int64_t a, int64_t b) {
    return a > b ? a : b;
}

int64_t BaseImageMin(int64_t a, int64_t b) {
    return a < b ? a : b;
}

// Pixel x of a row that may be missing or shorter: the all-zero colour then.
CColour8 BaseImageRowPixel(const CColour8* row, unsigned width, int64_t x) {
    return row != nullptr && x >= 0 && x < width ? row[x] : CColour8(0u);
}

// The row of an image at a position that may lie outside it.
const CColour8* BaseImageRowAt(const CBaseImage& image, int64_t y) {
    return y >= 0 && y < image.GetHeight() ? image.GetPixelRow(static_cast<unsigned>(y)) : nullptr;
}

// Bilinear sample between two source rows; `fy` weighs the lower one. Each
// step truncates like CColour8::Interpolate, which the pictures rely on.
CColour8 BaseImageSampleRows(const CColour8* upper, const CColour8* lower, unsigned width, float x, float fy) {
    const float left = std::floor(x);
    const int64_t x0 = static_cast<int64_t>(left);
    const int64_t x1 = static_cast<int64_t>(std::ceil(x));
    const float fx = x - left;
    const CColour8 top = BaseImageRowPixel(upper, width, x0).Interpolate(BaseImageRowPixel(upper, width, x1), fx);
    const CColour8 bottom = BaseImageRowPixel(lower, width, x0).Interpolate(BaseImageRowPixel(lower, width, x1), fx);
    return top.Interpolate(bottom, fy);
}

// Every pixel of `out` from `in` starting at `origin`; `outside` where that
// lies beyond `in`.
void BaseImageCopyFrom(CBaseImage& out, const CBaseImage& in, const CPoint& origin, const CColour8& outside) {
    for (unsigned y = 0; y < out.GetHeight(); ++y) {
        CColour8* to = out.GetPixelRow(y);
        if (to == nullptr) {
            continue;
        }
        const CColour8* from = BaseImageRowAt(in, int64_t{origin.GetY()} + y);
        for (unsigned x = 0; x < out.GetWidth(); ++x) {
            const int64_t sx = int64_t{origin.GetX()} + x;
            to[x] = from != nullptr && sx >= 0 && sx < in.GetWidth() ? from[sx] : outside;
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
    for (int64_t y = BaseImageMax(area.GetTop(), 0); y < y1; ++y) {
        CColour8* row = GetPixelRow(static_cast<unsigned>(y));
        for (int64_t x = x0; row != nullptr && x < x1; ++x) {
            row[x] = colour;
        }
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
        if (row == nullptr) {
            continue;
        }
        // Visible rows are never negative, so the checkerboard's offset is
        // the row's parity.
        int64_t x = lines ? left : left + y % 2;
        const int64_t stride = lines ? 1 : 2;
        if (x < 0) {
            x += (-x + stride - 1) / stride * stride;
        }
        for (; x < right; x += stride) {
            row[x] = colour;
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
    const CColour8* upper = BaseImageRowAt(*this, static_cast<int64_t>(top));
    const CColour8* lower = BaseImageRowAt(*this, static_cast<int64_t>(std::ceil(y)));
    return BaseImageSampleRows(upper, lower, m_width, x, y - top);
}

void CBaseImage::StretchDraw(const CBaseImage& other, bool antiAlias) {
    if (other.m_width == m_width && other.m_height == m_height) {
        Draw(CPoint(), other, false);
        return;
    }
    for (unsigned i = 0; i < m_height; ++i) {
        CColour8* to = GetPixelRow(i);
        if (to == nullptr) {
            continue;
        }
        if (!antiAlias) {
            const CColour8* from = BaseImageRowAt(other, CalculateStretchNormalY(other, static_cast<int>(i)));
            // j * other width / width, stepped instead of divided per pixel.
            unsigned sx = 0;
            unsigned rest = 0;
            for (unsigned j = 0; j < m_width; ++j) {
                to[j] = BaseImageRowPixel(from, other.m_width, sx);
                rest += other.m_width;
                while (rest >= m_width) {
                    rest -= m_width;
                    ++sx;
                }
            }
            continue;
        }
        const float sy =
            other.m_height == m_height ? static_cast<float>(i) : CalculateStretchAntiY(other, static_cast<int>(i));
        const float top = std::floor(sy);
        const CColour8* upper = BaseImageRowAt(other, static_cast<int64_t>(top));
        const CColour8* lower = BaseImageRowAt(other, static_cast<int64_t>(std::ceil(sy)));
        for (unsigned j = 0; j < m_width; ++j) {
            to[j] = BaseImageSampleRows(upper, lower, other.m_width, CalculateStretchAntiX(other, static_cast<int>(j)),
                                        sy - top);
        }
    }
}

void CBaseImage::StretchDraw(const CBaseImage& other, const CRect& area) {
    const int64_t left = area.GetLeft();
    const int64_t top = area.GetTop();
    const int64_t x1 = BaseImageMin(left + area.GetWidth(), m_width);
    const int64_t y1 = BaseImageMin(top + area.GetHeight(), m_height);
    for (int64_t y = BaseImageMax(top, 0); y < y1; ++y) {
        CColour8* to = GetPixelRow(static_cast<unsigned>(y));
        if (to == nullptr) {
            continue;
        }
        const int row = static_cast<int>(y - top);
        const float sy =
            other.m_height == area.GetHeight() ? static_cast<float>(row) : CalculateStretchAntiY(other, row, area);
        const float upper_y = std::floor(sy);
        const CColour8* upper = BaseImageRowAt(other, static_cast<int64_t>(upper_y));
        const CColour8* lower = BaseImageRowAt(other, static_cast<int64_t>(std::ceil(sy)));
        for (int64_t x = BaseImageMax(left, 0); x < x1; ++x) {
            const int column = static_cast<int>(x - left);
            const float sx = other.m_width == area.GetWidth() ? static_cast<float>(column)
                                                              : CalculateStretchAntiX(other, column, area);
            to[x] = BaseImageSampleRows(upper, lower, other.m_width, sx, sy - upper_y);
        }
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
