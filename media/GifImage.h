#pragma once

#include "base/Colour8.h"

#include <cstdint>
#include <vector>

class CGif;
class CGifStream;
class COrvelImage;

// A graphic control extension as read, pending for the next frame.
struct TGifControlExtension {
    uint8_t block_size = 4;
    uint8_t packed = 0;
    // Hundredths of a second.
    uint16_t delay = 0;
    uint8_t transparent_index = 0;
};

// One frame of a GIF file: descriptor, optional local colour table, the
// control extension's values and a raster of colour indices, with the LZW
// coder that turns the raster into the file's image data and back. Colours
// come from the local table when the frame has one, else from the owner's
// global table; an index outside the table in use reads as opaque black.
class CGifImage {
public:
    static constexpr unsigned c_max_size = 150;
    // What a size or offset above c_max_size becomes.
    static constexpr unsigned c_limited_size = 149;
    // What an index outside the table reads as.
    static constexpr CColour8 c_black = CColour8(0xFF000000u);

    // The owner's screen size, limited as SetWidth limits it.
    explicit CGifImage(CGif* owner);
    CGifImage(const CGifImage&) = delete;
    // Copies by colour: the source's pixels are re-quantised into this
    // frame's table; disposal and local table stay as they were.
    CGifImage& operator=(const CGifImage& other);

    unsigned GetWidth() const { return m_width; }
    unsigned GetHeight() const { return m_height; }
    unsigned GetOffsetX() const { return m_offset_x; }
    unsigned GetOffsetY() const { return m_offset_y; }
    // Seconds.
    float GetDuration() const { return m_duration; }
    unsigned GetDisposalMethod() const { return m_disposal; }
    bool GetInterlaced() const { return m_interlaced; }
    bool GetTransparent() const { return m_transparent; }
    unsigned GetTransparentIndex() const { return m_transparent_index; }
    bool GetLocalPalette() const { return !m_local.empty(); }

    // 0 becomes 1, above c_max_size becomes c_limited_size; a change clears
    // the raster.
    void SetWidth(unsigned width);
    void SetHeight(unsigned height);
    // Above c_max_size becomes c_limited_size.
    void SetOffsetX(unsigned x);
    void SetOffsetY(unsigned y);
    void SetDuration(float seconds) { m_duration = seconds; }
    void SetDisposalMethod(unsigned method) { m_disposal = method; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    void SetInterlaced(bool interlaced) { m_interlaced = interlaced; }
    // Limited to the last entry of the table in use.
    void SetTransparentIndex(unsigned index);
    // Local bits, 1 to 8; other values are ignored. A local table takes the
    // new size, keeping the entries that still fit.
    void SetBitsPerPixel(unsigned bits);
    // The bits of the table in use.
    unsigned GetBitsPerPixel() const;
    // A frame gets a local table only from a file.
    void SetLocalPalette(bool) {}

    // Reads beyond the raster give 0; writes beyond it do nothing.
    unsigned char GetRaster(unsigned i) const { return i < m_raster.size() ? m_raster[i] : 0; }
    void SetRaster(unsigned i, unsigned char index);
    // Copies width × height bytes; false for no source.
    bool LoadRaster(const unsigned char* bytes);

    // Opaque black outside the frame.
    CColour8 GetPixel(unsigned x, unsigned y) const;
    // Stores the nearest colour's index; nothing outside the frame.
    void SetPixel(unsigned x, unsigned y, const CColour8& colour);
    // The lowest of equally near indices, by red, green and blue.
    unsigned GetNearestColour(const CColour8& colour) const;
    CColour8 GetColour(unsigned index) const;
    CColour8 GetTransparentColour() const { return GetColour(m_transparent_index); }

    // Renders the frame, without its offsets, into the image resized to the
    // frame. With useTransparency a transparent frame's pixels of the
    // transparent colour become the background. Nothing without an owner.
    void GetBitmap(COrvelImage& image, bool useTransparency, CColour8 background) const;
    // Quantises the image into the raster, first taking its size unless
    // keepSize. Nothing without an owner.
    void SetBitmap(const COrvelImage& image, bool keepSize);

    // Position in the owner; -1 without one.
    int GetIndex() const;

    // Reads one frame, the file positioned after its 0x2C byte; false on a
    // failure, the frame keeping what was read.
    bool Load(CGifStream& file, const TGifControlExtension* control);
    // Appends the frame: control extension, descriptor, local table, image
    // data. Frames are always written row by row, so the interlaced flag is
    // cleared.
    void Save(std::vector<unsigned char>& out);

private:
    const std::vector<unsigned char>& Table() const;

    bool ParseImageDescriptor(CGifStream& file);
    void ParseControlExtension(const TGifControlExtension& control);
    bool ParseColourMap(CGifStream& file);
    bool ParseCodeSize(CGifStream& file, unsigned& codeSize);
    // Every data sub-block up to the terminator; false when the file ends
    // first, with what was collected in data.
    bool ParseCompressed(CGifStream& file, std::vector<unsigned char>& data);

    void WriteControlExtension(std::vector<unsigned char>& out) const;
    void WriteImageDescriptor(std::vector<unsigned char>& out) const;
    void WriteLocalColorTable(std::vector<unsigned char>& out) const;
    void WriteImageData(std::vector<unsigned char>& out) const;

    // The raster as a code stream, packed least significant bit first.
    std::vector<unsigned char> Encode(unsigned codeSize) const;
    // Fills indices (width × height bytes) from the code stream; what would
    // go beyond is dropped, what the stream leaves out stays 0.
    void Decode(const std::vector<unsigned char>& data, unsigned codeSize, std::vector<unsigned char>& indices) const;
    // Puts the rows of an interlaced frame into row order.
    void DeInterlace(std::vector<unsigned char>& indices) const;

    CGif* m_owner;
    std::vector<unsigned char> m_raster;
    // Red, green, blue per entry; empty when the frame has none.
    std::vector<unsigned char> m_local;
    float m_duration = 1.0f;
    unsigned m_width = 0;
    unsigned m_height = 0;
    unsigned m_offset_x = 0;
    unsigned m_offset_y = 0;
    unsigned m_transparent_index = 0;
    unsigned m_local_bits = 4;
    unsigned m_disposal = 2;
    bool m_transparent = false;
    bool m_interlaced = false;
};
