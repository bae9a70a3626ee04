#include "engine/matrix/patterns/PatternImage.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"
#include "media/OrvelImageFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numbers>

namespace {

const CColour8 c_image_black(0, 0, 0, 255);

// The zoomed and turned picture, read pixel by pixel where the buffer
// needs it. Each read follows the whole-picture steps exactly: zoom into a
// picture A of the source's size (magnified middle or shrunk copy in black,
// nearest pixel), then a turn into a square (nearest pixel, transparent
// where nothing lands).
class CImageZoomTurn {
public:
    CImageZoomTurn(const COrvelImage& source, float zoom, float rotation) : m_source(source) {
        m_width = source.GetWidth();
        m_height = source.GetHeight();
        m_pixels = source.GetData();
        const double distance = std::fabs(static_cast<double>(zoom) - 0.5) * 2.0;
        // A zoom beyond 0..1 (or NaN) leaves nothing of the picture.
        const auto s = static_cast<float>(std::isnan(distance) || distance > 1.0 ? 0.0 : 1.0 - distance);
        m_part_w = static_cast<int64_t>(static_cast<float>(m_width) * s);
        m_part_h = static_cast<int64_t>(static_cast<float>(m_height) * s);
        m_mode = zoom > 0.5f ? 1 : (zoom < 0.5f ? -1 : 0);
        m_turned = rotation > 0.00001f && std::isfinite(rotation);
        if (m_turned) {
            double turn = rotation;
            turn += turn < 0.0 ? 1.0 : 0.0;
            turn -= turn > 1.0 ? 1.0 : 0.0;
            const double angle = (1.0 - turn) * 2.0 * std::numbers::pi;
            m_sin = static_cast<float>(std::sin(angle));
            m_cos = static_cast<float>(std::cos(angle));
            m_side = std::max(m_width, m_height);
        }
    }
    // The row of the source itself when the picture is neither zoomed nor
    // turned and its pixels are one block; null otherwise.
    const CColour8* PlainRow(int64_t y) const {
        const bool plain = !m_turned && (m_mode == 0 || (m_part_w == m_width && m_part_h == m_height));
        return plain && m_pixels != nullptr && y >= 0 && y < m_height ? m_pixels + y * m_width : nullptr;
    }
    int64_t GetWidth() const { return m_turned ? m_side : m_width; }
    int64_t GetHeight() const { return m_turned ? m_side : m_height; }

    // Outside the picture: the all-zero colour, as an image's reads give.
    CColour8 At(int64_t x, int64_t y) const {
        if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) {
            return CColour8(0u);
        }
        if (!m_turned) {
            return Zoomed(x, y);
        }
        const int cx = static_cast<int>(m_width / 2);
        const int cy = static_cast<int>(m_height / 2);
        const auto dx = static_cast<float>(static_cast<int>(x) - cx);
        const auto dy = static_cast<float>(static_cast<int>(y) - cy);
        const int sx = static_cast<int>(m_cos * dx - m_sin * dy) + cx;
        const int sy = static_cast<int>(m_sin * dx + m_cos * dy) + cy;
        if (sx < 0 || sy < 0 || sx >= m_width || sy >= m_height) {
            return CColour8(0u);
        }
        return Zoomed(sx, sy);
    }

private:
    // A pixel of the zoomed picture A, inside it.
    CColour8 Zoomed(int64_t x, int64_t y) const {
        if (m_mode == 0 || (m_part_w == m_width && m_part_h == m_height)) {
            return Source(x, y);
        }
        if (m_mode > 0) {
            // The middle part B stretched over A; an empty B draws nothing
            // onto the black A.
            if (m_part_w == 0 || m_part_h == 0) {
                return c_image_black;
            }
            const int64_t bx = x * m_part_w / m_width;
            const int64_t by = y * m_part_h / m_height;
            return Source(bx + m_width / 2 - m_part_w / 2, by + m_height / 2 - m_part_h / 2);
        }
        // The shrunk copy B centred in the black A.
        const int64_t bx = x - (m_width / 2 - m_part_w / 2);
        const int64_t by = y - (m_height / 2 - m_part_h / 2);
        if (bx < 0 || by < 0 || bx >= m_part_w || by >= m_part_h) {
            return c_image_black;
        }
        return Source(bx * m_width / m_part_w, by * m_height / m_part_h);
    }
    CColour8 Source(int64_t x, int64_t y) const {
        return m_pixels != nullptr ? m_pixels[y * m_width + x]
                                   : m_source.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    }

    const COrvelImage& m_source;
    // The picture's one block of rows, read without a call per pixel.
    const CColour8* m_pixels = nullptr;
    int64_t m_width = 0;
    int64_t m_height = 0;
    int64_t m_part_w = 0;
    int64_t m_part_h = 0;
    int64_t m_side = 0;
    int m_mode = 0;
    bool m_turned = false;
    float m_sin = 0.0f;
    float m_cos = 1.0f;
};

// StretchDraw's smooth sampling position of destination pixel n.
float ImageAntiPosition(int64_t n, int64_t source, int64_t destination) {
    if (destination == 1) {
        return 0.0f;
    }
    return static_cast<float>(n * (source - 1)) / static_cast<float>(destination - 1);
}

// StretchDraw with smoothing, from the virtual picture.
void ImageStretchSmooth(COrvelImage& buffer, const CImageZoomTurn& picture) {
    const int64_t width = buffer.GetWidth();
    const int64_t height = buffer.GetHeight();
    const int64_t pw = picture.GetWidth();
    const int64_t ph = picture.GetHeight();
    const bool same = pw == width && ph == height;
    for (int64_t i = 0; i < height; ++i) {
        const float sy = same || ph == height ? static_cast<float>(i) : ImageAntiPosition(i, ph, height);
        const float top = std::floor(sy);
        const auto y0 = static_cast<int64_t>(top);
        const auto y1 = static_cast<int64_t>(std::ceil(sy));
        CColour8* row = buffer.GetPixelRow(static_cast<unsigned>(i));
        const CColour8* upperRow = picture.PlainRow(y0);
        const CColour8* lowerRow = picture.PlainRow(y1);
        for (int64_t j = 0; j < width; ++j) {
            CColour8 c;
            if (upperRow != nullptr && lowerRow != nullptr && !same) {
                // The positions stay inside the picture: n (pw − 1) / (w − 1)
                // for n below w.
                const float sx = ImageAntiPosition(j, pw, width);
                const float left = std::floor(sx);
                const auto x0 = static_cast<int64_t>(left);
                const auto x1 = std::min(static_cast<int64_t>(std::ceil(sx)), pw - 1);
                const float fx = sx - left;
                const CColour8 upper = upperRow[x0].Interpolate(upperRow[x1], fx);
                const CColour8 lower = lowerRow[x0].Interpolate(lowerRow[x1], fx);
                c = upper.Interpolate(lower, sy - top);
            } else if (same) {
                c = picture.At(j, i);
            } else {
                const float sx = ImageAntiPosition(j, pw, width);
                const float left = std::floor(sx);
                const auto x0 = static_cast<int64_t>(left);
                const auto x1 = static_cast<int64_t>(std::ceil(sx));
                const float fx = sx - left;
                const CColour8 upper = picture.At(x0, y0).Interpolate(picture.At(x1, y0), fx);
                const CColour8 lower = picture.At(x0, y1).Interpolate(picture.At(x1, y1), fx);
                c = upper.Interpolate(lower, sy - top);
            }
            if (row != nullptr) {
                row[j] = c;
            } else {
                buffer.SetPixel(static_cast<unsigned>(j), static_cast<unsigned>(i), c);
            }
        }
    }
}

// The unstretched placement's top-left corner of a picture.
void ImageCorner(const CPatternData& data, const COrvelImage& buffer, int64_t pw, int64_t ph, int64_t& x, int64_t& y) {
    const float x0 = static_cast<float>(buffer.GetWidth() / 2 - pw / 2);
    const float y0 = static_cast<float>(buffer.GetHeight() / 2 - ph / 2);
    x = static_cast<int64_t>(x0 + static_cast<float>(buffer.GetWidth()) * data.position.GetX());
    y = static_cast<int64_t>(y0 - static_cast<float>(buffer.GetHeight()) * data.position.GetY());
}

void ImageFinish(const CPatternData& data, COrvelImage& buffer) {
    buffer.Dim(data.intensity);
    buffer.Filter(data.colour);
}

} // namespace

CPatternImage::CPatternImage(CPatternPage* page) : CPattern(page, patImage) {
    AddParameter("Path", CArg(std::filesystem::path()));
    AddParameter("Stretch", CArg(false));
}

void CPatternImage::Draw(CPatternData& data, COrvelImage& buffer) const {
    const CPatternParameter* pathParameter = GetItem(std::string("Path"));
    static const std::filesystem::path c_no_path;
    const std::filesystem::path& path = pathParameter != nullptr ? pathParameter->GetValueRef().GetPath() : c_no_path;
    const bool stretch = CPatternDrawing::Flag(*this, "Stretch");
    // A video or camera held scratch: its picture is gone, so read the
    // file again even when the path is the one loaded before.
    if (!data.scratch || data.scratch->GetContentType() != 0) {
        data.scratch = std::make_unique<COrvelImage>();
        data.loadedPath.clear();
        COrvelImageFiles::Load(*data.scratch, path);
        data.loadedPath = path;
    } else if (data.loadedPath != path) {
        // A file that cannot be read leaves no picture, not the old one.
        data.scratch->Resize(0, 0, true);
        COrvelImageFiles::Load(*data.scratch, path);
        data.loadedPath = path;
    }
    const CImageZoomTurn picture(*data.scratch, data.zoom, data.rotation);
    if (picture.GetWidth() == 0 || picture.GetHeight() == 0) {
        buffer.Fill(c_image_black, false);
    } else if (stretch) {
        ImageStretchSmooth(buffer, picture);
    } else {
        int64_t left = 0;
        int64_t top = 0;
        ImageCorner(data, buffer, picture.GetWidth(), picture.GetHeight(), left, top);
        for (unsigned y = 0; y < buffer.GetHeight(); ++y) {
            CColour8* row = buffer.GetPixelRow(y);
            for (unsigned x = 0; x < buffer.GetWidth(); ++x) {
                const int64_t px = static_cast<int64_t>(x) - left;
                const int64_t py = static_cast<int64_t>(y) - top;
                const bool inside = px >= 0 && py >= 0 && px < picture.GetWidth() && py < picture.GetHeight();
                const CColour8 c = inside ? picture.At(px, py) : c_image_black;
                if (row != nullptr) {
                    row[x] = c;
                } else {
                    buffer.SetPixel(x, y, c);
                }
            }
        }
    }
    ImageFinish(data, buffer);
}

void CPatternImage::Place(const CPatternData& data, COrvelImage& buffer, const CBaseImage& picture, bool stretch) {
    if (stretch && picture.GetWidth() > 0 && picture.GetHeight() > 0) {
        buffer.StretchDraw(picture, true);
    } else {
        buffer.Fill(c_image_black, false);
        int64_t left = 0;
        int64_t top = 0;
        ImageCorner(data, buffer, picture.GetWidth(), picture.GetHeight(), left, top);
        buffer.Draw(static_cast<int>(left), static_cast<int>(top), picture, false);
    }
    ImageFinish(data, buffer);
}
