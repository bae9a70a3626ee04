/*
 * Feeds single bytes to the assembler and records what it reports. The high nibble of a data byte
 * numbers the piece and the low nibble carries its value; piece 7 triggers NotifyManager. Pieces
 * are accepted here even without a preceding 0xF1, and they persist from one report to the next.
 */
#include "engine/input/BaseQuarterFrame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct CReport {
    unsigned hours, minutes, seconds, frames;
    TTimecodeFps fps;
};

class CRecorder : public CBaseQuarterFrame {
public:
    // Copies the fields at the moment of the call, because later pieces go on changing them.
    void NotifyManager(TTimecodeFps fps) override { reports.push_back({m_hours, m_minutes, m_seconds, m_frames, fps}); }
    std::vector<CReport> reports;
};

TEST(BaseQuarterFrame, ActiveFollowsTheStatusByte) {
    CRecorder recorder;
    EXPECT_FALSE(recorder.GetActive());
    recorder.Feed(0xF1);
    EXPECT_TRUE(recorder.GetActive());
    recorder.Feed(0x05);
    EXPECT_FALSE(recorder.GetActive());
    recorder.Feed(0xF1);
    recorder.Feed(0xF8); // a clock byte in between: cleared, otherwise ignored
    EXPECT_FALSE(recorder.GetActive());
    EXPECT_TRUE(recorder.reports.empty());
}

TEST(BaseQuarterFrame, PiecesAndRates) {
    CRecorder recorder;
    // Frames 0x1D, seconds 0x3B, minutes 0x2A, hours low nibble 7.
    for (unsigned char byte : {0x0D, 0x11, 0x2B, 0x33, 0x4A, 0x52, 0x67}) {
        recorder.Feed(byte);
    }
    EXPECT_TRUE(recorder.reports.empty());
    // Bit 0 of piece 7 is bit 4 of the hours and bits 1 and 2 are the rate: 0x73 gives 16 + 7 = 23
    // hours and rate 1, tf25. Bit 3 has no effect, so 0x7F reports the same as 0x77.
    const struct {
        unsigned char piece7;
        unsigned hours;
        TTimecodeFps fps;
    } cases[] = {{0x70, 7, tf24}, {0x73, 23, tf25}, {0x74, 7, tf30Drop}, {0x77, 23, tf30}, {0x7F, 23, tf30}};
    for (const auto& c : cases) {
        // Only piece 7 is repeated, so the other fields must survive each report.
        recorder.Feed(c.piece7);
        ASSERT_FALSE(recorder.reports.empty());
        const CReport& r = recorder.reports.back();
        EXPECT_EQ(r.hours, c.hours) << int{c.piece7};
        EXPECT_EQ(r.minutes, 0x2Au);
        EXPECT_EQ(r.seconds, 0x3Bu);
        EXPECT_EQ(r.frames, 0x1Du);
        EXPECT_EQ(r.fps, c.fps) << int{c.piece7};
    }
    EXPECT_EQ(recorder.reports.size(), 5u);

    // The high bits of the hours above bit 4 are cleared by the eighth piece.
    recorder.Feed(0x6F);
    recorder.Feed(0x71);
    EXPECT_EQ(recorder.reports.back().hours, 0x1Fu);
    recorder.Feed(0x15); // frames high nibble 5: kept as assembled
    recorder.Feed(0x70);
    EXPECT_EQ(recorder.reports.back().frames, 0x5Du);
    EXPECT_EQ(recorder.reports.back().hours, 0x0Fu);
}

} // namespace
