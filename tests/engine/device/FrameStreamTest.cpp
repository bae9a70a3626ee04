// The frame stream of the recording devices against golden bytes, and the
// simulator's reference decoder against random recordings.
#include "SimRecorder.h"
#include "engine/device/Vennix1.h"
#include "engine/device/Vennix2.h"

#include <gtest/gtest.h>

#include <bitset>
#include <memory>
#include <random>
#include <vector>

namespace {

using TFrameBytes = std::vector<uint8_t>;

// A Vennix2 without its link: the frames stay in its upload queue.
class FrameStreamTest : public ::testing::Test {
protected:
    FrameStreamTest() : m_device(std::make_unique<CVennix2>(nullptr, nullptr, CIpAddress("127.0.0.1:5000"))) {
        m_device->RequestStopLink();
        m_all.set();
        m_device->StoreStart(0);
    }

    // Channel c of the whole buffer (512 * u + c) at that level.
    void Level(unsigned channel, uint8_t level) {
        m_levels[channel / 512][channel % 512] = level;
        m_device->SetUniverseOut(channel / 512, m_levels[channel / 512]);
    }

    // The bytes one frame appends.
    TFrameBytes Frame(const std::bitset<512>& m0, const std::bitset<512>& m1, const std::bitset<512>& m2,
                      const std::bitset<512>& m3) {
        const std::size_t before = m_device->StoreBytesRemaining();
        m_device->StoreFrame(m0, m1, m2, m3);
        const auto& bytes = m_device->GetUploadBytes();
        return TFrameBytes(bytes.begin() + static_cast<std::ptrdiff_t>(before), bytes.end());
    }
    TFrameBytes Frame() { return Frame(m_all, m_all, m_all, m_all); }

    std::unique_ptr<CVennix2> m_device;
    std::bitset<512> m_all;
    uint8_t m_levels[4][512] = {};
};

TEST_F(FrameStreamTest, TheExampleFrameAndEscapes) {
    Level(6, 9);
    Level(300, 9);
    Frame();
    Level(5, 255);
    Level(6, 0);
    Level(7, 0xD0);
    Level(300, 0);
    EXPECT_EQ(Frame(), (TFrameBytes{0x30, 0x05, 0x03, 0xFF, 0x00, 0xC0, 0xD0, 0x21, 0x2C, 0xD0}));

    Level(192, 1);
    EXPECT_EQ(Frame(), (TFrameBytes{0x10, 0xC0, 0xC0, 0x01, 0xD0}));
    Level(192 + 256, 0xE0);
    EXPECT_EQ(Frame(), (TFrameBytes{0x11, 0xC0, 0xC0, 0xC0, 0xE0, 0xD0}));
    // Nothing changed: the end byte alone.
    EXPECT_EQ(Frame(), (TFrameBytes{0xD0}));
    EXPECT_EQ(m_device->GetStoredFrames(), 5u);
}

TEST_F(FrameStreamTest, RunsSplitIntoBlocksOfAtMost32) {
    struct Case {
        unsigned count;
        TFrameBytes heads; // first byte, lower byte and count of each record
    };
    const Case cases[] = {
        {1, {0x10, 0x20}},
        {2, {0x30, 0x20, 2}},
        {33, {0x30, 0x20, 32, 0x10, 0x40}},
        {40, {0x30, 0x20, 32, 0x30, 0x40, 8}},
    };
    uint8_t level = 1;
    for (const Case& c : cases) {
        ++level;
        for (unsigned i = 0; i < c.count; ++i) {
            Level(0x20 + i, level);
        }
        const TFrameBytes bytes = Frame();
        TFrameBytes expected;
        unsigned at = 0;
        for (std::size_t h = 0; h < c.heads.size();) {
            const bool block = (c.heads[h] & 0xF0) == 0x30;
            const unsigned n = block ? c.heads[h + 2] : 1;
            expected.insert(expected.end(), c.heads.begin() + static_cast<std::ptrdiff_t>(h),
                            c.heads.begin() + static_cast<std::ptrdiff_t>(h + (block ? 3 : 2)));
            expected.insert(expected.end(), n, level);
            h += block ? 3 : 2;
            at += n;
        }
        expected.push_back(0xD0);
        EXPECT_EQ(at, c.count);
        EXPECT_EQ(bytes, expected) << c.count << " adjacent changes";
        for (unsigned i = 0; i < c.count; ++i) {
            Level(0x20 + i, 0);
        }
        Frame();
    }
}

TEST_F(FrameStreamTest, ZerosAndTheLastChannel) {
    for (unsigned c = 10; c < 13; ++c) {
        Level(c, 7);
    }
    Frame();
    for (unsigned c = 10; c < 13; ++c) {
        Level(c, 0);
    }
    // A run of zeros carries no levels; one non-zero level makes it carry all.
    EXPECT_EQ(Frame(), (TFrameBytes{0x40, 0x0A, 0x03, 0xD0}));
    Level(10, 4);
    Level(11, 4);
    Frame();
    Level(10, 0);
    Level(11, 5);
    EXPECT_EQ(Frame(), (TFrameBytes{0x30, 0x0A, 0x02, 0x00, 0x05, 0xD0}));

    Level(2046, 3);
    Level(2047, 3);
    Frame();
    // 2047 is always a single record, even beside a changed 2046.
    Level(2047, 0x99);
    EXPECT_EQ(Frame(), (TFrameBytes{0x17, 0xFF, 0x99, 0xD0}));
    Level(2047, 0);
    EXPECT_EQ(Frame(), (TFrameBytes{0x27, 0xFF, 0xD0}));
}

TEST_F(FrameStreamTest, FirstFrameAndMasks) {
    std::bitset<512> none;
    std::bitset<512> some;
    some.set(4);
    some.set(5);
    Level(3, 9);
    Level(4, 0);
    Level(5, 8);
    Level(512 + 1, 7);
    // Only selected channels that are not 0 go into the first frame.
    EXPECT_EQ(Frame(some, none, none, none), (TFrameBytes{0x10, 0x05, 0x08, 0xD0}));
    Level(3, 1);
    Level(5, 1);
    EXPECT_EQ(Frame(some, none, none, none), (TFrameBytes{0x10, 0x05, 0x01, 0xD0}));
    // The masked channel 3 and channel 513 were never written.
    EXPECT_EQ(Frame(none, none, none, none), (TFrameBytes{0xD0}));

    // A new recording starts from zero again.
    m_device->StoreStart(1);
    EXPECT_EQ(m_device->StoreBytesRemaining(), 0u);
    EXPECT_EQ(Frame(some, none, none, none), (TFrameBytes{0x10, 0x05, 0x01, 0xD0}));
}

TEST(FrameStreamVennix1, LastChannelIs1023AndUniversesAboveOneWriteOne) {
    CVennix1 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    device.RequestStopLink();
    uint8_t levels[512] = {};
    levels[511] = 0x42;
    levels[510] = 0x41;
    device.SetUniverseOut(5, levels);
    std::bitset<512> all;
    all.set();
    std::bitset<512> none;
    device.StoreStart(15);
    device.StoreFrame(none, all);
    const auto& bytes = device.GetUploadBytes();
    EXPECT_EQ(TFrameBytes(bytes.begin(), bytes.end()), (TFrameBytes{0x33, 0xFE, 0x02, 0x41, 0x42, 0xD0}));
    levels[511] = 0x43;
    device.SetUniverseOut(1, levels);
    device.StoreFrame(all, all);
    EXPECT_EQ(TFrameBytes(bytes.begin() + 6, bytes.end()), (TFrameBytes{0x13, 0xFF, 0x43, 0xD0}));
    device.StoreFinish();
    EXPECT_EQ(bytes.back(), 0xE0);

    // Beyond the sixteen recordings nothing starts: the old one stays.
    const std::size_t kept = device.StoreBytesRemaining();
    device.StoreStart(16);
    EXPECT_EQ(device.StoreBytesRemaining(), kept);
    // Sixteen whatever the device reports.
    device.ParseIncomingData(CCoreCommand{dcRecorderGetMemories, 0, 0, 0, 4, {4}});
    EXPECT_EQ(device.GetNrOfRecordings(), 4u);
    device.StoreStart(15);
    EXPECT_EQ(device.StoreBytesRemaining(), 0u);
}

// Random recordings, encoded by the device and decoded by the simulator's
// own decoder, give back their frames on the selected channels.
TEST(FrameStreamDecoder, RandomRecordingsRoundTrip) {
    std::mt19937 random(67);
    for (int run = 0; run < 20; ++run) {
        CVennix2 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
        device.RequestStopLink();
        std::bitset<512> masks[4];
        for (auto& mask : masks) {
            for (unsigned c = 0; c < 512; ++c) {
                mask[c] = random() % 4 != 0;
            }
        }
        device.StoreStart(run % 16);
        std::vector<std::vector<uint8_t>> expected;
        uint8_t levels[4][512] = {};
        const int frames = 1 + static_cast<int>(random() % 30);
        for (int f = 0; f < frames; ++f) {
            const unsigned changes = random() % 300;
            for (unsigned i = 0; i < changes; ++i) {
                const unsigned channel = random() % 2048;
                // Markers and zeros are the interesting levels.
                const uint8_t pick[] = {0, 0xC0, 0xD0, 0xE0, static_cast<uint8_t>(random())};
                levels[channel / 512][channel % 512] = pick[random() % 5];
                // Runs: neighbours change too.
                for (unsigned n = 1; n < random() % 40 && channel + n < 2048; ++n) {
                    levels[(channel + n) / 512][(channel + n) % 512] = static_cast<uint8_t>(random());
                }
            }
            for (unsigned u = 0; u < 4; ++u) {
                device.SetUniverseOut(u, levels[u]);
            }
            device.StoreFrame(masks[0], masks[1], masks[2], masks[3]);
            std::vector<uint8_t> frame(2048);
            for (unsigned c = 0; c < 2048; ++c) {
                frame[c] = masks[c / 512][c % 512] ? levels[c / 512][c % 512] : 0;
            }
            expected.push_back(frame);
        }
        device.StoreFinish();
        const auto& bytes = device.GetUploadBytes();
        std::vector<std::vector<uint8_t>> decoded;
        bool ended = false;
        ASSERT_TRUE(CSimFrameDecoder::Decode(TFrameBytes(bytes.begin(), bytes.end()), 2048, decoded, &ended));
        EXPECT_TRUE(ended);
        ASSERT_EQ(decoded.size(), expected.size());
        for (std::size_t f = 0; f < expected.size(); ++f) {
            ASSERT_EQ(decoded[f], expected[f]) << "run " << run << " frame " << f;
        }
    }
}

} // namespace
