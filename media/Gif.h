#pragma once

#include "base/Colour8.h"
#include "base/OwningList.h"
#include "media/GifImage.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

class CColourManager;

// The 32 private bytes a file carries in its own application extension; the
// program only carries them between file and memory. Bytes 20 to 23 hold a
// colour, red first, opaque black by default.
struct TGifOrvelaDMXData150 {
    std::array<unsigned char, 32> bytes = {0, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0};

    bool operator==(const TGifOrvelaDMXData150&) const = default;
};

// One GIF file in memory: the logical screen of at most 150 by 150 pixels,
// the global colour table, the loop flag, the private data block and the
// ordered frames. The program reads and writes the format itself.
class CGif {
public:
    static constexpr unsigned c_max_size = 150;
    // Rasters a file may ask for; a flat frame compresses to a few hundred
    // bytes, so a small file could otherwise ask for gigabytes.
    static constexpr unsigned c_max_frames = 1000;

    // The size is stored as given; the global table has 8 black entries.
    // The colour library is only kept.
    CGif(CColourManager* colours, int width, int height);
    ~CGif();
    CGif(const CGif&) = delete;
    CGif& operator=(const CGif& other);

    // Replaces the content with the file's. A missing file, a wrong header or
    // a screen above 150 pixels leaves no frame; a frame that fails stays
    // with what was read, and reading stops there.
    void Load(const std::filesystem::path& file);
    // Writes the whole file; false when it could not be written.
    bool Save(const std::filesystem::path& file);

    unsigned GetWidth() const { return m_width; }
    unsigned GetHeight() const { return m_height; }
    // Above c_max_size becomes c_max_size.
    void SetWidth(unsigned width);
    void SetHeight(unsigned height);
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    CColourManager* GetColourManager() const { return m_colours; }

    unsigned GetCount() const { return m_frames.GetCount(); }
    // Null when out of range.
    CGifImage* GetItem(unsigned i) const { return m_frames.GetItem(i); }
    CGifImage* operator[](int i) const { return i < 0 ? nullptr : GetItem(static_cast<unsigned>(i)); }
    int IndexOf(const CGifImage* frame) const { return m_frames.IndexOf(frame); }
    // Seconds, all frames.
    float GetDuration() const;
    // A new frame, a copy of frame source when that is a valid index, put
    // before frame position (the front below 1) or appended when position is
    // not below the count.
    CGifImage* Insert(int position, int source);
    // Deletes the frame when it is one of this file's.
    void Remove(CGifImage* frame);
    // Deletes every frame, last first.
    void Clear() { m_frames.ClearReverse(); }

    // Whether a global table exists; true creates one of black entries when
    // there is none, false frees it.
    bool GetPalette() const { return !m_global.empty(); }
    void SetPalette(bool palette);
    unsigned GetGlobalBitsPerPixel() const { return m_global_bits; }
    // 1 to 8; a change re-creates an existing table black.
    void SetGlobalBitsPerPixel(unsigned bits);
    // Opaque black beyond the table or without one.
    CColour8 GetPaletteColour(unsigned i) const;
    // Red, green and blue; nothing beyond the table or without one.
    void SetPaletteColour(unsigned i, const CColour8& colour);
    CColour8 GetSystemPalette(unsigned, unsigned) const { return CGifImage::c_black; }
    const std::vector<unsigned char>& GetGlobalTable() const { return m_global; }

    bool GetApplicationDataFound() const { return m_application_data_found; }
    const TGifOrvelaDMXData150& GetApplicationData() const { return m_application_data; }
    void SetApplicationData(const TGifOrvelaDMXData150& data) { m_application_data = data; }

private:
    bool ReadHeader(CGifStream& file);
    bool ReadDescriptor(CGifStream& file, bool& hasTable);
    bool ReadColourMap(CGifStream& file);
    // The block loop after the screen; false when it ended on a failure.
    bool Parse(CGifStream& file);
    bool ParseExtension(CGifStream& file, std::unique_ptr<TGifControlExtension>& pending);
    bool ParseApplicationExtension(CGifStream& file);

    void WriteHeader(std::vector<unsigned char>& out) const;
    void WriteDescriptor(std::vector<unsigned char>& out) const;
    void WriteColourMap(std::vector<unsigned char>& out) const;
    void WriteApplicationExtension(std::vector<unsigned char>& out) const;
    void WriteApplicationExtensionLoop(std::vector<unsigned char>& out) const;
    void WriteCommentExtension(std::vector<unsigned char>& out) const;

    CColourManager* m_colours;
    // Red, green, blue per entry; empty when there is none.
    std::vector<unsigned char> m_global;
    TGifOrvelaDMXData150 m_application_data;
    COwningList<CGifImage> m_frames;
    unsigned m_width;
    unsigned m_height;
    unsigned m_global_bits = 3;
    bool m_application_data_found = false;
    bool m_loop = true;
};
