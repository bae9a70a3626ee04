// Broken and hostile files: never a read outside a buffer (the sanitizers
// watch), the frames read so far are kept, and reading ends.

#include "media/Gif.h"

#include "TestSupport.h"
#include "media/GifTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A 2 × 2 file with a 2-bit global table, up to the frames.
TGifBytes GifScreen(unsigned width = 2, unsigned height = 2) {
    TGifBytes bytes = {'G', 'I', 'F', '8', '9', 'a'};
    for (unsigned v : {width, height}) {
        // Sizes are stored low byte first: 150 becomes 0x96, 0x00.
        bytes.push_back(static_cast<unsigned char>(v));
        bytes.push_back(static_cast<unsigned char>(v >> 8));
    }
    // The high bit of 0x81 announces a global table and its low three bits, 1, give 2^(1+1) = 4
    // colours, hence the 12 bytes below. Background index and aspect ratio are 0.
    bytes.insert(bytes.end(), {0x81, 0, 0});
    const TGifBytes table = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    bytes.insert(bytes.end(), table.begin(), table.end());
    return bytes;
}

// One frame: descriptor (left, top, width, height, packed), the code size
// and the data as one sub-block when it fits, else in blocks of 255.
TGifBytes GifFrame(unsigned left, unsigned top, unsigned width, unsigned height, unsigned char codeSize,
                   const TGifBytes& data) {
    TGifBytes bytes = {0x2C};
    for (unsigned v : {left, top, width, height}) {
        bytes.push_back(static_cast<unsigned char>(v));
        bytes.push_back(static_cast<unsigned char>(v >> 8));
    }
    // Packed byte 0 means no local table and no interlacing, so rows come in order and colours
    // from the global table.
    bytes.push_back(0);
    // Written unchecked, so that cases can pass sizes a reader must refuse.
    bytes.push_back(codeSize);
    for (size_t at = 0; at < data.size(); at += 255) {
        // A sub-block's length has to fit one byte: 600 bytes of data become blocks of 255, 255
        // and 90.
        const size_t length = std::min<size_t>(255, data.size() - at);
        bytes.push_back(static_cast<unsigned char>(length));
        bytes.insert(bytes.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + length));
    }
    // A zero length ends the data; for empty data it is the only block.
    bytes.push_back(0);
    return bytes;
}

// Codes of the given widths packed least significant bit first.
TGifBytes GifCodes(const std::vector<std::pair<unsigned, unsigned>>& codes) {
    TGifBytes bytes;
    unsigned position = 0;
    for (const auto& [code, width] : codes) {
        for (unsigned b = 0; b < width; ++b, ++position) {
            if (position / 8 >= bytes.size()) {
                bytes.push_back(0);
            }
            // Codes may straddle bytes: 4, 1 and 2 at 3 bits each give 0x8C in the first byte, and
            // the top bit of the third code falls into the second.
            bytes[position / 8] |= static_cast<unsigned char>(((code >> b) & 1u) << (position % 8));
        }
    }
    return bytes;
}

// The left side is taken by value, so shared constants such as the good frame stay unchanged when
// files are chained together.
TGifBytes operator+(TGifBytes a, const TGifBytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A 2 × 2 frame of indices 1 2 3 0 at code size 2: clear, 1, 2, 3, 0, end.
const TGifBytes c_gif_good_data = GifCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}, {5, 4}});
// In the data used here the last two codes take 4 bits: 2 and 3 define entries 6 and 7, which fill
// the 3-bit range.
const TGifBytes c_gif_good = GifFrame(0, 0, 2, 2, 2, c_gif_good_data);

TEST_F(CGifTest, BrokenFilesKeepWhatWasRead) {
    const TGifBytes control = {0x21, 0xF9, 0x04, 0x05, 0x07, 0x00, 0x02, 0x00};
    // Differs from the valid extension only in its last byte, so the case using it fails on the
    // terminator alone.
    TGifBytes badTerminator = control;
    badTerminator.back() = 0x11;
    const TGifBytes comment = {0x21, 0xFE, 0x03, 'a', 'b', 'c', 0x00};
    // A chain of codes each being the one defined right now: strings grow
    // by one byte each time, far beyond what the frame holds.
    std::vector<std::pair<unsigned, unsigned>> chain = {{4, 3}, {1, 3}};
    // 4 is clear and 5 is end, so 6 is the first free code. Strings of 1, 2, 3 and more bytes pass
    // the 150 x 150 = 22500 pixels at the 212th. The width grows once the next code no longer
    // fits: after 7 come 4-bit codes, up to 12 bits.
    for (unsigned code = 6, width = 3; code < 4096; ++code) {
        chain.push_back({code, width});
        if (code + 1 == (1u << width) && width < 12) {
            ++width;
        }
    }
    struct SCase {
        const char* name;
        TGifBytes file;
        unsigned frames;
        // Every raster byte of every frame, in order.
        TGifBytes indices;
    };
    // Kept in a variable because the case with the wrong header needs both iterators from the same
    // vector.
    const TGifBytes screen = GifScreen();
    // A frame whose codes cannot be decoded still counts, with zeros for the pixels not reached.
    // Code sizes 1 and 13 end the reading, so the good frame behind them is missing. Size 12 is
    // accepted: its first code, 0x68C, is kept as the byte 0x8C. Code 7 while 6 is the next free
    // one acts like 6, the previous string plus its first byte, so 1, 7, 2 gives 1 1 1 2.
    const SCase cases[] = {
        {"good", GifScreen() + control + comment + c_gif_good + TGifBytes{0x3B}, 1, {1, 2, 3, 0}},
        {"no trailer", GifScreen() + c_gif_good, 1, {1, 2, 3, 0}},
        {"header not GI", TGifBytes{'G', 'X'} + TGifBytes(screen.begin() + 2, screen.end()) + c_gif_good, 0, {}},
        {"code size 1", GifScreen() + GifFrame(0, 0, 2, 2, 1, c_gif_good_data) + c_gif_good, 1, {0, 0, 0, 0}},
        {"code size 13", GifScreen() + GifFrame(0, 0, 2, 2, 13, c_gif_good_data) + c_gif_good, 1, {0, 0, 0, 0}},
        {"code size 12",
         GifScreen() + GifFrame(0, 0, 2, 2, 12, c_gif_good_data) + c_gif_good,
         2,
         {0x8C, 0, 0, 0, 1, 2, 3, 0}},
        {"first code not in the table",
         GifScreen() + GifFrame(0, 0, 2, 2, 2, GifCodes({{4, 3}, {7, 3}, {1, 3}})),
         1,
         {0, 0, 0, 0}},
        {"code beyond the next free one",
         GifScreen() + GifFrame(0, 0, 2, 2, 2, GifCodes({{1, 3}, {7, 3}, {2, 3}})),
         1,
         {1, 1, 1, 2}},
        {"strings beyond the frame", GifScreen(150, 150) + GifFrame(0, 0, 150, 150, 2, GifCodes(chain)), 1,
         TGifBytes(150 * 150, 1)},
        {"no end code",
         GifScreen() + GifFrame(0, 0, 2, 2, 2, GifCodes({{4, 3}, {3, 3}, {2, 3}})) + c_gif_good,
         2,
         {3, 2, 0, 0, 1, 2, 3, 0}},
        {"control terminator not 0", GifScreen() + c_gif_good + badTerminator + c_gif_good, 1, {1, 2, 3, 0}},
        {"cut control extension", GifScreen() + c_gif_good + TGifBytes{0x21, 0xF9, 0x04, 0x05}, 1, {1, 2, 3, 0}},
        {"offsets and sizes beyond 150",
         GifScreen(150, 150) + GifFrame(400, 151, 0, 1000, 2, GifCodes({{4, 3}, {3, 3}})), 1,
         TGifBytes{3} + TGifBytes(149 - 1, 0)},
    };
    for (const SCase& c : cases) {
        GifWriteBytes(File("bad.gif"), c.file);
        CGif gif(nullptr, 10, 10);
        gif.Load(File("bad.gif"));
        EXPECT_EQ(gif.GetCount(), c.frames) << c.name;
        EXPECT_EQ(GifIndices(gif), c.indices) << c.name;
    }

    CGif gif(nullptr, 10, 10);
    // Repeats the last case to see the corrected descriptor itself: offsets 400 and 151 become
    // 149, width 0 becomes 1 and height 1000 becomes 149. That is 1 x 149 raster bytes, the 3 and
    // 148 zeros expected above.
    GifWriteBytes(File("bad.gif"), GifScreen(150, 150) + GifFrame(400, 151, 0, 1000, 2, GifCodes({{4, 3}, {3, 3}})));
    gif.Load(File("bad.gif"));
    ASSERT_EQ(gif.GetCount(), 1u);
    EXPECT_EQ(gif.GetItem(0)->GetOffsetX(), 149u);
    EXPECT_EQ(gif.GetItem(0)->GetOffsetY(), 149u);
    EXPECT_EQ(gif.GetItem(0)->GetWidth(), 1u);
    EXPECT_EQ(gif.GetItem(0)->GetHeight(), 149u);

    // The same object is loaded again on purpose: a file that cannot be opened must also drop the
    // earlier frame and palette.
    gif.Load(File("missing.gif"));
    EXPECT_EQ(gif.GetCount(), 0u);
    EXPECT_FALSE(gif.GetPalette());
}

TEST_F(CGifTest, ShortApplicationBlocksCompareOnlyWhatWasRead) {
    const auto application = [](const TGifBytes& name, const TGifBytes& data) {
        // The length byte follows the name given, so a block can announce fewer than the usual 11
        // characters. With empty data two zero bytes follow the name, and the image behind them
        // must still be found.
        TGifBytes bytes = {0x21, 0xFF, static_cast<unsigned char>(name.size())};
        bytes = bytes + name + TGifBytes{static_cast<unsigned char>(data.size())} + data;
        bytes.push_back(0);
        return bytes;
    };
    const auto text = [](const std::string& s) { return TGifBytes(s.begin(), s.end()); };
    TGifOrvelaDMXData150 five;
    five.bytes.fill(0);
    // Bytes the file does not supply are expected to be 0.
    std::fill_n(five.bytes.begin(), 5, 9);
    struct SCase {
        const char* name;
        TGifBytes block;
        bool found;
        TGifOrvelaDMXData150 data;
        bool loop;
    };
    // Six characters of the private name are not enough, but nine are, even without the "10". A
    // loop block starting with 0 turns looping off only under its full name; otherwise looping
    // stays on.
    const SCase cases[] = {
        {"short private name", application(text("Orvela"), TGifBytes(32, 9)), false, {}, true},
        {"short loop name", application(text("NETSCAPE"), {0, 0, 0}), false, {}, true},
        {"five private bytes", application(text("OrvelaDMX"), TGifBytes(5, 9)), true, five, true},
        {"loop off", application(text("NETSCAPE2.0"), {0, 1, 0}), false, {}, false},
        {"empty private block", application(text("OrvelaDMX10"), {}), true, {}, true},
    };
    for (const SCase& c : cases) {
        // The frame comes after the block, so a count of 1 shows that reading resumed at the right
        // byte.
        GifWriteBytes(File("app.gif"), GifScreen() + c.block + c_gif_good);
        CGif gif(nullptr, 10, 10);
        gif.Load(File("app.gif"));
        EXPECT_EQ(gif.GetApplicationDataFound(), c.found) << c.name;
        EXPECT_EQ(gif.GetApplicationData(), c.data) << c.name;
        EXPECT_EQ(gif.GetLoop(), c.loop) << c.name;
        EXPECT_EQ(gif.GetCount(), 1u) << c.name;
    }
}

TEST_F(CGifTest, EveryCutOfAValidFileKeepsTheFramesBeforeIt) {
    const TGifBytes golden = GifReadBytes(TestDataPath("gif/golden.gif"));
    ASSERT_FALSE(golden.empty());
    CGif whole(nullptr, 10, 10);
    whole.Load(TestDataPath("gif/golden.gif"));
    ASSERT_EQ(whole.GetCount(), 2u);
    const TGifBytes first = GifIndices(whole);
    // The second frame's control extension starts after the first frame.
    const TGifBytes marker = {0x21, 0xF9};
    const auto firstControl = std::search(golden.begin(), golden.end(), marker.begin(), marker.end());
    // Starting one byte past the first marker keeps the search from finding it again.
    const auto second = std::search(firstControl + 1, golden.end(), marker.begin(), marker.end());
    const auto firstEnd = static_cast<size_t>(second - golden.begin());
    // Runs from an empty file up to one that lacks only its last byte.
    for (size_t cut = 0; cut < golden.size(); ++cut) {
        GifWriteBytes(File("cut.gif"), TGifBytes(golden.begin(), golden.begin() + static_cast<long>(cut)));
        CGif gif(nullptr, 10, 10);
        gif.Load(File("cut.gif"));
        ASSERT_LE(gif.GetCount(), 2u) << cut;
        if (cut >= firstEnd) {
            // Has to stop the test on failure, since the comparison below reads a whole first
            // frame from the indices.
            ASSERT_GE(gif.GetCount(), 1u) << cut;
            const TGifBytes indices = GifIndices(gif);
            // Only the 40 x 30 = 1200 bytes of the first frame are compared, because a partly read
            // second frame may follow them.
            EXPECT_TRUE(std::equal(indices.begin(), indices.begin() + 40 * 30, first.begin())) << cut;
        }
    }
}

TEST_F(CGifTest, AtMostAThousandFramesAreKept) {
    TGifBytes file = GifScreen(1, 1);
    // Clear, 2 and end stay at 3 bits, as the first code after a clear defines no entry.
    const TGifBytes frame = GifFrame(0, 0, 1, 1, 2, GifCodes({{4, 3}, {2, 3}, {5, 3}}));
    for (unsigned i = 0; i < 2000; ++i) {
        file = file + frame;
    }
    GifWriteBytes(File("many.gif"), file + TGifBytes{0x3B});
    CGif gif(nullptr, 10, 10);
    gif.Load(File("many.gif"));
    EXPECT_EQ(gif.GetCount(), CGif::c_max_frames);
    // Index 999 is the last frame kept, and its value 2 shows that it was really decoded.
    EXPECT_EQ(gif.GetItem(999)->GetRaster(0), 2);
    // The skipped frames are reported by one message together, not one each.
    EXPECT_EQ(GifLog(), (std::vector<std::string>{"More than 1000 frames: the rest were skipped"}));
}

} // namespace
