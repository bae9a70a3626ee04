// The image's ways to and from files: picture files, read by the program's
// own GIF reader or by SDL2_image, and the LZW byte stream.

#include "base/OrvelImage.h"
#include "media/Gif.h"
#include "media/GifImage.h"
#include "media/Lzw.h"
#include "media/SurfaceAdapter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <system_error>

namespace {

constexpr unsigned char c_orvel_stream_lead = 1;
constexpr unsigned char c_orvel_stream_code_width = 16;
constexpr std::size_t c_orvel_stream_header = 4;

// The text after the last dot of the file name; a name without a dot is its
// own extension, one whose only dot comes first has none.
std::string OrvelFileExtension(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return name;
    }
    return dot == 0 ? std::string() : name.substr(dot + 1);
}

bool OrvelIsGifName(const std::filesystem::path& file) {
    std::string extension = OrvelFileExtension(file);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "gif";
}

void OrvelPrintLoadError(const std::filesystem::path& file, const char* reason) {
    std::printf("IMG_Load error for %s: %s\n", file.string().c_str(), reason);
    std::fflush(stdout);
}

} // namespace

bool COrvelImage::Load(const std::filesystem::path& file) {
    if (OrvelIsGifName(file)) {
        CGif gif(nullptr, 10, 10);
        gif.Load(file);
        const CGifImage* first = gif.GetItem(0);
        if (first == nullptr) {
            return false;
        }
        COrvelImage working;
        first->GetBitmap(working, false, CColour8(0, 0, 0, 255));
        return TakeOver(working, working.GetWidth(), working.GetHeight());
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr) {
        OrvelPrintLoadError(file, SDL_GetError());
        return false;
    }
    // A cut picture would be silently wrong: larger ones are refused.
    bool done = false;
    if (surface->w > c_image_max_size || surface->h > c_image_max_size) {
        OrvelPrintLoadError(file, "image too large");
    } else {
        COrvelImage working;
        CSurfaceAdapter::SurfaceToImage(surface, working);
        done = TakeOver(working, static_cast<unsigned>(surface->w), static_cast<unsigned>(surface->h));
    }
    SDL_FreeSurface(surface);
    return done;
}

bool COrvelImage::Save(const std::filesystem::path&) const {
    return false;
}

void COrvelImage::Save(std::vector<unsigned char>& stream) const {
    AddToStream(stream, c_orvel_stream_lead);
    AddToStream(stream, static_cast<unsigned char>(m_width & 0xFF));
    AddToStream(stream, static_cast<unsigned char>(m_height & 0xFF));
    AddToStream(stream, c_orvel_stream_code_width);
    std::queue<unsigned char> rgb;
    for (unsigned i = 0; i < GetSize(); ++i) {
        const CColour8 colour = GetPixel(i);
        rgb.push(colour.GetRed());
        rgb.push(colour.GetGreen());
        rgb.push(colour.GetBlue());
    }
    std::deque<unsigned char> codes;
    CLzw coder;
    coder.Encode(rgb, codes, c_orvel_stream_code_width);
    stream.insert(stream.end(), codes.begin(), codes.end());
}

bool COrvelImage::Load(const std::vector<unsigned char>& stream) {
    if (stream.size() < c_orvel_stream_header || stream.front() != c_orvel_stream_lead) {
        return false;
    }
    std::vector<unsigned char> header(stream.begin(), stream.begin() + c_orvel_stream_header);
    RemoveFromStream(header);
    const unsigned char width = RemoveFromStream(header);
    const unsigned char height = RemoveFromStream(header);
    const unsigned char codeWidth = RemoveFromStream(header);
    std::deque<unsigned char> codes(stream.begin() + c_orvel_stream_header, stream.end());
    std::queue<unsigned char> bytes;
    CLzw coder;
    // A hostile stream could code far more than the image holds.
    coder.Decode(codes, bytes, codeWidth, std::size_t{3} * width * height);
    Resize(width, height, false);
    const unsigned count = m_pixels == nullptr ? 0u : GetSize();
    for (unsigned i = 0; i < count; ++i) {
        SetPixel(i, RemoveRgbFromStream(bytes));
    }
    return true;
}
