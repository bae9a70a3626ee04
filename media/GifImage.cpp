/*
 * Holds one GIF frame as a raster of table indices and converts it to and from colours and the
 * file's LZW codes. Load reads descriptor, table and codes; Decode turns the codes into indices
 * and DeInterlace puts the rows in order. Save writes the parts back, with Encode producing the
 * codes. Colours come from the frame's own table or, without one, from the owner's, so a change
 * there changes how the frame looks. The raster is kept at m_width * m_height bytes, on which the
 * pixel loops rely.
 */
#include "media/GifImage.h"

#include "base/OrvelImage.h"
#include "media/Gif.h"
#include "media/GifStream.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr unsigned char kGifInterlacedFlag = 0x40;
// 4096 is 2^12, the number of codes that the widest code can tell apart; the two constants belong
// together.
constexpr unsigned kGifMaxCodes = 4096;
constexpr unsigned kGifMaxCodeWidth = 12;
// A frame of at most 150 × 150 pixels never needs a longer string.
constexpr unsigned kGifMaxString = 255;
// Marks a root. It cannot be mistaken for a code, as codes stay below kGifMaxCodes.
constexpr uint16_t kGifNoPrefix = 0xFFFF;
// Above the largest distance of two colours (about 441.7), squared.
constexpr unsigned kGifFarthest = 500 * 500;

// A size of 0 becomes 1, so a raster has at least one pixel. Offsets go through GifLimitOffset
// instead, where 0 is valid.
unsigned GifLimitSize(unsigned n) {
    return n == 0 ? 1 : n > CGifImage::c_max_size ? CGifImage::c_limited_size : n;
}

unsigned GifLimitOffset(unsigned n) {
    return n > CGifImage::c_max_size ? CGifImage::c_limited_size : n;
}

// Packs codes least significant bit first.
class CGifCodeWriter {
public:
    CGifCodeWriter() { m_bytes.reserve(20000); }
    // The code must fit in width bits, or it would spill into the next one. Codes 4, 1 and 5 of 3
    // bits each make 4 | 1 << 3 | 5 << 6 = 0x14C: byte 0x4C goes out and one bit, 1, waits. Fewer
    // than 8 bits wait between calls, so 32 bits leave ample room for a 12-bit code.
    void Put(unsigned code, unsigned width) {
        m_bits |= code << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<unsigned char>(m_bits));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // A partly filled last byte counts as a whole one.
    std::vector<unsigned char> Finish() {
        if (m_count > 0) {
            m_bytes.push_back(static_cast<unsigned char>(m_bits));
        }
        // Gives the buffer away, so the writer is finished after this call.
        return std::move(m_bytes);
    }

private:
    std::vector<unsigned char> m_bytes;
    uint32_t m_bits = 0;
    unsigned m_count = 0;
};

// One decoder table entry: its string is the prefix's string and then last.
struct SGifEntry {
    uint16_t prefix = kGifNoPrefix;
    unsigned char last = 0;
    // Kept so that the decoder can extend a string by another's first byte without walking the
    // chain.
    unsigned char first = 0;
    // Tells how many links to follow; the walk ends by this count and not by the prefix mark.
    uint16_t length = 0;
};

} // namespace

CGifImage::CGifImage(CGif* owner) : m_owner(owner) {
    // Without an owner the frame is one pixel.
    m_width = GifLimitSize(owner != nullptr ? owner->GetWidth() : 1);
    m_height = GifLimitSize(owner != nullptr ? owner->GetHeight() : 1);
    m_raster.assign(static_cast<std::size_t>(m_width) * m_height, 0);
}

CGifImage& CGifImage::operator=(const CGifImage& other) {
    if (this == &other) {
        return *this;
    }
    if (other.m_owner != nullptr) {
        // The pixels travel as colours, because the same index may mean another colour in this
        // frame's table. SetBitmap then looks up the nearest entry for each. Transparency is off,
        // so transparent pixels travel in their table colour.
        COrvelImage temporary(other.m_width, other.m_height, CColour8(0u));
        other.GetBitmap(temporary, false, CColour8(0u));
        SetBitmap(temporary, false);
    }
    m_duration = other.m_duration;
    m_offset_x = other.m_offset_x;
    m_offset_y = other.m_offset_y;
    SetBitsPerPixel(other.GetBitsPerPixel());
    m_transparent_index = other.m_transparent_index;
    m_transparent = other.m_transparent;
    m_interlaced = other.m_interlaced;
    return *this;
}

void CGifImage::SetWidth(unsigned width) {
    width = GifLimitSize(width);
    // An equal width keeps the pixels. A changed one resets them to index 0, since the old bytes
    // would no longer line up with the rows.
    if (width != m_width) {
        m_width = width;
        m_raster.assign(static_cast<std::size_t>(m_width) * m_height, 0);
    }
}

void CGifImage::SetHeight(unsigned height) {
    height = GifLimitSize(height);
    if (height != m_height) {
        m_height = height;
        m_raster.assign(static_cast<std::size_t>(m_width) * m_height, 0);
    }
}

void CGifImage::SetOffsetX(unsigned x) {
    m_offset_x = GifLimitOffset(x);
}

void CGifImage::SetOffsetY(unsigned y) {
    m_offset_y = GifLimitOffset(y);
}

void CGifImage::SetTransparentIndex(unsigned index) {
    // With 3 bits the highest index is 7, so 200 becomes 7. The limit depends on the current
    // depth, which must therefore be set first.
    m_transparent_index = std::min(index, (1u << GetBitsPerPixel()) - 1);
}

void CGifImage::SetBitsPerPixel(unsigned bits) {
    if (bits < 1 || bits > 8) {
        return;
    }
    m_local_bits = bits;
    // The file stores the table's size as these bits: they must agree.
    if (!m_local.empty()) {
        // From 2 to 3 bits the table grows from 12 to 24 bytes, the new entries black; a smaller
        // depth cuts entries off the end.
        m_local.resize(std::size_t{3} << bits, 0);
    }
}

unsigned CGifImage::GetBitsPerPixel() const {
    // The frame's own depth counts only with its own table or without an owner; otherwise the
    // raster refers to the global table and its depth applies.
    return !m_local.empty() || m_owner == nullptr ? m_local_bits : m_owner->GetGlobalBitsPerPixel();
}

const std::vector<unsigned char>& CGifImage::Table() const {
    // An empty table that outlives the call, so that a reference can be returned without an owner
    // too.
    static const std::vector<unsigned char> none;
    if (!m_local.empty()) {
        return m_local;
    }
    return m_owner != nullptr ? m_owner->GetGlobalTable() : none;
}

void CGifImage::SetRaster(unsigned i, unsigned char index) {
    if (i < m_raster.size()) {
        m_raster[i] = index;
    }
}

bool CGifImage::LoadRaster(const unsigned char* bytes) {
    if (bytes == nullptr) {
        return false;
    }
    // The caller must supply m_width * m_height bytes, row by row.
    std::copy_n(bytes, m_raster.size(), m_raster.begin());
    return true;
}

CColour8 CGifImage::GetPixel(unsigned x, unsigned y) const {
    if (x >= m_width || y >= m_height) {
        return c_black;
    }
    return GetColour(m_raster[static_cast<std::size_t>(y) * m_width + x]);
}

void CGifImage::SetPixel(unsigned x, unsigned y, const CColour8& colour) {
    if (x < m_width && y < m_height) {
        m_raster[static_cast<std::size_t>(y) * m_width + x] = static_cast<unsigned char>(GetNearestColour(colour));
    }
}

CColour8 CGifImage::GetColour(unsigned index) const {
    const std::vector<unsigned char>& table = Table();
    // Raster values are not checked when they are stored, so an index beyond the depth or the
    // table gives black here.
    if (index >= (1u << GetBitsPerPixel()) || index >= table.size() / 3) {
        return c_black;
    }
    return CColour8(table[3 * index], table[3 * index + 1], table[3 * index + 2]);
}

unsigned CGifImage::GetNearestColour(const CColour8& colour) const {
    const std::vector<unsigned char>& table = Table();
    const unsigned count = std::min<unsigned>(1u << GetBitsPerPixel(), static_cast<unsigned>(table.size() / 3));
    // Squares order the same as the distances themselves.
    unsigned best = kGifFarthest;
    unsigned nearest = 0;
    // For (250, 10, 10), black is at 62500 + 100 + 100 = 62700 and pure red at 25 + 100 + 100 =
    // 225, so red wins. Of equal distances the lowest index is taken, and an empty table gives 0.
    for (unsigned i = 0; i < count; ++i) {
        const int dr = table[3 * i] - colour.GetRed();
        const int dg = table[3 * i + 1] - colour.GetGreen();
        const int db = table[3 * i + 2] - colour.GetBlue();
        const auto distance = static_cast<unsigned>(dr * dr + dg * dg + db * db);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void CGifImage::GetBitmap(COrvelImage& image, bool useTransparency, CColour8 background) const {
    if (m_owner == nullptr) {
        return;
    }
    image.Resize(static_cast<unsigned short>(m_width), static_cast<unsigned short>(m_height), true);
    const CColour8 transparent = GetTransparentColour();
    for (unsigned y = 0; y < m_height; ++y) {
        for (unsigned x = 0; x < m_width; ++x) {
            const CColour8 colour = GetPixel(x, y);
            // Compared by colour and not by index: a second entry with the transparent colour is
            // replaced by the background as well.
            image.SetPixel(x, y, useTransparency && m_transparent && colour == transparent ? background : colour);
        }
    }
}

void CGifImage::SetBitmap(const COrvelImage& image, bool keepSize) {
    if (m_owner == nullptr) {
        return;
    }
    // The setters limit the size, so of a larger image only the upper left part is taken. With
    // keepSize the frame's own size decides which pixels are read.
    if (!keepSize) {
        SetWidth(image.GetWidth());
        SetHeight(image.GetHeight());
    }
    for (unsigned y = 0; y < m_height; ++y) {
        for (unsigned x = 0; x < m_width; ++x) {
            SetPixel(x, y, image.GetPixel(x, y));
        }
    }
}

int CGifImage::GetIndex() const {
    return m_owner != nullptr ? m_owner->IndexOf(this) : -1;
}

bool CGifImage::Load(CGifStream& file, const TGifControlExtension* control) {
    // The descriptor comes first although the control extension precedes it in the file: it sets
    // the depth by which the transparent index is limited.
    if (!ParseImageDescriptor(file)) {
        return false;
    }
    if (control != nullptr) {
        ParseControlExtension(*control);
    }
    unsigned codeSize = 0;
    if (!ParseColourMap(file) || !ParseCodeSize(file, codeSize)) {
        return false;
    }
    std::vector<unsigned char> data;
    // A cut stream still gives the rows it holds.
    const bool whole = ParseCompressed(file, data);
    // Sized after the descriptor has set the frame's size. Pixels that the data does not reach
    // stay index 0.
    std::vector<unsigned char> indices(m_raster.size(), 0);
    Decode(data, codeSize, indices);
    if (m_interlaced) {
        DeInterlace(indices);
    }
    m_raster = std::move(indices);
    return whole;
}

bool CGifImage::ParseImageDescriptor(CGifStream& file) {
    unsigned left = 0;
    unsigned top = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned char packed = 0;
    // Everything is read before anything is stored, so a cut descriptor leaves the frame as it
    // was.
    if (!file.Word(left) || !file.Word(top) || !file.Word(width) || !file.Word(height) || !file.Byte(packed)) {
        return false;
    }
    SetOffsetX(left);
    SetOffsetY(top);
    SetWidth(width);
    SetHeight(height);
    // A packed byte of 0xC2 means an own table, interlaced rows and 2 + 1 = 3 bits, so a table of
    // 24 bytes. ParseColourMap fills it later and takes its size as the sign that there is one.
    m_local_bits = (packed & 7u) + 1;
    m_interlaced = (packed & kGifInterlacedFlag) != 0;
    if ((packed & CGifStream::c_table_flag) != 0) {
        m_local.assign(std::size_t{3} << m_local_bits, 0);
    }
    return true;
}

void CGifImage::ParseControlExtension(const TGifControlExtension& control) {
    // The delay is in hundredths of a second: 25 becomes 0.25.
    m_duration = static_cast<float>(control.delay) / 100.0f;
    m_transparent = (control.packed & 1u) != 0;
    SetTransparentIndex(control.transparent_index);
    // Bit 0 is the transparency flag and bits 2 to 4 the disposal: 0x09 means transparent with
    // disposal 2. The values 4 to 7, undefined in the format, are treated as 2.
    const unsigned disposal = (control.packed >> 2) & 7u;
    m_disposal = disposal > 3 ? 2 : disposal;
}

bool CGifImage::ParseColourMap(CGifStream& file) {
    return m_local.empty() || file.Bytes(m_local.data(), m_local.size());
}

bool CGifImage::ParseCodeSize(CGifStream& file, unsigned& codeSize) {
    unsigned char size = 0;
    // The upper limit keeps the 1 << size roots within the decoder's 4096 entries.
    if (!file.Byte(size) || size < 2 || size > kGifMaxCodeWidth) {
        return false;
    }
    codeSize = size;
    return true;
}

bool CGifImage::ParseCompressed(CGifStream& file, std::vector<unsigned char>& data) {
    std::vector<unsigned char> block;
    for (;;) {
        const bool whole = file.SubBlock(block);
        // Appended before the result is tested, so the bytes of a cut block still reach the
        // decoder.
        data.insert(data.end(), block.begin(), block.end());
        if (!whole) {
            return false;
        }
        if (block.empty()) {
            return true;
        }
    }
}

void CGifImage::Decode(const std::vector<unsigned char>& data, unsigned codeSize,
                       std::vector<unsigned char>& indices) const {
    // Roots take the codes below clear. For a code size of 2, clear is 4, end is 5, the first new
    // string gets 6, and codes start 3 bits wide.
    const unsigned clear = 1u << codeSize;
    const unsigned end = clear + 1;
    std::vector<SGifEntry> table(kGifMaxCodes);
    for (unsigned i = 0; i < clear; ++i) {
        const auto byte = static_cast<unsigned char>(i);
        table[i] = SGifEntry{kGifNoPrefix, byte, byte, 1};
    }
    unsigned next = clear + 2;
    unsigned width = codeSize + 1;
    // -1: the next code is the first after a clear.
    int previous = -1;
    std::size_t filled = 0;
    unsigned char scratch[kGifMaxString];
    const auto emit = [&](unsigned code) {
        const SGifEntry& entry = table[code];
        unsigned at = code;
        // The chain runs from the last byte to the first, so scratch is filled from the back.
        for (unsigned i = entry.length; i-- > 0;) {
            scratch[i] = table[at].last;
            at = table[at].prefix;
        }
        // A string longer than the space left is cut, so surplus data cannot write beyond the
        // raster.
        const std::size_t count = std::min<std::size_t>(entry.length, indices.size() - filled);
        std::copy_n(scratch, count, indices.begin() + static_cast<std::ptrdiff_t>(filled));
        filled += count;
    };
    // Refuses strings beyond kGifMaxString and codes beyond the table.
    const auto add = [&](unsigned prefix, unsigned char c) {
        // In a run of one colour each code is a byte longer than the one before. A string of 211
        // bytes thus needs 1 + 2 + ... + 211 = 22366 pixels, and one of 212 would need 22578, more
        // than the 22500 of a full frame.
        if (next >= kGifMaxCodes || table[prefix].length >= kGifMaxString) {
            return false;
        }
        table[next] = SGifEntry{static_cast<uint16_t>(prefix), c, table[prefix].first,
                                static_cast<uint16_t>(table[prefix].length + 1)};
        ++next;
        return true;
    };

    const std::size_t bits = data.size() * 8;
    std::size_t position = 0;
    // Stops when fewer bits are left than a code needs, so padding in the last byte is not read as
    // a short code.
    while (position + width <= bits && filled < indices.size()) {
        const std::size_t at = position / 8;
        uint32_t window = 0;
        // Three bytes suffice: a code starts at most 7 bits into the first one and is at most 13
        // bits wide, 20 bits together.
        for (std::size_t i = 0; i < 3 && at + i < data.size(); ++i) {
            window |= static_cast<uint32_t>(data[at + i]) << (8 * i);
        }
        const unsigned code = window >> (position % 8) & ((1u << width) - 1);
        position += width;
        if (code == end) {
            break;
        }
        if (code == clear) {
            // Old entries need not be erased: codes from next upwards are not looked up until they
            // are defined again.
            next = clear + 2;
            width = codeSize + 1;
            previous = -1;
            continue;
        }
        if (code < next) {
            emit(code);
            // The new string is the previous one plus the first byte of this one. The result is
            // ignored on purpose: with a full table, decoding goes on with the entries there are
            // until a clear.
            if (previous >= 0) {
                add(static_cast<unsigned>(previous), table[code].first);
            }
            previous = static_cast<int>(code);
        } else {
            // The code being defined right now; without a previous string
            // there is nothing it could stand for.
            if (previous < 0 || !add(static_cast<unsigned>(previous), table[previous].first)) {
                break;
            }
            emit(next - 1);
            previous = static_cast<int>(next - 1);
        }
        // Must match the widening in Encode. Once the width is 12 it stays there until a clear,
        // also when the table is full.
        if (next == (1u << width) && width < kGifMaxCodeWidth) {
            ++width;
        }
    }
}

void CGifImage::DeInterlace(std::vector<unsigned char>& indices) const {
    // Rows are moved to new places, so they are read from a copy; in place, some would be
    // overwritten before they were read.
    const std::vector<unsigned char> stored = indices;
    const unsigned starts[] = {0, 4, 2, 1};
    const unsigned steps[] = {8, 8, 4, 2};
    std::size_t from = 0;
    for (unsigned pass = 0; pass < 4; ++pass) {
        // For a height of 10 the stored rows belong at 0, 8, then 4, then 2, 6, then 1, 3, 5, 7,
        // 9. The passes meet each row once, so from stays below the height.
        for (unsigned row = starts[pass]; row < m_height; row += steps[pass]) {
            std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(from * m_width), m_width,
                        indices.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * m_width));
            ++from;
        }
    }
}

void CGifImage::Save(std::vector<unsigned char>& out) {
    // The raster is held from top to bottom and written that way, so the frame is no longer
    // interlaced once saved.
    m_interlaced = false;
    WriteControlExtension(out);
    WriteImageDescriptor(out);
    WriteLocalColorTable(out);
    WriteImageData(out);
}

void CGifImage::WriteControlExtension(std::vector<unsigned char>& out) const {
    const unsigned disposal = m_disposal > 3 ? 2 : m_disposal;
    const auto packed = static_cast<unsigned char>(disposal << 2 | (m_transparent ? 1u : 0u));
    // Truncated to whole hundredths and kept within the field.
    const float hundredths = std::isnan(m_duration) ? 0.0f : std::clamp(m_duration * 100.0f, 0.0f, 65535.0f);
    out.insert(out.end(), {CGifStream::c_extension, CGifStream::c_label_control, 0x04, packed});
    CGifStream::PutWord(out, static_cast<unsigned>(hundredths));
    out.push_back(static_cast<unsigned char>(m_transparent_index));
    out.push_back(0);
}

void CGifImage::WriteImageDescriptor(std::vector<unsigned char>& out) const {
    out.push_back(CGifStream::c_image_separator);
    CGifStream::PutWord(out, m_offset_x);
    CGifStream::PutWord(out, m_offset_y);
    CGifStream::PutWord(out, m_width);
    CGifStream::PutWord(out, m_height);
    // The depth is written only together with an own table; the interlace bit stays 0, as the rows
    // go out in order.
    out.push_back(m_local.empty() ? 0 : static_cast<unsigned char>(CGifStream::c_table_flag | (m_local_bits - 1)));
}

void CGifImage::WriteLocalColorTable(std::vector<unsigned char>& out) const {
    out.insert(out.end(), m_local.begin(), m_local.end());
}

void CGifImage::WriteImageData(std::vector<unsigned char>& out) const {
    // GIF has no code size below 2: a two-colour table codes as four roots.
    const unsigned codeSize = std::max(GetBitsPerPixel(), 2u);
    out.push_back(static_cast<unsigned char>(codeSize));
    // The code size byte must come directly before the sub-blocks, as Load reads it just ahead of
    // them.
    CGifStream::PutSubBlocks(out, Encode(codeSize));
}

std::vector<unsigned char> CGifImage::Encode(unsigned codeSize) const {
    // Extends the pending string as long as the table knows it, then writes its code and enters
    // the longer string. Four pixels of index 1 at code size 2 give 4, 1, 6, 1 in 3 bits each and
    // the end code 5 in 4 bits.
    const unsigned clear = 1u << codeSize;
    const unsigned end = clear + 1;
    unsigned next = clear + 2;
    unsigned width = codeSize + 1;
    // Codes of the strings longer than one byte, by prefix code and byte.
    std::unordered_map<uint32_t, uint16_t> table;
    table.reserve(kGifMaxCodes);
    CGifCodeWriter writer;
    writer.Put(clear, width);
    int pending = -1;
    for (unsigned char byte : m_raster) {
        // An index without a root would be written as another code.
        if (byte >= clear) {
            byte = 0;
        }
        if (pending < 0) {
            pending = byte;
            continue;
        }
        // A prefix code is below 4096 and a byte below 256, so each pair has its own 20-bit key.
        const uint32_t key = static_cast<uint32_t>(pending) << 8 | byte;
        const auto found = table.find(key);
        if (found != table.end()) {
            pending = found->second;
            continue;
        }
        writer.Put(static_cast<unsigned>(pending), width);
        table.emplace(key, static_cast<uint16_t>(next++));
        // The clear goes out at the old width, which the reader still uses, and only then does the
        // width start over. The pending byte becomes the first string after it.
        if (next == kGifMaxCodes) {
            writer.Put(clear, width);
            table.clear();
            next = clear + 2;
            width = codeSize + 1;
        } else if (next == (1u << width) + 1) {
            ++width;
        }
        pending = byte;
    }
    if (pending >= 0) {
        writer.Put(static_cast<unsigned>(pending), width);
        // A reader enters the entry this code starts once it has read it,
        // and widens its codes when that fills the width: the end code is
        // read at the wider width.
        if (next == (1u << width) && width < kGifMaxCodeWidth) {
            ++width;
        }
    }
    writer.Put(end, width);
    return writer.Finish();
}
