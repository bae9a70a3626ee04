/*
 * Turns a GIF file into tables and frames in memory and back. Load reads the header, the screen
 * descriptor and the global table; Parse then walks the blocks, holding a control extension until
 * the next image, which a new CGifImage reads from the same stream. Save collects the blocks in
 * one buffer and writes it with a single call. Frames without a table of their own take colours
 * and bit depth from the global table, which has 3 << m_global_bits bytes whenever it exists.
 */
#include "media/Gif.h"

#include "app/App.h"
#include "media/GifStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The two bytes after the name are read by nobody.
constexpr char kGifPrivateIdentifier[] = "OrvelaDMX10";
// Shorter than the identifier, so a block matches whatever its last two bytes are.
constexpr std::size_t kGifPrivateNameLength = 9;
constexpr char kGifLoopIdentifier[] = "NETSCAPE2.0";
constexpr std::size_t kGifLoopIdentifierLength = 11;
constexpr char kGifComment[] = "Created with LantaraPro ";

// Three bytes for each of the 2^bits entries: 3 bits give 3 << 3 = 24 bytes, or 8 colours.
std::vector<unsigned char> GifBlackTable(unsigned bits) {
    return std::vector<unsigned char>(std::size_t{3} << bits, 0);
}

// The length test comes first, so a short block is a mismatch and memcmp does not read beyond it.
bool GifStartsWith(const std::vector<unsigned char>& block, const char* text, std::size_t length) {
    return block.size() >= length && std::memcmp(block.data(), text, length) == 0;
}

} // namespace

// The 3 must agree with the initial value of m_global_bits, since the table's size is derived from
// that field everywhere else.
CGif::CGif(CColourManager* colours, int width, int height)
    : m_colours(colours), m_global(GifBlackTable(3)), m_width(static_cast<unsigned>(width)),
      m_height(static_cast<unsigned>(height)) {}

CGif::~CGif() {
    Clear();
}

CGif& CGif::operator=(const CGif& other) {
    if (this == &other) {
        return *this;
    }
    // The size is set before the frames are built, because a new CGifImage takes its first size
    // from its owner.
    SetWidth(other.m_width);
    SetHeight(other.m_height);
    // The table first: the frames are quantised into it.
    m_global_bits = other.m_global_bits;
    m_global = other.m_global;
    Clear();
    // Frames point back to their owner, so each is created for this object and then assigned,
    // which copies its pixels as colours and not as indices.
    for (const CGifImage* source : other.m_frames) {
        *m_frames.Add(std::make_unique<CGifImage>(this)) = *source;
    }
    m_loop = other.m_loop;
    m_application_data = other.m_application_data;
    return *this;
}

// Frames already present keep their own size.
void CGif::SetWidth(unsigned width) {
    m_width = std::min(width, c_max_size);
}

void CGif::SetHeight(unsigned height) {
    m_height = std::min(height, c_max_size);
}

float CGif::GetDuration() const {
    float total = 0.0f;
    for (const CGifImage* frame : m_frames) {
        total += frame->GetDuration();
    }
    return total;
}

CGifImage* CGif::Insert(int position, int source) {
    // The copy is complete before the list changes, so source counts the frames as they stood
    // before the insertion.
    auto frame = std::make_unique<CGifImage>(this);
    if (source >= 0 && static_cast<unsigned>(source) < GetCount()) {
        *frame = *m_frames[static_cast<std::size_t>(source)];
    }
    // With three frames, position -2 becomes 0 and goes to the front, while position 3 is
    // appended.
    if (position < static_cast<int>(GetCount())) {
        return m_frames.Insert(static_cast<std::size_t>(std::max(position, 0)), std::move(frame));
    }
    return m_frames.Add(std::move(frame));
}

void CGif::Remove(CGifImage* frame) {
    if (frame != nullptr) {
        m_frames.Remove(frame);
    }
}

void CGif::SetPalette(bool palette) {
    if (!palette) {
        // m_global_bits survives, so a table created again later has the same number of entries.
        m_global.clear();
    } else if (m_global.empty()) {
        m_global = GifBlackTable(m_global_bits);
    }
}

void CGif::SetGlobalBitsPerPixel(unsigned bits) {
    // No table of 0 bits can be written: the descriptor stores bits - 1.
    bits = std::clamp(bits, 1u, 8u);
    // Setting the same depth again returns early and so keeps the colours; any change discards
    // them.
    if (bits == m_global_bits) {
        return;
    }
    m_global_bits = bits;
    if (!m_global.empty()) {
        m_global = GifBlackTable(bits);
    }
}

CColour8 CGif::GetPaletteColour(unsigned i) const {
    // Without a table the size is 0, so this one test also covers that case.
    if (i >= m_global.size() / 3) {
        return CGifImage::c_black;
    }
    return CColour8(m_global[3 * i], m_global[3 * i + 1], m_global[3 * i + 2]);
}

void CGif::SetPaletteColour(unsigned i, const CColour8& colour) {
    if (i >= m_global.size() / 3) {
        return;
    }
    m_global[3 * i] = colour.GetRed();
    m_global[3 * i + 1] = colour.GetGreen();
    m_global[3 * i + 2] = colour.GetBlue();
}

void CGif::Load(const std::filesystem::path& file) {
    // Emptied before the file is opened, so that a failure leaves no old frame, and a file without
    // a global table ends up without one here too.
    m_global.clear();
    Clear();
    CGifStream stream(file);
    if (!stream.IsOpen()) {
        CApp::Log("Gif", "Cannot open " + file.string(), 1);
        return;
    }
    bool hasTable = false;
    if (!ReadHeader(stream) || !ReadDescriptor(stream, hasTable)) {
        CApp::Log("Gif", "Not a GIF file: " + file.string(), 1);
        return;
    }
    // Checked before the table and any frame are read, so an oversized screen leads to no raster.
    if (m_width > c_max_size || m_height > c_max_size) {
        char message[160];
        std::snprintf(message, sizeof(message),
                      "Dimensions too big: %ux%u pixels. Maximum allowed dimensions are %ux%u pixels. Cannot load GIF.",
                      m_width, m_height, c_max_size, c_max_size);
        CApp::Log("Gif", message, 1);
        return;
    }
    if (hasTable && !ReadColourMap(stream)) {
        return;
    }
    // The result is not needed: frames read before a failure stay in the list.
    Parse(stream);
}

bool CGif::ReadHeader(CGifStream& file) {
    unsigned char header[6] = {};
    // Only the first two letters are tested; the version does not matter.
    return file.Bytes(header, sizeof(header)) && header[0] == 'G' && header[1] == 'I';
}

bool CGif::ReadDescriptor(CGifStream& file, bool& hasTable) {
    unsigned width = 0;
    unsigned height = 0;
    // The packed byte, the background index and the pixel aspect ratio; only the first is used.
    unsigned char rest[3] = {};
    if (!file.Word(width) || !file.Word(height) || !file.Bytes(rest, sizeof(rest))) {
        return false;
    }
    m_width = width;
    m_height = height;
    // The low three bits hold the depth less one: a value of 2 means 3 bits, so 8 entries and 24
    // bytes. It is stored even without a table, since frames may ask for it.
    m_global_bits = (rest[0] & 7u) + 1;
    hasTable = (rest[0] & CGifStream::c_table_flag) != 0;
    if (hasTable) {
        m_global = GifBlackTable(m_global_bits);
    }
    return true;
}

bool CGif::ReadColourMap(CGifStream& file) {
    // ReadDescriptor has already given the table its size, which is the number of bytes to read.
    return file.Bytes(m_global.data(), m_global.size());
}

// A byte that starts no known block is passed over, and a file that ends without a trailer counts
// as complete.
bool CGif::Parse(CGifStream& file) {
    std::unique_ptr<TGifControlExtension> pending;
    unsigned char byte = 0;
    while (file.Byte(byte)) {
        if (byte == CGifStream::c_image_separator) {
            if (GetCount() >= c_max_frames) {
                CApp::Log("Gif", "More than " + std::to_string(c_max_frames) + " frames: the rest were skipped", 1);
                return true;
            }
            // Added before it is read, so that a frame cut short keeps its place with what it got.
            CGifImage* frame = m_frames.Add(std::make_unique<CGifImage>(this));
            const bool read = frame->Load(file, pending.get());
            // A control extension applies to one image only; kept, it would give its delay and
            // transparency to the next one too.
            pending.reset();
            if (!read) {
                return false;
            }
        } else if (byte == CGifStream::c_extension) {
            if (!ParseExtension(file, pending)) {
                return false;
            }
        } else if (byte == CGifStream::c_trailer) {
            return true;
        }
    }
    return true;
}

bool CGif::ParseExtension(CGifStream& file, std::unique_ptr<TGifControlExtension>& pending) {
    unsigned char label = 0;
    if (!file.Byte(label)) {
        return false;
    }
    if (label == CGifStream::c_label_application) {
        return ParseApplicationExtension(file);
    }
    if (label != CGifStream::c_label_control) {
        // Comments and other extensions are sub-blocks up to an empty one, so they can be skipped
        // without knowing their content.
        return file.SkipSubBlocks();
    }
    TGifControlExtension control;
    unsigned delay = 0;
    unsigned char terminator = 1;
    // The control extension has a fixed layout of six bytes after its label: size, packed, two for
    // the delay, index, terminator.
    if (!file.Byte(control.block_size) || !file.Byte(control.packed) || !file.Word(delay) ||
        !file.Byte(control.transparent_index) || !file.Byte(terminator)) {
        return false;
    }
    control.delay = static_cast<uint16_t>(delay);
    // Of two extensions before one image the first counts.
    if (!pending) {
        pending = std::make_unique<TGifControlExtension>(control);
    }
    // A byte other than 0 here means that the block is not laid out as expected, and parsing
    // stops.
    return terminator == 0;
}

// Reads sub-blocks up to the empty one that ends the extension. A known identifier makes the next
// sub-block its payload; others are passed over. An empty payload is already the end, so nothing
// more may be read after it.
bool CGif::ParseApplicationExtension(CGifStream& file) {
    std::vector<unsigned char> block;
    bool whole = file.SubBlock(block);
    while (whole && !block.empty()) {
        if (GifStartsWith(block, kGifPrivateIdentifier, kGifPrivateNameLength)) {
            m_application_data_found = true;
            whole = file.SubBlock(block);
            if (block.empty()) {
                return whole;
            }
            // A short block leaves the missing bytes 0.
            m_application_data.bytes.fill(0);
            std::copy_n(block.begin(), std::min(block.size(), m_application_data.bytes.size()),
                        m_application_data.bytes.begin());
        } else if (GifStartsWith(block, kGifLoopIdentifier, kGifLoopIdentifierLength)) {
            whole = file.SubBlock(block);
            if (block.empty()) {
                return whole;
            }
            // The flag is the payload's first byte, where WriteApplicationExtensionLoop puts it;
            // the loop count after it is not used.
            m_loop = block[0] != 0;
        }
        if (!whole) {
            return false;
        }
        whole = file.SubBlock(block);
    }
    return whole;
}

bool CGif::Save(const std::filesystem::path& file) {
    // The order is fixed by the format: the table must follow the descriptor that announces it,
    // and the trailer ends the file.
    std::vector<unsigned char> out;
    WriteHeader(out);
    WriteDescriptor(out);
    WriteColourMap(out);
    WriteApplicationExtension(out);
    WriteApplicationExtensionLoop(out);
    WriteCommentExtension(out);
    for (CGifImage* frame : m_frames) {
        frame->Save(out);
    }
    out.push_back(CGifStream::c_trailer);
    if (!CGifStream::WriteFile(file, out)) {
        CApp::Log("Gif", "Cannot write " + file.string(), 1);
        return false;
    }
    return true;
}

void CGif::WriteHeader(std::vector<unsigned char>& out) const {
    const char header[] = "GIF89a";
    // Six bytes, without the terminating zero of the literal.
    out.insert(out.end(), header, header + 6);
}

void CGif::WriteDescriptor(std::vector<unsigned char>& out) const {
    CGifStream::PutWord(out, m_width);
    CGifStream::PutWord(out, m_height);
    const auto bits = static_cast<unsigned char>(m_global_bits - 1);
    // The depth is written even without a table, so that ReadDescriptor restores it; the flag
    // alone tells whether a table follows.
    out.push_back(GetPalette() ? static_cast<unsigned char>(CGifStream::c_table_flag | bits) : bits);
    out.push_back(0);
    out.push_back(0);
}

void CGif::WriteColourMap(std::vector<unsigned char>& out) const {
    out.insert(out.end(), m_global.begin(), m_global.end());
}

void CGif::WriteApplicationExtension(std::vector<unsigned char>& out) const {
    // 0x0B is the identifier's length, 11. With the length byte, the 32 data bytes and the closing
    // 0, the extension takes 48 bytes.
    out.insert(out.end(), {CGifStream::c_extension, CGifStream::c_label_application, 0x0B});
    out.insert(out.end(), kGifPrivateIdentifier, kGifPrivateIdentifier + sizeof(kGifPrivateIdentifier) - 1);
    out.push_back(static_cast<unsigned char>(m_application_data.bytes.size()));
    out.insert(out.end(), m_application_data.bytes.begin(), m_application_data.bytes.end());
    out.push_back(0);
}

void CGif::WriteApplicationExtensionLoop(std::vector<unsigned char>& out) const {
    out.insert(out.end(), {CGifStream::c_extension, CGifStream::c_label_application, 0x0B});
    out.insert(out.end(), kGifLoopIdentifier, kGifLoopIdentifier + kGifLoopIdentifierLength);
    // Payload length 3, the flag, a two-byte loop count of 0, then the empty sub-block that ends
    // the extension.
    out.insert(out.end(), {0x03, static_cast<unsigned char>(m_loop ? 1 : 0), 0, 0, 0});
}

void CGif::WriteCommentExtension(std::vector<unsigned char>& out) const {
    out.insert(out.end(), {CGifStream::c_extension, CGifStream::c_label_comment});
    // The text goes out as one sub-block, whose length is a single byte, so it may not grow beyond
    // 255 characters.
    const std::size_t length = sizeof(kGifComment) - 1;
    out.push_back(static_cast<unsigned char>(length));
    out.insert(out.end(), kGifComment, kGifComment + length);
    out.push_back(0);
}
