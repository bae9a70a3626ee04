// The text kinds' rendering, in the fonts of the installed font manager.
// Everything here runs on the engine thread under the text lock, which the
// GUI thread takes for its own text.
#include "base/OrvelImage.h"
#include "base/Point.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"
#include "engine/matrix/patterns/PatternTextStatic.h"
#include "media/FontManager.h"
#include "media/TextRender.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>

namespace {

const CColour8 c_pattern_text_black(0, 0, 0, 255);
// Left and top: the anchor is the text's top-left corner.
constexpr TAlignment c_pattern_text_near = 0;
constexpr TAlignment c_pattern_text_centre = 2;

const std::string& PatternTextString(const CPattern& pattern, const char* label) {
    static const std::string c_none;
    const CPatternParameter* parameter = pattern.GetItem(std::string(label));
    return parameter != nullptr ? parameter->GetValueRef().GetString() : c_none;
}

// The font manager hands out a handle for its whole life, so the last one
// found for a name and size stays good; a name without a font is not
// searched again either until name or size change. Without an installed
// manager there is no font.
TTF_Font* PatternTextFont(const CPattern& pattern, CPatternData& data) {
    const double amount = CPatternDrawing::Control(data.amount);
    const auto size = static_cast<unsigned>(amount * 50.0 + 0.05);
    const std::string& name = PatternTextString(pattern, "Font");
    if (!data.textFontKnown || data.textFontSize != size || data.textFontName != name) {
        // The font library would open a font at size 0.
        CFontManager* fonts = CFontManager::Installed();
        data.textFontLookup = size > 0 && fonts != nullptr ? fonts->GetFont(name, size, 0) : nullptr;
        data.textFontKnown = true;
        data.textFontSize = size;
        data.textFontName = name;
    }
    return static_cast<TTF_Font*>(data.textFontLookup);
}

unsigned PatternTextWidth(const std::string& text, TTF_Font* font) {
    unsigned width = 0;
    unsigned height = 0;
    CTextRender::Measure(text, font, width, height);
    return width;
}

// The whole text when it fits the image limit, else the longest run of
// whole UTF-8 characters from its start that does. No more characters than
// the limit has pixels are measured: a glyph is at least a pixel wide, and a
// text of 100,000 characters would otherwise be measured whole many times.
std::string PatternTextFitting(const std::string& text, TTF_Font* font) {
    const auto limit = static_cast<unsigned>(c_image_max_size);
    std::size_t end = 0;
    for (unsigned characters = 0; end < text.size(); ++end) {
        const bool lead = (static_cast<unsigned char>(text[end]) & 0xC0u) != 0x80u;
        if (lead && characters++ == limit) {
            break;
        }
    }
    std::string head = text.substr(0, end);
    if (PatternTextWidth(head, font) <= limit) {
        return head;
    }
    std::size_t good = 0;
    std::size_t bad = end;
    while (bad - good > 1) {
        std::size_t middle = good + (bad - good) / 2;
        while (middle > good && (static_cast<unsigned char>(text[middle]) & 0xC0u) == 0x80u) {
            --middle;
        }
        if (middle == good) {
            break;
        }
        if (PatternTextWidth(head.substr(0, middle), font) <= limit) {
            good = middle;
        } else {
            bad = middle;
        }
    }
    head.resize(good);
    return head;
}

void PatternTextHorizontal(COrvelImage& image, const std::string& text, const CColour8& colour, TTF_Font* font) {
    const std::string fitting = PatternTextFitting(text, font);
    unsigned width = 0;
    unsigned height = 0;
    CTextRender::Measure(fitting, font, width, height);
    const auto limit = static_cast<unsigned>(c_image_max_size);
    image.Resize(static_cast<unsigned short>(std::min(width, limit)),
                 static_cast<unsigned short>(std::min(height, limit)), true);
    image.Fill(c_pattern_text_black, false);
    CTextRender::Draw(image, fitting, colour, font, CPoint(0, 0), c_pattern_text_near, c_pattern_text_near);
}

// One byte per row, each centred on the widest; rows past the image limit
// are left out.
void PatternTextVertical(COrvelImage& image, COrvelImage& glyph, const std::string& text, const CColour8& colour,
                         TTF_Font* font) {
    unsigned width = 0;
    unsigned height = 0;
    std::size_t count = 0;
    for (; count < text.size(); ++count) {
        unsigned letterWidth = 0;
        unsigned letterHeight = 0;
        CTextRender::Measure(std::string(1, text[count]), font, letterWidth, letterHeight);
        if (height + letterHeight > static_cast<unsigned>(c_image_max_size)) {
            break;
        }
        width = std::max(width, letterWidth);
        height += letterHeight;
    }
    width = std::min(width, static_cast<unsigned>(c_image_max_size));
    image.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), true);
    image.Fill(c_pattern_text_black, false);
    int top = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string one(1, text[i]);
        unsigned letterWidth = 0;
        unsigned letterHeight = 0;
        CTextRender::Measure(one, font, letterWidth, letterHeight);
        glyph.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(letterHeight), true);
        glyph.Fill(CColour8(0u), false);
        CTextRender::Draw(glyph, one, colour, font,
                          CPoint(static_cast<int>(width / 2), static_cast<int>(letterHeight / 2)),
                          c_pattern_text_centre, c_pattern_text_centre);
        image.DrawHtp(CPoint(0, top), glyph);
        top += static_cast<int>(letterHeight);
    }
}

} // namespace

void CPatternTextStatic::GenerateImage(CPatternData& data, COrvelImage& image) const {
    std::lock_guard<std::recursive_mutex> text(CFontManager::GetTextLock());
    TTF_Font* font = PatternTextFont(*this, data);
    const CColour8 colour = data.colour.Dim(data.intensity);
    const std::string& words = PatternTextString(*this, "Text");
    image.Resize(0, 0, true);
    if (font != nullptr) {
        if (CPatternDrawing::Flag(*this, "Vertical")) {
            PatternTextVertical(image, data.textGlyph, words, colour, font);
        } else {
            PatternTextHorizontal(image, words, colour, font);
        }
    }
    image.Normalize();
}

const COrvelImage& CPatternTextStatic::TextPicture(CPatternData& data) const {
    std::lock_guard<std::recursive_mutex> text(CFontManager::GetTextLock());
    TTF_Font* font = PatternTextFont(*this, data);
    const CColour8 colour = data.colour.Dim(data.intensity);
    const std::string& words = PatternTextString(*this, "Text");
    const bool vertical = CPatternDrawing::Flag(*this, "Vertical");
    if (!data.textValid || data.textFont != font || data.textColour != colour || data.textVertical != vertical ||
        data.textText != words) {
        GenerateImage(data, data.textPicture);
        data.textValid = true;
        data.textFont = font;
        data.textColour = colour;
        data.textVertical = vertical;
        data.textText = words;
    }
    return data.textPicture;
}
