/*
 * Sends quarter-frame bytes through an assembler into a time code manager and compares what the
 * manager publishes. Sequence encodes a position as sixteen bytes, the assembler reports at piece
 * 7, and Published runs a clock cycle before reading the result. The manager must have tsMtc
 * selected before the bytes arrive, or the report is dropped.
 */
#include "engine/input/MidiQuarterFrame.h"

#include "engine/input/InputContext.h"
#include "engine/input/TimecodeManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A time code manager outside an engine.
const SInputContext c_no_engine;

// The eight quarter-frame messages (status and data byte each) of a position.
std::vector<unsigned char> Sequence(unsigned hours, unsigned minutes, unsigned seconds, unsigned frames,
                                    unsigned rate) {
    // The last nibble packs hour bit 4 with the rate: 16 hours at rate 2 gives 1 | 4 = 5, so piece
    // 7 is sent as 0x75.
    const unsigned nibbles[8] = {frames & 0x0F,  frames >> 4,  seconds & 0x0F, seconds >> 4,
                                 minutes & 0x0F, minutes >> 4, hours & 0x0F,   ((hours >> 4) & 1) | (rate << 1)};
    std::vector<unsigned char> bytes;
    for (unsigned piece = 0; piece < 8; ++piece) {
        bytes.push_back(0xF1);
        // The piece number sits in bits 4 to 6, which keeps the data byte below 0x80 and distinct
        // from status bytes.
        bytes.push_back(static_cast<unsigned char>((piece << 4) | nibbles[piece]));
    }
    return bytes;
}

// Starts from a default time code, so a field whose setter ignores its argument keeps the default.
CTimecode Expected(unsigned char h, unsigned char m, unsigned char s, unsigned char f, TTimecodeFps fps) {
    CTimecode tc;
    tc.SetHour(h);
    tc.SetMinute(m);
    tc.SetSecond(s);
    tc.SetFrame(f);
    tc.SetFps(fps);
    return tc;
}

// What the manager publishes at its next cycle.
CTimecode Published(CTimecodeManager& manager) {
    manager.OnClock(0.025f);
    return manager.GetTimecode();
}

TEST(MidiQuarterFrame, ReportsAssembledPositionsAsMtc) {
    CTimecodeManager manager(c_no_engine);
    manager.SetSource(tsMtc);
    CMidiQuarterFrame assembler(&manager);

    const std::vector<unsigned char> bytes = Sequence(1, 2, 3, 4, 1);
    ASSERT_EQ(bytes.size(), 16u);
    // Stops one byte short: even the status byte of piece 7 must not cause a report.
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        assembler.Feed(bytes[i]);
        EXPECT_EQ(Published(manager), CTimecode()) << "reported early at byte " << i;
    }
    assembler.Feed(bytes.back());
    EXPECT_EQ(Published(manager), Expected(1, 2, 3, 4, tf25));

    // With rate 1 checked above, these cases cover the remaining rate codes; hours 23 and 16 also
    // need the bit carried by piece 7.
    const struct {
        unsigned h, m, s, f, rate;
        CTimecode expected;
    } cases[] = {{23, 59, 59, 23, 0, Expected(23, 59, 59, 23, tf24)},
                 {16, 0, 0, 0, 2, Expected(16, 0, 0, 0, tf30Drop)},
                 {10, 20, 30, 29, 3, Expected(10, 20, 30, 29, tf30)}};
    // The assembler is reused, so each sequence must overwrite all the pieces of the one before.
    for (const auto& c : cases) {
        for (unsigned char byte : Sequence(c.h, c.m, c.s, c.f, c.rate)) {
            assembler.Feed(byte);
        }
        EXPECT_EQ(Published(manager), c.expected) << c.expected.GetString();
    }
}

TEST(MidiQuarterFrame, ManagerKeepsNothingFromAnotherSource) {
    CTimecodeManager manager(c_no_engine);
    CMidiQuarterFrame assembler(&manager);
    for (TTimecodeSource source : {tsInternal, tsSmpte, tsOsc}) {
        manager.SetSource(source);
        for (unsigned char byte : Sequence(1, 2, 3, 4, 1)) {
            assembler.Feed(byte);
        }
        // Equality with a default time code shows that the MTC report changed nothing.
        EXPECT_EQ(Published(manager), CTimecode()) << source;
    }
}

TEST(MidiQuarterFrame, FramesBeyondTheRangeAreDropped) {
    CTimecodeManager manager(c_no_engine);
    manager.SetSource(tsMtc);
    CMidiQuarterFrame assembler(&manager);
    for (unsigned char byte : Sequence(1, 2, 3, 4, 3)) {
        assembler.Feed(byte);
    }
    // 31 is 0x1F, sent as nibbles 0xF and 1. The expected frame is 0 and not the 4 sent before, so
    // a refused frame does not fall back to the previous position.
    for (unsigned char byte : Sequence(1, 2, 3, 31, 3)) {
        assembler.Feed(byte);
    }
    EXPECT_EQ(Published(manager), Expected(1, 2, 3, 0, tf30)); // SetFrame ignores 31, the default frame stays

    // Without a manager, a full sequence including piece 7 must still be accepted.
    CMidiQuarterFrame unattached(nullptr);
    for (unsigned char byte : Sequence(1, 2, 3, 4, 3)) {
        unattached.Feed(byte);
    }
}

// Streams cut, disordered or spoilt: each piece 7 reports what the pieces
// seen so far set.
TEST(MidiQuarterFrame, IrregularStreamsReportAtEachPieceSeven) {
    struct SCase {
        const char* name;
        std::vector<unsigned char> bytes;
        CTimecode expected;
    };
    const std::vector<unsigned char> full = Sequence(1, 2, 3, 4, 1);
    // Starting at byte 8 skips pieces 0 to 3, so frames and seconds stay 0. In the disordered
    // stream 0x35 and 0x21 assemble seconds 0x51 = 81, and 0x76 gives rate 3 with hour bit 4
    // clear.
    const std::vector<SCase> cases = {
        {"starts at piece 4", std::vector<unsigned char>(full.begin() + 8, full.end()), Expected(1, 2, 0, 0, tf25)},
        {"bytes above 0x7F between the pieces",
         {0xF1, 0x04, 0xF8, 0xF1, 0x10, 0xFE, 0xF1, 0x63, 0xF1, 0x72},
         Expected(3, 0, 0, 4, tf25)},
        {"pieces out of order", {0xF1, 0x35, 0xF1, 0x21, 0xF1, 0x6F, 0xF1, 0x76}, Expected(15, 0, 81, 0, tf30)},
        {"hour 31", Sequence(31, 0, 0, 0, 3), Expected(31, 0, 0, 0, tf30)},
    };
    for (const SCase& c : cases) {
        // Pieces persist in an assembler, so each case needs a new one to start from zero.
        CTimecodeManager manager(c_no_engine);
        manager.SetSource(tsMtc);
        CMidiQuarterFrame assembler(&manager);
        for (unsigned char byte : c.bytes) {
            assembler.Feed(byte);
        }
        EXPECT_EQ(Published(manager), c.expected) << c.name;
    }
}

} // namespace
