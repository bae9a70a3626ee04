/*
 * Moves pictures between files, a compact LZW byte stream and COrvelImage. File loading picks a
 * reader by extension and fills a separate working image, which replaces the caller's image only
 * once its pixels exist. The two stream functions mirror each other: a short header, then one run
 * of codes for the colour bytes of the pixels in index order. A change to the layout on one side
 * has to be made on the other.
 */
#include "media/OrvelImageFiles.h"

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
// Load decodes with the width stored in the stream, so changing this value affects new streams
// only.
constexpr unsigned char c_orvel_stream_code_width = 16;
// Counts the lead, width, height and code width bytes; it must match what Save appends before the
// codes.
constexpr std::size_t c_orvel_stream_header = 4;

// The text after the last dot of the file name; a name without a dot is its
// own extension, one whose only dot comes first has none.
std::string OrvelFileExtension(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return name;
    }
    // "a.b.gif" gives "gif", while ".gif" gives an empty string and so is not taken for a GIF.
    return dot == 0 ? std::string() : name.substr(dot + 1);
}

bool OrvelIsGifName(const std::filesystem::path& file) {
    std::string extension = OrvelFileExtension(file);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "gif";
}

// The image becomes the working image, which was made width by height;
// false when it got no memory, and the image then stays as it was.
bool OrvelTakeOver(COrvelImage& image, const COrvelImage& working, unsigned width, unsigned height) {
    // Null data counts as failure only when both sides are nonzero; an empty picture has no pixels
    // to hold and is taken over.
    if (working.GetData() == nullptr && width != 0 && height != 0) {
        return false;
    }
    image = working;
    return true;
}

void OrvelPrintLoadError(const std::filesystem::path& file, const char* reason) {
    std::printf("IMG_Load error for %s: %s\n", file.string().c_str(), reason);
    std::fflush(stdout);
}

} // namespace

bool COrvelImageFiles::Load(COrvelImage& image, const std::filesystem::path& file) {
    if (OrvelIsGifName(file)) {
        // Must outlive the use of first, which comes from it and is not freed here.
        CGif gif(nullptr, 10, 10);
        gif.Load(file);
        const CGifImage* first = gif.GetItem(0);
        if (first == nullptr) {
            return false;
        }
        COrvelImage working;
        first->GetBitmap(working, false, CColour8(0, 0, 0, 255));
        return OrvelTakeOver(image, working, working.GetWidth(), working.GetHeight());
    }
    std::error_code error;
    // With the error_code overload a failed query gives false instead of throwing.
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
    // A side of exactly c_image_max_size still passes. Both branches run on to the single
    // SDL_FreeSurface below.
    if (surface->w > c_image_max_size || surface->h > c_image_max_size) {
        OrvelPrintLoadError(file, "image too large");
    } else {
        COrvelImage working;
        CSurfaceAdapter::SurfaceToImage(surface, working);
        // Passes the surface's own size, so a working image left without pixels is measured
        // against what it should have held.
        done = OrvelTakeOver(image, working, static_cast<unsigned>(surface->w), static_cast<unsigned>(surface->h));
    }
    SDL_FreeSurface(surface);
    return done;
}

bool COrvelImageFiles::Save(const COrvelImage& /*image*/, const std::filesystem::path& /*file*/) {
    return false;
}

void COrvelImageFiles::Save(const COrvelImage& image, std::vector<unsigned char>& stream) {
    image.AddToStream(stream, c_orvel_stream_lead);
    image.AddToStream(stream, static_cast<unsigned char>(image.GetWidth() & 0xFF));
    image.AddToStream(stream, static_cast<unsigned char>(image.GetHeight() & 0xFF));
    image.AddToStream(stream, c_orvel_stream_code_width);
    std::queue<unsigned char> rgb;
    for (unsigned i = 0; i < image.GetSize(); ++i) {
        const CColour8 colour = image.GetPixel(i);
        rgb.push(colour.GetRed());
        rgb.push(colour.GetGreen());
        rgb.push(colour.GetBlue());
    }
    std::deque<unsigned char> codes;
    CLzw coder;
    coder.Encode(rgb, codes, c_orvel_stream_code_width);
    stream.insert(stream.end(), codes.begin(), codes.end());
}

bool COrvelImageFiles::Load(COrvelImage& image, const std::vector<unsigned char>& stream) {
    // The size test comes first because front() on an empty vector is undefined.
    if (stream.size() < c_orvel_stream_header || stream.front() != c_orvel_stream_lead) {
        return false;
    }
    // RemoveFromStream takes bytes out of its vector, so it works on a copy of the header and the
    // caller's stream stays whole.
    std::vector<unsigned char> header(stream.begin(), stream.begin() + c_orvel_stream_header);
    image.RemoveFromStream(header);
    const unsigned char width = image.RemoveFromStream(header);
    const unsigned char height = image.RemoveFromStream(header);
    const unsigned char codeWidth = image.RemoveFromStream(header);
    std::deque<unsigned char> codes(stream.begin() + c_orvel_stream_header, stream.end());
    // Receives at most three bytes per pixel: 195075 for 255 by 255.
    std::queue<unsigned char> bytes;
    CLzw coder;
    // A hostile stream could code far more than the image holds.
    coder.Decode(codes, bytes, codeWidth, std::size_t{3} * width * height);
    image.Resize(width, height, false);
    // Without pixel memory the count is 0 and the loop writes nothing.
    const unsigned count = image.GetData() == nullptr ? 0u : image.GetSize();
    for (unsigned i = 0; i < count; ++i) {
        image.SetPixel(i, image.RemoveRgbFromStream(bytes));
    }
    return true;
}
