/*
 * Exercises an address made of message type, channel and index: its labels, reading a label back,
 * unpacking a message word, matching and order. Make builds the values through the setters, and
 * whole addresses are then compared. Loading into a preset object shows that Load replaces all
 * three parts, including those it cannot find in the text. Channel -1 means any channel in
 * CompareX and is also what Load sets when it finds no channel.
 */
#include "base/MidiAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace midi_address_test {

CMidiAddress Make(TMidiMessageType type, int channel, unsigned char index) {
    CMidiAddress a;
    a.SetMessageType(type);
    a.SetChannel(channel);
    a.SetIndex(index);
    return a;
}

TEST(MidiAddress, DefaultAndLabels) {
    const CMidiAddress a;
    EXPECT_EQ(a.GetMessageType(), mtNoteOn);
    EXPECT_EQ(a.GetChannel(), 0);
    EXPECT_EQ(a.GetIndex(), 0);

    // The long label carries the type as a number, 9 for note on, which Load can read back. The
    // short one has the name instead and drops the channel.
    const CMidiAddress note = Make(mtNoteOn, 0, 60);
    EXPECT_EQ(note.GetLabel(), "Channel 0 - Message 9 - Index 60");
    EXPECT_EQ(note.GetLabelShort(), "Note On - Index 60");
    EXPECT_EQ(Make(mtControlChange, -1, 7).GetLabel(), "Channel -1 - Message 11 - Index 7");
    EXPECT_EQ(Make(static_cast<TMidiMessageType>(3), 2, 255).GetLabelShort(), "Unknown - Index 255");
}

TEST(MidiAddress, MessageTypeNames) {
    // Names exist for 8 to 15. The values on both sides of that range, 0 and the largest 32-bit
    // number give Unknown.
    const struct {
        uint32_t type;
        const char* name;
    } cases[] = {{8, "Note Off"},        {9, "Note On"},           {10, "AfterTouch"},  {11, "Control Change"},
                 {12, "Program Change"}, {13, "Channel Pressure"}, {14, "Pitch Wheel"}, {15, "Clock"},
                 {0, "Unknown"},         {7, "Unknown"},           {16, "Unknown"},     {0xFFFFFFFF, "Unknown"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CMidiAddress::MessageTypeToString(static_cast<TMidiMessageType>(c.type)), c.name) << c.type;
    }
}

// Every label written for channels -1 to 15 and every message type reads back.
TEST(MidiAddress, LabelRoundTrip) {
    for (int channel = -1; channel <= 15; ++channel) {
        for (uint32_t type = mtNoteOff; type <= mtClock; ++type) {
            for (unsigned index : {0u, 1u, 60u, 127u, 255u}) {
                const CMidiAddress original =
                    Make(static_cast<TMidiMessageType>(type), channel, static_cast<unsigned char>(index));
                // Index 99 occurs in none of the labels, so a label whose index was not read
                // cannot pass.
                CMidiAddress loaded = Make(mtClock, 9, 99);
                loaded.Load(original.GetLabel());
                EXPECT_EQ(loaded, original) << original.GetLabel();
            }
        }
    }
}

// The type is a plain number here because a label can carry one without an enumerator, such as
// 0xFFFFFFFF.
struct LoadCase {
    const char* text;
    int channel;
    uint32_t type;
    unsigned index;
};

class MidiAddressLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(MidiAddressLoad, Table) {
    const LoadCase& c = GetParam();
    CMidiAddress a = Make(mtClock, 9, 99);
    a.Load(c.text);
    EXPECT_EQ(a.GetChannel(), c.channel) << '"' << c.text << '"';
    EXPECT_EQ(static_cast<uint32_t>(a.GetMessageType()), c.type) << '"' << c.text << '"';
    EXPECT_EQ(a.GetIndex(), c.index) << '"' << c.text << '"';
}

// Parts that are not found become channel -1, type 8 and index 0. The index keeps its low byte:
// 300 - 256 gives 44, and -1 gives 255. Of the word channel, the first letter may be small or
// capital, but CHANNEL is not recognised.
INSTANTIATE_TEST_SUITE_P(
    Table, MidiAddressLoad,
    testing::Values(LoadCase{"channel 5", 5, 8, 0}, LoadCase{"Channel 3 - Message 12 - Index 1", 3, 12, 1},
                    LoadCase{"channel 3 - Message 12 - Index 1", 3, 12, 1},
                    // Without the channel word: any channel, and the parts still read.
                    LoadCase{"Chan 2 - Message 11 - Index 300", -1, 11, 44},
                    LoadCase{"CHANNEL 2 - Message 11 - Index 3", -1, 11, 3}, LoadCase{"", -1, 8, 0},
                    LoadCase{"garbage", -1, 8, 0}, LoadCase{"-", -1, 8, 0}, LoadCase{"---", -1, 8, 0},
                    // The sign of a negative channel is not taken for a separator.
                    LoadCase{"Channel -1 - Message 10 - Index 5", -1, 10, 5},
                    LoadCase{"Channel -7 - Message 10 - Index 5", -7, 10, 5},
                    LoadCase{"Channel +4 - Message 13 - Index 2", 4, 13, 2},
                    // The C scanning rules: hexadecimal and octal channels, blanks, signs.
                    LoadCase{"Channel 0x0F - Message 9 - Index 1", 15, 9, 1},
                    LoadCase{"Channel 010 - Message 9 - Index 1", 8, 9, 1},
                    LoadCase{"Channel 1-Message 9-Index 2", 1, 9, 2},
                    LoadCase{"Channel 1 -   Message 9 -  Index 2", 1, 9, 2},
                    // Only the channel's sign is skipped; the one of a message number separates.
                    LoadCase{"Channel 1 - Message -1 - Index 2", 1, 0xFFFFFFFF, 0},
                    LoadCase{"Channel 1 - Message 9 - Index -1", 1, 9, 255},
                    LoadCase{"Channel 1 - Message 9 - Index +300", 1, 9, 44},
                    LoadCase{"Channel 1 - Message 9", 1, 9, 0}, LoadCase{"Channel 1 - Index 4", 1, 8, 4},
                    LoadCase{"Channel 1 - Message x - Index 4", 1, 8, 4},
                    LoadCase{"Channel 1 - Message 99999999999999999999 - Index 4", 1, 0xFFFFFFFF, 4},
                    LoadCase{"Channel x - Message 9 - Index 4", -1, 9, 4}));

// The channel is not checked, so its value for a number beyond the int range stays open; the parts
// after it must still be read.
TEST(MidiAddress, LoadHugeChannelKeepsTheOtherParts) {
    CMidiAddress a;
    a.Load("Channel 99999999999999999999 - Message 12 - Index 4");
    EXPECT_EQ(a.GetMessageType(), mtProgramChange);
    EXPECT_EQ(a.GetIndex(), 4);
}

TEST(MidiAddress, PackedMessages) {
    // All three parts start with values other than the expected ones. In 0x903C the low byte 0x3C
    // is index 60, the digit 0 above it the channel and the digit 9 the type.
    CMidiAddress a = Make(mtClock, -1, 1);
    a = 0x903Cu;
    EXPECT_EQ(a, Make(mtNoteOn, 0, 60));
    a = 0xB17Fu;
    EXPECT_EQ(a, Make(mtControlChange, 1, 127));
    // 0xEE splits into type 14 and channel 14. Index 0xF0 stays whole although MIDI data bytes end
    // at 127.
    a = 0x1234EEF0u; // bits above the status byte take no part
    EXPECT_EQ(a, Make(mtPitchWheel, 14, 0xF0));
}

TEST(MidiAddress, CompareXAndOrder) {
    // In CompareX, -1 on either side matches any channel, while type and index have to be equal.
    const CMidiAddress any = Make(mtControlChange, -1, 7);
    EXPECT_TRUE(any.CompareX(Make(mtControlChange, 0, 7)));
    EXPECT_TRUE(any.CompareX(Make(mtControlChange, 15, 7)));
    EXPECT_FALSE(any.CompareX(Make(mtControlChange, 15, 8)));
    EXPECT_FALSE(any.CompareX(Make(mtNoteOn, 15, 7)));

    const CMidiAddress three = Make(mtControlChange, 3, 7);
    EXPECT_TRUE(three.CompareX(Make(mtControlChange, 3, 7)));
    EXPECT_TRUE(three.CompareX(any));
    EXPECT_FALSE(three.CompareX(Make(mtControlChange, 4, 7)));

    EXPECT_EQ(three, Make(mtControlChange, 3, 7));
    // Equality has no wildcard: channel -1 and channel 3 are different addresses.
    EXPECT_NE(three, any);
    EXPECT_NE(three, Make(mtNoteOn, 3, 7));
    EXPECT_NE(three, Make(mtControlChange, 3, 8));

    // Order looks at the channel only, as signed numbers.
    EXPECT_FALSE(Make(mtNoteOn, 3, 1) < Make(mtNoteOn, 3, 2));
    // Neither of the two is less than the other though they are unequal, so a sorted set using
    // this order would keep one of them.
    EXPECT_FALSE(Make(mtNoteOn, 3, 2) < Make(mtNoteOn, 3, 1));
    EXPECT_FALSE(Make(mtNoteOn, 3, 2) > Make(mtClock, 3, 1));
    EXPECT_TRUE(any < three);
    EXPECT_TRUE(three > any);
}

} // namespace midi_address_test
