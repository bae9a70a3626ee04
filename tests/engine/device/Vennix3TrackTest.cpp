/*
 * Runs byte tracks through the converter and checks the text it returns. The high nibble of a
 * record's first byte selects its kind. Finished entries read channel-value/ and a completed frame
 * ends in #. One test converts whole tracks from a table, the other steps ReadFrame along an
 * iterator to fix where it stops.
 */
#include "engine/device/Vennix3Track.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CTrackCase {
    const char* what;
    std::vector<unsigned char> bytes;
    // Empty text means no frame was completed, while a lone # is a completed frame without
    // entries.
    const char* text;
};

// The low nibble of the first byte holds the channel's upper bits: 0x21, 0x00 clears channel 1 *
// 256 + 0 = 256. In a single record 0xC0 makes the next byte literal, so 0xC0, 0xD0 is channel 208
// and not a frame end.
const CTrackCase c_track_cases[] = {
    {"single entries", {0x10, 0x05, 0x80, 0x21, 0x00, 0xD0}, "5-128/256-0/#"},
    {"escaped channel byte", {0x10, 0xC0, 0xD0, 0xFF, 0xD0}, "208-255/#"},
    {"escaped value", {0x10, 0x01, 0xC0, 0xC0, 0xD0}, "1-192/#"},
    {"block", {0x30, 0x0A, 0x03, 0x01, 0x02, 0x03, 0xD0}, "10-1/11-2/12-3/#"},
    {"block past channel 4095", {0x3F, 0xFF, 0x02, 0x07, 0x08, 0xD0}, "4095-7/4096-8/#"},
    {"block clear", {0x40, 0x0A, 0x02, 0xD0}, "10-0/11-0/#"},
    {"empty block clear", {0x40, 0x0A, 0x00, 0xD0}, "#"},
    {"image terminator keeps the frame", {0x50, 0x00, 0x11, 0x22, 0xD0, 0x10, 0x01, 0x05, 0xD0}, "0-17/0-34/1-5/#"},
    {"image escape is data too", {0x50, 0x00, 0xC0, 0xD0, 0xE0, 0xD0}, "0-192/0-208/#"},
    {"incomplete frame dropped", {0x10, 0x01, 0x05, 0xE0, 0x10, 0x02, 0x06, 0xD0}, "2-6/#"},
    {"unknown kind skips the next byte", {0x60, 0xD0, 0x20, 0x03, 0xD0}, "3-0/#"},
    {"frames in a row", {0xD0, 0x20, 0x01, 0xD3}, "#1-0/#"},
    {"empty track", {}, ""},
    // Cut short: nothing past the end is read and the cut frame is dropped.
    {"ends on a single record", {0x10, 0x05, 0x80, 0xD0, 0x11}, "5-128/#"},
    {"ends inside a single record", {0x10, 0x05}, ""},
    {"block of 255 without values", {0x30, 0x01, 0xFF}, ""},
    {"ends on an escape", {0x20, 0xC0}, ""},
    {"image without terminator", {0x50, 0x00, 0x01, 0x02}, ""},
    {"image ends on its escape", {0x50, 0x00, 0xC0}, ""},
    {"frame without end", {0x20, 0x01}, ""},
    // The drop record completes the frame without its entries, once.
    {"drop record alone", {0xF0}, "#"},
    {"drop record after entries", {0x20, 0x01, 0xF3, 0x20, 0x02, 0xD0}, "#2-0/#"},
    {"drop records only", {0xF0, 0xFF, 0xF1}, "###"},
};

TEST(Vennix3Track, ConvertsEachCase) {
    const Vennix3Track converter;
    for (const CTrackCase& c : c_track_cases) {
        EXPECT_EQ(converter.OldTrackTypeToNew(c.bytes), c.text) << c.what;
    }
}

TEST(Vennix3Track, ReadFrameStopsWhereTheFrameEnds) {
    const Vennix3Track converter;
    // Indexes 0 to 2 form one frame, 3 is the abort byte, 4 has an unknown kind, and 5 must stay
    // unconsumed.
    const std::vector<unsigned char> bytes{0x20, 0x01, 0xD0, 0xE0, 0x70, 0x01};
    Vennix3Track::iterator it = bytes.begin();
    std::string frame;
    EXPECT_TRUE(converter.ReadFrame(it, bytes.end(), frame));
    // ReadFrame yields the entries only; the closing # appears in the output of OldTrackTypeToNew.
    EXPECT_EQ(frame, "1-0/");
    EXPECT_EQ(it - bytes.begin(), 3);
    // On the abort byte, without moving past it.
    frame.clear();
    EXPECT_FALSE(converter.ReadFrame(it, bytes.end(), frame));
    EXPECT_EQ(it - bytes.begin(), 3);
    // One past a byte of an unknown kind.
    ++it;
    EXPECT_FALSE(converter.ReadFrame(it, bytes.end(), frame));
    EXPECT_EQ(it - bytes.begin(), 5);
}

} // namespace
