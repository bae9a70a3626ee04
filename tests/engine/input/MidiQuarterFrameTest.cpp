#include "engine/input/MidiQuarterFrame.h"

#include "engine/input/TimecodeManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The eight quarter-frame messages (status and data byte each) of a position.
std::vector<unsigned char> Sequence(unsigned hours, unsigned minutes, unsigned seconds, unsigned frames,
                                    unsigned rate) {
    const unsigned nibbles[8] = {frames & 0x0F,  frames >> 4,  seconds & 0x0F, seconds >> 4,
                                 minutes & 0x0F, minutes >> 4, hours & 0x0F,   ((hours >> 4) & 1) | (rate << 1)};
    std::vector<unsigned char> bytes;
    for (unsigned piece = 0; piece < 8; ++piece) {
        bytes.push_back(0xF1);
        bytes.push_back(static_cast<unsigned char>((piece << 4) | nibbles[piece]));
    }
    return bytes;
}

CTimecode Expected(unsigned char h, unsigned char m, unsigned char s, unsigned char f, TTimecodeFps fps) {
    CTimecode tc;
    tc.SetHour(h);
    tc.SetMinute(m);
    tc.SetSecond(s);
    tc.SetFrame(f);
    tc.SetFps(fps);
    return tc;
}

TEST(MidiQuarterFrame, ReportsAssembledPositionsAsMtc) {
    CTimecodeManager manager(nullptr);
    manager.SetSource(tsMtc);
    CMidiQuarterFrame assembler(&manager);

    const std::vector<unsigned char> bytes = Sequence(1, 2, 3, 4, 1);
    ASSERT_EQ(bytes.size(), 16u);
    CTimecode fed;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        assembler.Feed(bytes[i]);
        EXPECT_FALSE(manager.TakeFed(fed)) << "reported early at byte " << i;
    }
    assembler.Feed(bytes.back());
    ASSERT_TRUE(manager.TakeFed(fed));
    EXPECT_EQ(fed, Expected(1, 2, 3, 4, tf25));

    const struct {
        unsigned h, m, s, f, rate;
        CTimecode expected;
    } cases[] = {{23, 59, 59, 23, 0, Expected(23, 59, 59, 23, tf24)},
                 {16, 0, 0, 0, 2, Expected(16, 0, 0, 0, tf30Drop)},
                 {10, 20, 30, 29, 3, Expected(10, 20, 30, 29, tf30)}};
    for (const auto& c : cases) {
        for (unsigned char byte : Sequence(c.h, c.m, c.s, c.f, c.rate)) {
            assembler.Feed(byte);
        }
        ASSERT_TRUE(manager.TakeFed(fed));
        EXPECT_EQ(fed, c.expected) << c.expected.GetString();
    }
}

TEST(MidiQuarterFrame, ManagerKeepsNothingFromAnotherSource) {
    CTimecodeManager manager(nullptr);
    CMidiQuarterFrame assembler(&manager);
    for (TTimecodeSource source : {tsInternal, tsSmpte, tsOsc}) {
        manager.SetSource(source);
        for (unsigned char byte : Sequence(1, 2, 3, 4, 1)) {
            assembler.Feed(byte);
        }
        CTimecode fed;
        EXPECT_FALSE(manager.TakeFed(fed)) << source;
    }
}

TEST(MidiQuarterFrame, FramesBeyondTheRangeAreDropped) {
    CTimecodeManager manager(nullptr);
    manager.SetSource(tsMtc);
    CMidiQuarterFrame assembler(&manager);
    for (unsigned char byte : Sequence(1, 2, 3, 4, 3)) {
        assembler.Feed(byte);
    }
    for (unsigned char byte : Sequence(1, 2, 3, 31, 3)) {
        assembler.Feed(byte);
    }
    CTimecode fed;
    ASSERT_TRUE(manager.TakeFed(fed));
    EXPECT_EQ(fed, Expected(1, 2, 3, 0, tf30)); // SetFrame ignores 31, the default frame stays

    CMidiQuarterFrame unattached(nullptr);
    for (unsigned char byte : Sequence(1, 2, 3, 4, 3)) {
        unattached.Feed(byte);
    }
}

} // namespace
