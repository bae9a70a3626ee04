/*
 * Paints level graphs and colour swatches into an image the caller owns. Both graphs take the same
 * steps in the same order: zebra background, optional number, a fill with the value's colour, then
 * dimming of the rows outside the level. The DrawMultiColour overloads for a slot and a value just
 * gather colours and pass them to the one that takes a list. With three or more colours, that one
 * asks GetAngleTowardsCenter for each pixel's direction and picks a sector by it.
 */
#include "gui/screens/programmer/AttributePreview.h"

#include "app/App.h"
#include "app/Arg.h"
#include "base/Colour16.h"
#include "base/OrvelImage.h"
#include "base/Rect.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/personality/PrxPersSlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

constexpr TAlignment c_preview_centre = 2;
constexpr float c_preview_dim = 0.3f;

// Dims a band of whole rows; an empty band dims nothing.
void PreviewDimRows(COrvelImage& image, int top, int rows) {
    const int width = image.GetWidth();
    if (rows <= 0 || width <= 0) {
        return;
    }
    // The rectangle's right and bottom edges are inclusive: 10 rows from the top are 0 to 9. With
    // no rows the bottom would lie above the top, hence the check before.
    image.DimAlpha(c_preview_dim, CRect(0, top, width - 1, top + rows - 1));
}

// The graph's text size by width; 0 for no text.
unsigned PreviewGraphTextSize(unsigned width) {
    if (width <= 20) {
        return 0;
    }
    return width <= 30 ? 10 : 12;
}

// The text image, sized by the widest text, rendered centred on black.
bool PreviewGraphText(COrvelImage& text, const std::string& widest, const std::string& shown, unsigned size,
                      const CColour8& colour) {
    TTF_Font* font = CToolkitHost::Get().Font("Arial", size, 0);
    if (font == nullptr) {
        return false;
    }
    unsigned width = 0;
    unsigned height = 0;
    // Measured with the widest text, so the label has the same size whether it shows 5 or 100.
    CArea2::GetTextSize(widest, width, height, font);
    if (width == 0 || height == 0) {
        return false;
    }
    text = COrvelImage(width, height, CColour8(0, 0, 0, 255));
    CArea2::RenderTextToImage(text, shown, CColour8(0, 0, 0, 255), colour, font,
                              CPoint(static_cast<int>(width / 2), static_cast<int>(height / 2)), c_preview_centre,
                              c_preview_centre);
    return true;
}

CPoint PreviewTextCorner(const COrvelImage& image, const COrvelImage& text) {
    return CPoint(image.GetWidth() / 2 - text.GetWidth() / 2, image.GetHeight() / 2 - text.GetHeight() / 2);
}

} // namespace

void DrawGraph(COrvelImage& image, float value, const CColour16& colour, bool text) {
    CToolkitPages::i_glyph_man.GetZebra(image);
    const unsigned size = PreviewGraphTextSize(image.GetWidth());
    if (text && size != 0) {
        COrvelImage label;
        char shown[32];
        // The cast cuts the fraction off, so 0.999 shows 99; the signed graph rounds and shows
        // +100.
        std::snprintf(shown, sizeof shown, "%d", static_cast<int>(value * 100.0f));
        if (PreviewGraphText(label, "100", shown, size, CColour8(colour))) {
            image.Draw(PreviewTextCorner(image, label), label, false);
        }
    }
    image.Fill(colour.GetRenderRGBCWAU(), true);
    const float height = static_cast<float>(image.GetHeight());
    // At 0.25 and a height of 40 the upper 30 rows are dimmed and 10 stay lit. A value of 1 or
    // more gives no rows or a negative count, which PreviewDimRows ignores.
    PreviewDimRows(image, 0, static_cast<int>(height * (1.0f - value)));
}

void DrawGraphSigned(COrvelImage& image, float value, const CColour16& colour, bool text) {
    CToolkitPages::i_glyph_man.GetZebra(image);
    const unsigned size = PreviewGraphTextSize(image.GetWidth());
    if (text && size != 0) {
        COrvelImage label;
        char shown[32];
        std::snprintf(shown, sizeof shown, "%+.0f", static_cast<double>(value * 100.0f));
        if (PreviewGraphText(label, "+100", shown, size, CColour8(colour))) {
            const CPoint corner = PreviewTextCorner(image, label);
            image.AlphaMap(corner.GetX(), corner.GetY(), label);
        }
    }
    image.Fill(colour.GetRenderRGBCWAU(), true);
    const int h = image.GetHeight();
    const float height = static_cast<float>(h);
    // Each half is dimmed from its outer edge. At a height of 40, +0.5 dims 10 rows above and all
    // 20 below, leaving rows 10 to 19 lit; 0 dims both halves.
    const int upper = value < 0.0f ? static_cast<int>(height * 0.5f) : static_cast<int>(height * (1.0f - value) * 0.5f);
    const int lower = value > 0.0f ? static_cast<int>(height * 0.5f) : static_cast<int>(height * (1.0f + value) * 0.5f);
    PreviewDimRows(image, 0, upper);
    // An odd height leaves the middle row to neither band, as both halve down.
    PreviewDimRows(image, h - lower, lower);
}

void DrawMultiColour(const std::vector<CColour8>& colours, COrvelImage& image) {
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const std::size_t n = colours.size();
    if (n == 0 || width == 0 || height == 0) {
        return;
    }
    if (n == 1) {
        image.Fill(colours[0], false);
        return;
    }
    if (n == 2) {
        for (int y = 0; y < height; ++y) {
            // The border moves left one pixel per row: at a width of 40 it stands at 30 in row 10.
            // In an image taller than wide it stays at 0, and the second colour fills the rest.
            const int b = std::max(width - y, 0);
            image.DrawLine(0, y, b, y, colours[0]);
            image.DrawLine(b, y, width, y, colours[1]);
        }
        return;
    }
    // Whole degrees, rounded down: 7 colours give 51, so the sectors end at 357 and the last
    // colour also takes the 3 degrees left over.
    const unsigned sector = 360u / static_cast<unsigned>(n);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float angle = GetAngleTowardsCenter(x, y, width, height);
            // 360 itself and the remainder past n whole sectors would number
            // colour n: they take the last one.
            const auto number = static_cast<std::size_t>(std::floor(angle / static_cast<float>(sector)));
            image.SetPixel(x, y, colours[std::min(number, n - 1)]);
        }
    }
}

void DrawMultiColour(const CPrxPersSlot* slot, COrvelImage& image) {
    if (slot == nullptr) {
        return;
    }
    std::vector<CColour8> colours;
    for (unsigned i = 0; i < slot->GetCountColour(); ++i) {
        colours.push_back(slot->GetColour(i));
    }
    DrawMultiColour(colours, image);
}

void DrawMultiColour(const CArg& value, COrvelImage& image) {
    std::vector<CColour8> colours;
    const unsigned count = std::min(value.GetCountColour(), 4u);
    for (unsigned i = 0; i < count; ++i) {
        colours.emplace_back(value.GetColour(i));
    }
    DrawMultiColour(colours, image);
}

// Passing dx first measures the angle from the vertical, and adding 180 moves the range from
// -180..180 to 0..360. In a 10 x 10 area (0, 5) gives dx -5, dy 0, so -90 + 180 = 90. The exact
// centre gives 180.
float GetAngleTowardsCenter(int x, int y, int width, int height) {
    const float dx = static_cast<float>(x) - static_cast<float>(width) * 0.5f;
    const float dy = static_cast<float>(y) - static_cast<float>(height) * 0.5f;
    return std::atan2(dx, dy) * 180.0f / std::numbers::pi_v<float> + 180.0f;
}
