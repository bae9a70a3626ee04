#pragma once

#include "base/BaseImage.h"

#include <cstdlib>
#include <filesystem>
#include <queue>
#include <string>
#include <vector>

// The image value of the program: an RGBA image that owns its pixels in one
// block from the C allocator, so that whole images copy and compare in one
// go. Copies are deep; each dimension is limited to c_image_max_size, larger
// requests are cut, never refused. When memory runs out an image becomes 0
// by 0 (or an operation leaves it as it was) and stays safe to use.
class COrvelImage : public CBaseImage {
public:
    static constexpr int c_image_max_size = 5120;
    // A block up to this size is kept for a smaller picture: a value in
    // reused storage wastes at most that much.
    static constexpr size_t c_kept_block_bytes = 8192;

    // Set by tests only: asked before every pixel allocation; true makes it
    // fail as if memory had run out.
    static bool (*i_fail_allocation)();

    COrvelImage() = default;
    // Every pixel the colour.
    COrvelImage(unsigned int width, unsigned int height, const CColour8& colour);
    // The rectangle's size; a negative side counts as 0.
    COrvelImage(const CRect& size, const CColour8& colour);
    COrvelImage(const COrvelImage& other);
    COrvelImage& operator=(const COrvelImage& other);
    // As the assignment, but a small block held (at most c_kept_block_bytes)
    // takes in any picture that fits instead of making way for a new one, so
    // that a value refilled with pictures of changing sizes (a queue slot
    // carrying packed attribute values, then a universe's levels) keeps one.
    void AssignInBlock(const COrvelImage& other);
    // The pixels change hands; the other image is left 0 by 0.
    COrvelImage(COrvelImage&& other) noexcept;
    COrvelImage& operator=(COrvelImage&& other) noexcept;
    // Inline: the values that own an image are destroyed by the hundred
    // thousand when a mirror's wave of requests is drained, most without
    // pixels.
    ~COrvelImage() override {
        if (m_pixels != nullptr) {
            std::free(m_pixels);
        }
    }

    bool operator==(const COrvelImage& other) const;
    bool operator!=(const COrvelImage& other) const { return !(*this == other); }

    // A new size; without `discard` the first pixels are kept in buffer order
    // (a new width shifts the rows) and the rest become opaque black, with it
    // all become transparent black. The same size keeps the pixels.
    virtual void Resize(unsigned short width, unsigned short height, bool discard);
    // A new size whose pixels are to be written over: in the small block
    // held when it has the room (GetRoom), its pixels as they were, so that
    // a picture refilled in sizes that come and go keeps its block; else as
    // Resize with discard.
    void ResizeInBlock(unsigned short width, unsigned short height);
    // Turns clockwise by a fraction of a full turn about the old centre into
    // a square; corners the turned picture leaves become transparent black.
    // A turn that is not a finite number leaves the image as it is.
    virtual void RotateFluent(double turn);
    // The same turn through the caller's working picture, which hands its
    // pixels over and takes the old ones: a working picture already of the
    // square's size spares the allocation.
    void RotateFluent(double turn, COrvelImage& working);
    // Resize through the caller's working picture in the same way: one that
    // has the new size already hands its pixels over and takes the old ones,
    // so that a picture going back and forth between two sizes (turned
    // square, then the layer's size again) allocates nothing. The pixels are
    // those Resize gives.
    void ResizeThrough(unsigned short width, unsigned short height, bool discard, COrvelImage& working);
    // 0 for a still image; moving content answers another kind.
    virtual int GetContentType() const { return 0; }

    void Resize(const CRect& size, bool discard);
    // A new width or height; the pixels are discarded.
    void SetWidth(unsigned int width);
    void SetHeight(unsigned int height);
    // A buffer for the current size, filled with the colour (opaque black
    // without one) or left uninitialised; a buffer held before is released.
    void Calloc(const CColour8& colour);
    void Calloc() { Calloc(CColour8()); }
    void Alloc();

    // Width times height.
    unsigned GetSize() const { return static_cast<unsigned>(m_width) * m_height; }
    // The most pixels that AssignInBlock and Load take in without a new
    // block: what a small block holds, else the size.
    unsigned GetRoom() const;
    CPoint GetCenter() const { return CPoint(m_width / 2, m_height / 2); }

    // The base operation over the buffer directly.
    void Fill(const CColour8& colour, bool keepAlpha);

    // Whole-image colour operations. A factor that is not a number counts as
    // 0, like in CColour8.

    // 0 or less: opaque black; below 1: colour scaled, alpha kept.
    void Dim(float f);
    // 0 or less: the all-zero colour; below 1: all four channels scaled.
    void DimFull(float f);
    // 0 or less: alpha 0 with the colour kept; below 1: alpha scaled.
    void DimAlpha(float f);
    void DimAlpha(float f, const CRect& area);
    // Alpha becomes trunc(f * 255) modulo 256, so f is meant to lie in 0..1.
    void FillAlpha(float f);
    void BinarizeAlpha(unsigned char threshold);
    // Only for 0 < amount <= 1.
    void Saturate(float amount);
    void Filter(const CColour8& filter);
    void Normalize();
    // Rows one pixel high, opaque black from row 0 on, transparent between.
    void CreateGraphZebra();

    // Two-colour images: opaque black becomes `second`, all else `first`.
    COrvelImage GetBitmapped(CColour8 first, CColour8 second) const;
    // In the area, `first` becomes `second` and everything else `first`.
    void InvertRect(const CColour8& first, const CColour8& second, const CRect& area);
    void Invert(const CColour8& first, const CColour8& second);

    // Masks and overlays, clipped to this image; the point is where the
    // other image's top-left pixel lands.

    // Per-channel minimum with the mask; opaque black beyond the mask.
    void ApplyMask(const COrvelImage& mask);
    // The covered pixels take the mask's grey level as their alpha.
    void AlphaMap(int x, int y, const COrvelImage& mask);
    // Highest alpha takes precedence; a tie goes to the source.
    void DrawHtp(const CPoint& p, const COrvelImage& other);
    // Highest grey level takes precedence; a tie goes to the source.
    void DrawHtpGrayscale(const CPoint& p, const COrvelImage& other);
    // Per-channel maximum, alpha included.
    void DrawAdditive(const CPoint& p, const COrvelImage& other);
    using CBaseImage::BlendText;
    // Another image, unlike rendered text, composites like Blend.
    void BlendText(const CPoint& p, const COrvelImage& text);
    // A larger image is cropped on all sides.
    void DrawCentered(const COrvelImage& other);
    // An empty tile draws nothing.
    void Tile(const COrvelImage& tile);
    // f <= 0 copies a, f >= 1 copies b (size included); between, this image
    // keeps its size and mixes both, all-zero where one of them ends.
    void Interpolate(const COrvelImage& a, const COrvelImage& b, float f);

    // Geometry.

    // Mirrors top to bottom; columns stay.
    void FlipHorizontal();
    // Clockwise by whole degrees; other than quarter turns into a square
    // whose uncovered part is opaque black.
    void Rotate(unsigned int degrees);
    // The same turn into another image, whose pixel block is reused when it
    // has the turned size already; this image stays as it is. Out of memory
    // leaves the target empty.
    void RotateInto(unsigned int degrees, COrvelImage& target) const;
    // Cuts one side so that height / width becomes the proportion; the
    // pixels are discarded.
    void ShrinkToProportion(float proportion);

    // Drawing.

    void DrawCircle(int cx, int cy, int radius, const CColour8& colour);
    // The points of one step (x, y) of a circle, mirrored into the octants.
    void DrawCircleSymm(int cx, int cy, int x, int y, const CColour8& colour);
    // The 4-connected region of the start pixel's colour.
    void FloodFill(int x, int y, const CColour8& colour);
    // The opaque 3 x 3 average around a source pixel, the centre counted
    // twice, neighbours outside the source left out.
    CColour8 CalculateRectAvarage(const COrvelImage& source, unsigned int x, unsigned int y) const;
    // The smoothed source at p.
    void DrawSmooth(const CPoint& p, const COrvelImage& source);

    // Base64 text of the pixel buffer, red, green, blue, alpha per pixel;
    // empty without pixels.
    std::string EncodeBase64() const;
    // Into the buffer from the first pixel, the size unchanged; bytes past
    // the decoded ones stay. The bytes written, or -1 when the text holds
    // more than fits (the fitting groups are written first).
    int DecodeBase64(const std::string& text);

    // Raw bytes. A block of exactly the buffer's size is copied over the
    // pixels; any other makes the image one row of length / 4 pixels (0 by 0
    // for fewer than 4 bytes) holding the block's first bytes, in the pixel
    // block held when it has the room (GetRoom).
    void Load(const unsigned char* data, unsigned int length);
    // The buffer's first bytes, at most length; the rest of data stays.
    void Save(unsigned char* data, unsigned int length) const;

    // The compact byte stream's bytes (media/OrvelImageFiles.h writes and
    // reads the stream).
    void AddToStream(std::vector<unsigned char>& stream, unsigned char byte) const;
    // The first byte, removed; 0 for an empty stream.
    unsigned char RemoveFromStream(std::vector<unsigned char>& stream) const;
    // Up to three bytes from the front as red, green and blue, a missing one
    // 0; opaque.
    CColour8 RemoveRgbFromStream(std::queue<unsigned char>& bytes) const;

    // The old text form: width, height, then one hexadecimal pixel word per
    // pixel (red in the low byte), single blanks between. Sizes are limited
    // to the size limit; a pixel token counts up to 29 characters and reads
    // as 0 without hexadecimal digits; once the tokens run out the remaining
    // pixels repeat the last one. Alpha is opaque.
    void LoadOld(const std::string& text);

private:
    static uint16_t Limit(unsigned int size) {
        return static_cast<uint16_t>(size > c_image_max_size ? c_image_max_size : size);
    }
    static uint16_t Limit(int size) { return size < 0 ? 0 : Limit(static_cast<unsigned>(size)); }
    // The one call of the C allocator: null for an empty size, when memory
    // runs out or when a test says so.
    static CColour8* Allocate(uint16_t width, uint16_t height, bool zeroed);
    // Width by height in the block held, its pixels as they were; false,
    // changing nothing, when it has not the room.
    bool ReshapeInBlock(uint16_t width, uint16_t height);
};

// The size limit for code that reads it without the class.
inline constexpr int c_image_max_size = COrvelImage::c_image_max_size;
