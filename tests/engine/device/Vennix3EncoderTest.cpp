// The Vennix3 track encoder against hand-made tracks and against the
// simulator's reference decoder.
#include "SimVennix3Track.h"
#include "engine/device/Vennix3TrackEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using TV3Bytes = std::vector<unsigned char>;
using TV3Frame = std::vector<unsigned char>;

// An encoder fed whole frames with every channel selected, as StoreFrame does.
class CV3EncoderRun {
public:
    // Every channel starts selected; a test that wants a channel left out clears its bit in m_mask
    // before calling Frame.
    CV3EncoderRun() { m_mask.set(); }
    // The bytes the frame added to the track.
    TV3Bytes Frame(const TV3Frame& frame) {
        // The start is kept as an offset, not an iterator, because appending may reallocate the
        // track and would leave an iterator dangling.
        const std::size_t before = m_encoder.GetTrack().size();
        m_encoder.WriteFrame(frame.data(), m_mask);
        m_encoder.WriteEndOfFrame();
        return TV3Bytes(m_encoder.GetTrack().begin() + static_cast<std::ptrdiff_t>(before), m_encoder.GetTrack().end());
    }
    CVennix3TrackEncoder m_encoder;
    std::bitset<CVennix3TrackEncoder::c_channels> m_mask;
};

// Channels not listed are 0, so V3Frame({}) is an all-zero frame. The channel is used as an
// unchecked index and must stay below c_channels.
TV3Frame V3Frame(std::initializer_list<std::pair<unsigned, unsigned char>> set) {
    TV3Frame frame(CVennix3TrackEncoder::c_channels, 0);
    for (const auto& [channel, value] : set) {
        frame[channel] = value;
    }
    return frame;
}

// The 15 bytes of an image with no links yet; the caller puts 0x30 into the first byte.
TV3Bytes V3Image0() {
    return TV3Bytes(15, 0x00);
}

TEST(Vennix3Encoder, FirstFrameIsImageVersionBlockAndMark) {
    CV3EncoderRun run;
    TV3Bytes expected = V3Image0();
    expected[0] = 0x30;
    // Four version bytes, then a block and the mark. The block is 0x10 0x00 for start channel 0,
    // 0x03 for the count, then three values. Together with the image that makes 15 + 4 + 6 + 1 =
    // 26 bytes.
    for (unsigned char b : {0x65, 0x02, 0x02, 0x00, 0x10, 0x00, 0x03, 0xFF, 0xFF, 0xFF, 0x50}) {
        expected.push_back(b);
    }
    EXPECT_EQ(run.Frame(V3Frame({{0, 255}, {1, 255}, {2, 255}})), expected);
    EXPECT_EQ(expected.size(), 26u);
    EXPECT_EQ(run.m_encoder.GetFrameNumber(), 1u);
    // Nothing may stay staged once the frame has been closed.
    EXPECT_EQ(run.m_encoder.GetStagedLength(), 0u);
}

TEST(Vennix3Encoder, FirstChangeLateInTheFrameStartsItsRecord) {
    CV3EncoderRun run;
    const TV3Bytes bytes = run.Frame(V3Frame({{5, 9}}));
    // Skips the 15 image bytes and 4 version bytes. What remains is a single-channel record, two
    // bytes of channel and one of value, followed by the mark.
    EXPECT_EQ(TV3Bytes(bytes.begin() + 19, bytes.end()), (TV3Bytes{0x00, 0x05, 0x09, 0x50}));
}

// The second frame's bytes after a first frame, case by case.
struct CV3SecondFrameCase {
    const char* what;
    TV3Frame first;
    TV3Frame second;
    TV3Bytes bytes;
};

// Fills channels 1000 to 1299 of the caller's frame and returns the bytes expected for it. The
// header holds channel 1000 as 0x3E8, its top bits sharing the first byte with 0x20, and the count
// 300 as 0x012C.
TV3Bytes V3Block300(TV3Frame& frame) {
    // No two neighbours repeat anywhere, so no copy of three channels exists.
    TV3Bytes bytes{0x23, 0xE8, 0x01, 0x2C};
    for (unsigned k = 0; k < 300; ++k) {
        // The first 255 values climb by one from 1 to 255, the rest by two: k = 255 gives 1, k =
        // 256 gives 3. A pair from one part therefore never matches a pair from the other. No
        // value is 0, so every channel differs from the all-zero first frame.
        const auto value = static_cast<unsigned char>(k < 255 ? 1 + k : 1 + (2 * k) % 255);
        frame[1000 + k] = value;
        bytes.push_back(value);
    }
    bytes.push_back(0x50);
    return bytes;
}

// In the copy cases the second byte is the count and the last one the target. The periodic copy
// overlaps its own target: six channels from 0 to 2 repeat 7, 9 because the values just copied
// serve as source again.
std::vector<CV3SecondFrameCase> V3SecondFrameCases() {
    std::vector<CV3SecondFrameCase> cases = {
        {"copy of four channels",
         V3Frame({{0, 10}, {1, 20}, {2, 30}, {3, 40}}),
         V3Frame({{0, 10}, {1, 20}, {2, 30}, {3, 40}, {8, 10}, {9, 20}, {10, 30}, {11, 40}}),
         {0x40, 0x04, 0x00, 0x00, 0x08, 0x50}},
        {"unchanged frame", V3Frame({{7, 1}}), V3Frame({{7, 1}}), {0x50}},
        {"two unchanged between: one block",
         V3Frame({}),
         V3Frame({{100, 200}, {103, 201}}),
         {0x10, 0x64, 0x04, 200, 0, 0, 201, 0x50}},
        {"three unchanged between: two records",
         V3Frame({}),
         V3Frame({{100, 200}, {104, 201}}),
         {0x00, 0x64, 200, 0x00, 0x68, 201, 0x50}},
        {"periodic copy",
         V3Frame({{0, 7}, {1, 9}}),
         V3Frame({{0, 7}, {1, 9}, {2, 7}, {3, 9}, {4, 7}, {5, 9}, {6, 7}, {7, 9}}),
         {0x40, 0x06, 0x00, 0x00, 0x02, 0x50}},
        {"channel above 1023", V3Frame({}), V3Frame({{2047, 3}}), {0x07, 0xFF, 0x03, 0x50}},
    };
    // Built outside the list because V3Block300 has to fill the second frame while it produces the
    // bytes.
    CV3SecondFrameCase block{"300 channels: 16-bit count", V3Frame({}), V3Frame({}), {}};
    block.bytes = V3Block300(block.second);
    cases.push_back(block);
    return cases;
}

TEST(Vennix3Encoder, SecondFrameCases) {
    for (const CV3SecondFrameCase& c : V3SecondFrameCases()) {
        CV3EncoderRun run;
        run.Frame(c.first);
        EXPECT_EQ(run.Frame(c.second), c.bytes) << c.what;
        std::vector<std::vector<uint8_t>> frames;
        // This track has no end byte, and the decoder is expected to accept it like that. Decoding
        // also proves that channels the second frame's bytes don't mention keep their earlier
        // values.
        ASSERT_TRUE(CSimTrackDecoder::Decode(run.m_encoder.GetTrack(), frames)) << c.what;
        ASSERT_EQ(frames.size(), 2u) << c.what;
        EXPECT_TRUE(frames[1] == std::vector<uint8_t>(c.second.begin(), c.second.end())) << c.what;
    }
}

// One or two marks are plain 0x50 bytes. From three on the form is 0x60, the number of count
// bytes, then the count with its high byte first and no leading zeros: 300 is 0x012C and takes two
// bytes, 70000 is 0x011170 and takes three.
TEST(Vennix3Encoder, PendingMarksTakeTheirShortestForm) {
    const struct {
        uint32_t marks;
        TV3Bytes bytes;
    } cases[] = {
        {0, {}},
        {1, {0x50}},
        {2, {0x50, 0x50}},
        {3, {0x60, 0x01, 0x03}},
        {255, {0x60, 0x01, 0xFF}},
        {300, {0x60, 0x02, 0x01, 0x2C}},
        {70000, {0x60, 0x03, 0x01, 0x11, 0x70}},
        {0x1000000, {0x60, 0x04, 0x01, 0x00, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        // No frame is written, so neither image nor version bytes precede the marks. The case with
        // 0 shows that WriteEndOfFrame adds no mark of its own.
        CVennix3TrackEncoder encoder;
        encoder.AddPendingMarks(c.marks);
        encoder.WriteEndOfFrame();
        EXPECT_EQ(encoder.GetTrack(), c.bytes) << c.marks;
        EXPECT_EQ(encoder.GetPendingMarks(), 0u);
    }
}

TEST(Vennix3Encoder, MasksSelectChannelsAndTheTrackEndsOnce) {
    CV3EncoderRun run;
    // Channel 1 is given 6 below but must decode as 0, since a deselected channel isn't recorded.
    run.m_mask.reset(1);
    run.Frame(V3Frame({{0, 5}, {1, 6}, {2, 7}}));
    run.m_encoder.WriteEndOfTrack();
    TV3Bytes track = run.m_encoder.GetTrack();
    // Guards the size() - 2 index that follows.
    ASSERT_GE(track.size(), 2u);
    EXPECT_EQ(track[track.size() - 2], 0x50);
    EXPECT_EQ(track.back(), 0x51);
    std::vector<std::vector<uint8_t>> frames;
    bool ended = false;
    ASSERT_TRUE(CSimTrackDecoder::Decode(track, frames, nullptr, &ended));
    EXPECT_TRUE(ended);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][0], 5);
    EXPECT_EQ(frames[0][1], 0);
    EXPECT_EQ(frames[0][2], 7);
    // An encoder that encoded nothing writes no end either.
    CVennix3TrackEncoder empty;
    empty.WriteEndOfTrack();
    EXPECT_TRUE(empty.GetTrack().empty());
}

// --- Whole recordings against the reference decoder -------------------------------

enum TV3Pattern { v3Random, v3Fade, v3Chase, v3Adversarial };

// Frame f of a recording of the pattern.
void V3PatternFrame(TV3Pattern pattern, unsigned f, std::mt19937& random, TV3Frame& frame) {
    // The frame is overwritten in place. The random and adversarial patterns advance the
    // generator, so their frames depend on being asked for in order; the other two depend on f
    // alone.
    const unsigned n = CVennix3TrackEncoder::c_channels;
    switch (pattern) {
    case v3Random:
        for (unsigned c = 0; c < n; ++c) {
            frame[c] = static_cast<unsigned char>(random());
        }
        break;
    case v3Fade:
        for (unsigned c = 0; c < n; ++c) {
            // Five speeds side by side, from a quarter step to five quarters per frame, with an
            // offset rising every 64 channels. In frame 10, channel 130 gets 10 / 4 + 2 = 4 and
            // channel 134 gets 50 / 4 + 2 = 14.
            frame[c] = static_cast<unsigned char>((f * (1 + c % 5) / 4 + c / 64) & 0xFF);
        }
        break;
    case v3Chase:
        for (unsigned c = 0; c < n; ++c) {
            // Three lit channels in every sixteen, moving down by one per frame: channels 0 to 2
            // in frame 0, then 15, 0 and 1 in frame 1.
            frame[c] = (c + f) % 16 < 3 ? 255 : (c % 3 == 0 ? 40 : 0);
        }
        break;
    case v3Adversarial:
        // Few values, many holders each, and runs that almost repeat: long
        // candidate lists whose copies fail late.
        for (unsigned c = 0; c < n; ++c) {
            frame[c] = static_cast<unsigned char>((c % 7 == f % 7 ? 2 : 1) + ((random() & 15) == 0 ? 1 : 0));
        }
        break;
    }
}

TEST(Vennix3Encoder, ReferenceDecoderReproducesEveryFrame) {
    const struct {
        TV3Pattern pattern;
        unsigned frames;
    } cases[] = {{v3Random, 220}, {v3Fade, 400}, {v3Chase, 300}, {v3Adversarial, 300}};
    for (const auto& c : cases) {
        // A fixed seed per pattern makes a failure repeatable.
        std::mt19937 random(17 + c.pattern);
        CV3EncoderRun run;
        // A few channels are not recorded and read 0.
        for (unsigned channel : {3u, 700u, 2047u}) {
            run.m_mask.reset(channel);
        }
        std::vector<std::vector<uint8_t>> expected;
        TV3Frame frame(CVennix3TrackEncoder::c_channels, 0);
        for (unsigned f = 0; f < c.frames; ++f) {
            V3PatternFrame(c.pattern, f, random, frame);
            run.Frame(frame);
            // The encoder gets the raw frame; the expectation is a copy with the deselected
            // channels zeroed.
            std::vector<uint8_t> masked(frame.begin(), frame.end());
            for (unsigned channel = 0; channel < masked.size(); ++channel) {
                masked[channel] = run.m_mask[channel] ? masked[channel] : 0;
            }
            expected.push_back(masked);
        }
        run.m_encoder.WriteEndOfTrack();
        std::vector<std::vector<uint8_t>> frames;
        std::vector<CSimTrackImage> images;
        bool ended = false;
        ASSERT_TRUE(CSimTrackDecoder::Decode(run.m_encoder.GetTrack(), frames, &images, &ended)) << c.pattern;
        EXPECT_TRUE(ended);
        ASSERT_EQ(frames.size(), expected.size()) << c.pattern;
        for (std::size_t f = 0; f < frames.size(); ++f) {
            ASSERT_TRUE(frames[f] == expected[f]) << "pattern " << c.pattern << " frame " << f;
        }
        // The images form a chain both ways; the last points nowhere.
        ASSERT_FALSE(images.empty());
        for (std::size_t k = 0; k < images.size(); ++k) {
            const CSimTrackImage& image = images[k];
            if (k + 1 < images.size()) {
                // Links are byte distances between image starts, not absolute positions, and the
                // backward link of an image equals the forward link of the one before.
                EXPECT_EQ(image.position + image.forward, images[k + 1].position);
                EXPECT_EQ(image.next_frame, images[k + 1].frame);
                EXPECT_EQ(images[k + 1].backward, image.forward);
                EXPECT_GT(images[k + 1].position - image.position, CVennix3TrackEncoder::c_image_distance);
            } else {
                EXPECT_EQ(image.forward, 0u);
                EXPECT_EQ(image.next_frame, image.frame);
            }
        }
        // With a single image the loop above would go straight to its last-image branch, so this
        // recording must be long enough to exercise the links.
        if (c.pattern == v3Random) {
            EXPECT_GE(images.size(), 2u) << "random frames cross an image";
        }
    }
}

TEST(Vennix3Encoder, SecondImageStartsTheFrameAfterTheDistance) {
    CV3EncoderRun run;
    std::mt19937 random(5);
    TV3Frame frame(CVennix3TrackEncoder::c_channels, 0);
    unsigned f = 0;
    // The first image lies at offset 0, so a non-zero value means that a second one has been
    // written.
    while (run.m_encoder.GetLastImage() == 0) {
        V3PatternFrame(v3Random, f++, random, frame);
        // Both values are taken before the frame: the new image must start exactly where the track
        // ended, and the distance must already have been exceeded by then.
        const std::size_t before = run.m_encoder.GetTrack().size();
        const uint32_t lastBefore = run.m_encoder.GetWritten();
        run.Frame(frame);
        if (run.m_encoder.GetLastImage() != 0) {
            EXPECT_EQ(run.m_encoder.GetLastImage(), before);
            EXPECT_GT(lastBefore, CVennix3TrackEncoder::c_image_distance);
            const TV3Bytes& track = run.m_encoder.GetTrack();
            const uint32_t distance = run.m_encoder.GetLastImage();
            // Writing the second image fills in the links of the first, which were zero until
            // then. The distance spans the low bits of byte 0 and two more bytes: 100000 is
            // 0x186A0 and would read 0x31 0x86 0xA0.
            EXPECT_EQ(track[0], 0x30 + (distance >> 16));
            EXPECT_EQ(track[1], (distance >> 8) & 0xFF);
            EXPECT_EQ(track[2], distance & 0xFF);
            const uint32_t number = track[3] << 24 | track[4] << 16 | track[5] << 8 | track[6];
            // f was already incremented when the frame was made, so f - 1 is the frame that the
            // second image opens.
            EXPECT_EQ(number, f - 1);
        }
    }
}

} // namespace
