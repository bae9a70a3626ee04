/*
 * Compares two ways of reading the same packed bytes: `ReadAll` builds a value for each record,
 * while `ReadWanted` asks about each record first and steps past those turned down. `EveryKind`
 * supplies the bytes, and both readers fill an `SRead`, so the tests can match record k of the
 * filtered read with record 2k + 1 of the full one. The full read serves as the reference, on the
 * good block as well as on damaged ones.
 */
#include "app/AttributeBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace attribute_block_wanted_test {

// Eight-bit channels, opaque unless said.
CColour16 C16(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    return CColour16(r, g, b, a);
}

// The defaulted comparison lets `EXPECT_EQ` check cell and attribute in one go.
struct SKey {
    int cell;
    TAttribute attribute;
    bool operator==(const SKey&) const = default;
};

CArg Ranged(float number) {
    CArg value(number);
    value.SetMin(-1.0f);
    value.SetMax(4.0f);
    value.SetDefault(3.0f);
    return value;
}

CArg Colours(std::vector<CColour16> colours) {
    CArg value(colours.front());
    for (size_t i = 1; i < colours.size(); ++i) {
        value.AddColour(colours[i]);
    }
    return value;
}

// Every kind of record the block packs, with sparse and full colour slots.
std::vector<unsigned char> EveryKind() {
    CArg numbered_flag(2.5f);
    numbered_flag = true;
    CColour16 every;
    every.SetRed(0.1f);
    every.SetGreen(0.2f);
    every.SetBlue(0.3f);
    every.SetCold(0.4f);
    every.SetWarm(0.5f);
    every.SetAmber(0.6f);
    every.SetUv(0.7f);
    CAttributeBlock block;
    // The nine records differ in what they carry, so stepping past one by a fixed size would miss
    // the next. The last two go through the typed adds and must be just as readable.
    EXPECT_TRUE(block.Add(-1, atDimmer, CArg(0.5f)));
    EXPECT_TRUE(block.Add(7, atDimmer, Ranged(-0.5f)));
    EXPECT_TRUE(block.Add(3, atShutter, CArg(true)));
    EXPECT_TRUE(block.Add(4, atShutter, numbered_flag));
    EXPECT_TRUE(block.Add(1, atColourRgb, CArg(C16(255, 128, 0))));
    EXPECT_TRUE(block.Add(2, atColourCmy, Colours({C16(1, 2, 3), every, C16(0, 0, 0, 1)})));
    EXPECT_TRUE(block.Add(65534, static_cast<TAttribute>(255), CArg(C16(10, 20, 30, 0))));
    EXPECT_TRUE(block.AddLevel(9, atIris, 0.25f));
    EXPECT_TRUE(block.AddColour(10, atColourRgb, C16(0, 0, 9)));
    // The span refers to bytes of the local block's report, so they are copied into the returned
    // vector before the block goes away.
    const std::span<const unsigned char> bytes = block.MakeReport(0).GetArgument1().GetBytes();
    return {bytes.begin(), bytes.end()};
}

// `keys` and `values` run in parallel: the same index means the same record.
struct SRead {
    std::vector<SKey> keys;
    std::vector<CArg> values;
    bool intact = false;
};

// Every record, read whole.
SRead ReadAll(std::span<const unsigned char> bytes) {
    SRead read;
    CArg value;
    read.intact = CAttributeBlock::ForEachIn(bytes, value, [&](int cell, TAttribute attribute, const CArg& got) {
        read.keys.push_back({cell, attribute});
        read.values.push_back(got);
    });
    return read;
}

// The records `want` keeps, the others stepped past; `asked` counts the keys.
SRead ReadWanted(std::span<const unsigned char> bytes, bool (*want)(size_t), size_t* asked = nullptr) {
    SRead read;
    size_t n = 0;
    read.intact = CAttributeBlock::ForEachWantedValue(
        bytes, [&](int, TAttribute) { return want(n++); },
        [&](int cell, TAttribute attribute, const CAttributeBlock::SValue& got) {
            read.keys.push_back({cell, attribute});
            CArg value;
            got.ToArg(value);
            read.values.push_back(value);
        });
    if (asked != nullptr) {
        *asked = n;
    }
    return read;
}

// Keeps positions 1, 3, 5 and 7 of the nine records: the ranged level, the flag made from a
// number, the record with several colours and the typed level. The records stepped past include
// the first and the last.
bool Odd(size_t n) {
    return n % 2 == 1;
}
bool None(size_t) {
    return false;
}

// A record nobody wants is stepped past by its length: the wanted ones after
// it read as a whole read gives them.
TEST(AttributeBlockWanted, RecordsNotWantedAreSteppedPastToTheWantedOnes) {
    const std::vector<unsigned char> bytes = EveryKind();
    const SRead all = ReadAll(bytes);
    ASSERT_TRUE(all.intact);
    ASSERT_GE(all.keys.size(), 6u);
    size_t asked = 0;
    const SRead odd = ReadWanted(bytes, &Odd, &asked);
    EXPECT_TRUE(odd.intact);
    EXPECT_EQ(asked, all.keys.size());
    // Nine records give 9 / 2 = 4 odd positions, as counting starts at 0.
    ASSERT_EQ(odd.keys.size(), all.keys.size() / 2);
    for (size_t k = 0; k < odd.keys.size(); ++k) {
        SCOPED_TRACE(k);
        const size_t n = 2 * k + 1;
        EXPECT_EQ(odd.keys[k], all.keys[n]);
        EXPECT_EQ(odd.values[k], all.values[n]);
        EXPECT_EQ(odd.values[k].GetMin(), all.values[n].GetMin());
        EXPECT_EQ(odd.values[k].GetMax(), all.values[n].GetMax());
        EXPECT_EQ(odd.values[k].GetDefault(), all.values[n].GetDefault());
        EXPECT_EQ(odd.values[k].GetCountColour(), all.values[n].GetCountColour());
    }
    // With nothing wanted, the walk consists of steps alone and must still end exactly at the end
    // of the block.
    EXPECT_TRUE(ReadWanted(bytes, &None).intact);
}

// Cut anywhere, or with a byte changed anywhere, a block read with records
// stepped past is damaged where a whole read finds it damaged, after the same
// records.
TEST(AttributeBlockWanted, DamageIsFoundWhereAWholeReadFindsIt) {
    const std::vector<unsigned char> whole = EveryKind();
    uint32_t length = 0;
    std::memcpy(&length, whole.data(), sizeof length);
    std::vector<std::vector<unsigned char>> damaged;
    // Each cut of four bytes or more gives two cases: one whose length word claims more than is
    // there, and one whose length fits the shortened bytes. At a cut of 20 the second case claims
    // 16, which is the layout word and the first record of 8 bytes.
    for (size_t cut = 0; cut < sizeof length + length; ++cut) {
        std::vector<unsigned char> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        // The length word still claims the whole block, or its part.
        damaged.push_back(bytes);
        if (bytes.size() >= sizeof length) {
            const auto shorter = static_cast<uint32_t>(bytes.size() - sizeof length);
            std::memcpy(bytes.data(), &shorter, sizeof shorter);
            damaged.push_back(bytes);
        }
    }
    // Starts at byte 12, behind the length and layout words, so only bytes of the records change.
    // Where the new byte equals the old one the block stays whole, which does no harm because the
    // two reads are compared with each other.
    for (size_t at = sizeof length + sizeof(uint64_t); at < sizeof length + length; ++at) {
        for (const unsigned char byte : {0x00, 0x05, 0x7F, 0x83, 0xFF}) {
            std::vector<unsigned char> bytes = whole;
            bytes[at] = byte;
            damaged.push_back(bytes);
        }
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const SRead all = ReadAll(damaged[i]);
        // The expectation is the full read's own verdict and not plain false, because some of
        // these blocks may still be well formed, such as one cut between two records with a
        // fitting length.
        EXPECT_EQ(ReadWanted(damaged[i], &None).intact, all.intact);
        const SRead odd = ReadWanted(damaged[i], &Odd);
        EXPECT_EQ(odd.intact, all.intact);
        for (size_t k = 0; k < odd.keys.size(); ++k) {
            // Fatal, because the next line would index past the end of `all.keys` if the filtered
            // read delivered a record that the full read never reached.
            ASSERT_LT(2 * k + 1, all.keys.size());
            EXPECT_EQ(odd.keys[k], all.keys[2 * k + 1]);
        }
    }
}

} // namespace attribute_block_wanted_test
