// The image as text and bytes: Base64 of the pixel buffer, raw byte blocks,
// the helpers of the compact byte stream and the old text form.

#include "base/Base64.h"
#include "base/OrvelImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Characters of a pixel token that count; the rest of a longer one is cut.
constexpr std::size_t c_orvel_old_token_max = 29;

// The token at `at` up to the next blank, cut to `max` characters; `at`
// moves past that blank, or stays where it is when no blank is left, so that
// the last token keeps being read.
std::string OrvelOldNextToken(std::string_view text, std::size_t& at, std::size_t max) {
    const std::size_t blank = text.find(' ', at);
    const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
    std::string token(text.substr(at, std::min(end - at, max)));
    if (blank != std::string_view::npos) {
        at = blank + 1;
    }
    return token;
}

// A size: a decimal, octal or "0x" number, limited to 0 .. limit.
uint16_t OrvelOldSize(const std::string& token) {
    const long long value = std::strtoll(token.c_str(), nullptr, 0);
    if (value < 0) {
        return 0;
    }
    return static_cast<uint16_t>(value > COrvelImage::c_image_max_size ? COrvelImage::c_image_max_size : value);
}

// A pixel word from its hexadecimal digits; 0 without any.
CColour8 OrvelOldPixel(const std::string& token) {
    const unsigned long long value = std::strtoull(token.c_str(), nullptr, 16);
    CColour8 colour(static_cast<unsigned int>(value & 0xFFFFFFFFull));
    colour.SetAlpha(255);
    return colour;
}

} // namespace

std::string COrvelImage::EncodeBase64() const {
    if (m_pixels == nullptr) {
        return std::string();
    }
    return CBase64::Encode(reinterpret_cast<const unsigned char*>(m_pixels),
                           static_cast<unsigned int>(sizeof(CColour8) * GetSize()));
}

int COrvelImage::DecodeBase64(const std::string& text) {
    const unsigned int size = m_pixels == nullptr ? 0u : static_cast<unsigned int>(sizeof(CColour8) * GetSize());
    return CBase64::Decode(text, reinterpret_cast<unsigned char*>(m_pixels), size);
}

void COrvelImage::Load(const unsigned char* data, unsigned int length) {
    if (m_pixels != nullptr && length == sizeof(CColour8) * GetSize()) {
        std::memcpy(static_cast<void*>(m_pixels), data, length);
        return;
    }
    if (ReshapeInBlock(Limit(static_cast<unsigned>(length / sizeof(CColour8))), 1)) {
        std::memcpy(static_cast<void*>(m_pixels), data, sizeof(CColour8) * GetSize());
        return;
    }
    std::free(m_pixels);
    m_pixels = nullptr;
    // A block beyond the size limit keeps only the bytes that fit.
    m_width = Limit(static_cast<unsigned>(length / sizeof(CColour8)));
    m_height = m_width == 0 ? 0 : 1;
    Alloc();
    if (m_pixels != nullptr) {
        std::memcpy(static_cast<void*>(m_pixels), data, sizeof(CColour8) * GetSize());
    }
}

void COrvelImage::Save(unsigned char* data, unsigned int length) const {
    const std::size_t bytes = sizeof(CColour8) * GetSize();
    if (m_pixels != nullptr) {
        std::memcpy(data, m_pixels, length < bytes ? length : bytes);
    }
}

void COrvelImage::AddToStream(std::vector<unsigned char>& stream, unsigned char byte) const {
    stream.push_back(byte);
}

unsigned char COrvelImage::RemoveFromStream(std::vector<unsigned char>& stream) const {
    if (stream.empty()) {
        return 0;
    }
    const unsigned char byte = stream.front();
    stream.erase(stream.begin());
    return byte;
}

CColour8 COrvelImage::RemoveRgbFromStream(std::queue<unsigned char>& bytes) const {
    unsigned char rgb[3] = {0, 0, 0};
    for (unsigned char& byte : rgb) {
        if (!bytes.empty()) {
            byte = bytes.front();
            bytes.pop();
        }
    }
    return CColour8(rgb[0], rgb[1], rgb[2]);
}

void COrvelImage::LoadOld(const std::string& text) {
    std::size_t at = 0;
    const uint16_t width = OrvelOldSize(OrvelOldNextToken(text, at, text.size()));
    const uint16_t height = OrvelOldSize(OrvelOldNextToken(text, at, text.size()));
    Resize(width, height, false);
    const unsigned count = GetSize();
    if (m_pixels == nullptr) {
        return;
    }
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t before = at;
        const CColour8 colour = OrvelOldPixel(OrvelOldNextToken(text, at, c_orvel_old_token_max));
        SetPixel(i, colour);
        if (at == before) {
            // No blank left: every remaining pixel repeats this token, up to
            // 26 million of them. Copies of the filled part, doubling each
            // time, take some 25 block copies instead of a call each.
            std::size_t filled = i + 1;
            while (filled < count) {
                const std::size_t step = std::min<std::size_t>(filled - i, count - filled);
                std::memcpy(static_cast<void*>(m_pixels + filled), m_pixels + i, sizeof(CColour8) * step);
                filled += step;
            }
            return;
        }
    }
}
