/*
 * Checks the texts for MIDI controller numbers and note numbers. A table samples controllers
 * around the borders of named groups, a loop derives the names of the fine controllers from their
 * coarse partners, and another loop covers all 256 note values. Both functions take a byte, so the
 * tests go past 127, where MIDI data ends.
 */
#include "base/MidiNames.h"

#include <gtest/gtest.h>

namespace midi_names_test {

struct NameCase {
    int number;
    const char* name;
};

class MidiControllerName : public testing::TestWithParam<NameCase> {};

TEST_P(MidiControllerName, Table) {
    EXPECT_EQ(MidiControllerFunctionToString(static_cast<unsigned char>(GetParam().number)), GetParam().name);
}

// The comparison is exact, so wording such as knop is part of the expected text.
INSTANTIATE_TEST_SUITE_P(Cases, MidiControllerName,
                         testing::Values(NameCase{0, "Bank Select MSB"}, NameCase{3, "Undefined"},
                                         NameCase{6, "Data Entry knop MSB"}, NameCase{38, "Data Entry knop LSB"},
                                         NameCase{51, "General Purpose Controller 4 LSB"}, NameCase{52, "Undefined"},
                                         NameCase{64, "Sustain Pedal"}, NameCase{68, "Undefined"},
                                         NameCase{69, "Hold 2"}, NameCase{83, "General Purpose Controller 8"},
                                         NameCase{84, "Undefined"}, NameCase{98, "Non-Registered Parameter number LSB"},
                                         NameCase{101, "Registered Parameter number MSB"}, NameCase{121, "Undefined"},
                                         NameCase{122, "Channel Mode Message"}, NameCase{123, "Channel Mode Message"},
                                         NameCase{127, "Channel Mode Message"}, NameCase{128, "Undefined"},
                                         NameCase{200, "Undefined"}, NameCase{255, "Undefined"}));

TEST(MidiNames, FineControllersMirrorTheCoarseOnes) {
    int named = 0;
    for (int n = 0; n < 32; ++n) {
        std::string coarse = MidiControllerFunctionToString(static_cast<unsigned char>(n));
        // In MIDI, controllers 32 to 63 carry the low part of controllers 0 to 31, so n + 32 is
        // the partner: 6 pairs with 38.
        const std::string fine = MidiControllerFunctionToString(static_cast<unsigned char>(n + 32));
        if (coarse == "Undefined") {
            EXPECT_EQ(fine, "Undefined") << n;
            continue;
        }
        ++named;
        // An assertion that ends the test is needed here, because the next step overwrites the
        // last three letters on the assumption that they are MSB.
        ASSERT_EQ(coarse.substr(coarse.size() - 4), " MSB") << n;
        coarse.replace(coarse.size() - 3, 3, "LSB");
        EXPECT_EQ(fine, coarse) << n;
    }
    // Without this count the loop would also pass if all the names were Undefined.
    EXPECT_EQ(named, 14);
}

TEST(MidiNames, OnlyTheOctaveFromMiddleCIsNamed) {
    const char* const octave[] = {"C4", "C#4", "D4", "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4"};
    for (int n = 0; n < 256; ++n) {
        // 60 picks entry 0, C4, and 71 entry 11, B4; their neighbours 59 and 72 already give the
        // dash.
        const char* expected = n >= 60 && n < 72 ? octave[n - 60] : "-";
        EXPECT_EQ(MidiNoteToString(static_cast<unsigned char>(n)), expected) << n;
    }
}

} // namespace midi_names_test
