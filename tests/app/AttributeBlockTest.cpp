/*
 * Round trips of fixture values through a packed block: values go in with `Add`, `AddLevel` or
 * `AddColour`, `MakeReport` turns them into one `CCmdItem`, and the readers walk its argument
 * bytes back into cell, attribute and value. Most tests compare the result with what was sent
 * through `ExpectSameValue`, so a value counts as kept only if its range, default, flags and
 * colour slots came back too. The rest pin down the edges: what is refused, when the block is
 * full, how reading stops at damaged bytes, and what the layout word depends on. Each test builds
 * its own blocks and shares no state with the others; where a block serves again, `Clear` comes
 * before the next adds.
 */
#include "app/AttributeBlock.h"
#include "base/Coordinate.h"
#include "base/OrvelImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <tuple>
#include <vector>

namespace attribute_block_test {

// Eight-bit channels, opaque unless said.
CColour16 C16(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    return CColour16(r, g, b, a);
}

// One unpacked or expected record. It owns its value, so it stays valid after the reader moves on
// to the next record or the report is gone.
struct SRecord {
    int cell;
    TAttribute attribute;
    CArg value;
};

// Collects the records in the order the walk meets them. On a damaged report the result still
// holds the records read before the damage, so a caller that cares must pass `intact`, which takes
// the result of `ForEach`; null leaves it out.
std::vector<SRecord> Unpack(const CCmdItem& report, bool* intact = nullptr) {
    std::vector<SRecord> records;
    // One `CArg` serves the whole walk, so a record that failed to reset it would inherit members
    // from the one before. `push_back` below stores a copy of what each record looked like at its
    // own turn.
    CArg value;
    const bool whole = CAttributeBlock::ForEach(report, value, [&](int cell, TAttribute attribute, const CArg& got) {
        records.push_back({cell, attribute, got});
    });
    if (intact != nullptr) {
        *intact = whole;
    }
    return records;
}

// Every member a copy of the value takes over, as its getters read it.
void ExpectSameValue(const CArg& got, const CArg& sent) {
    EXPECT_EQ(got.GetType(), sent.GetType());
    EXPECT_EQ(got, sent);
    EXPECT_EQ(static_cast<float>(got), static_cast<float>(sent));
    EXPECT_EQ(got.GetMin(), sent.GetMin());
    EXPECT_EQ(got.GetMax(), sent.GetMax());
    EXPECT_EQ(got.GetDefault(), sent.GetDefault());
    EXPECT_EQ(got.GetUnsigned(), sent.GetUnsigned());
    EXPECT_EQ(got.GetCountColour(), sent.GetCountColour());
    // All four slots are compared whatever the colour count is, so a colour left over from an
    // earlier record in an unused slot also fails. The slot number is streamed because
    // `EXPECT_TRUE` prints only the expression.
    for (unsigned c = 0; c < 4; ++c) {
        EXPECT_TRUE(got.GetColour(c) == sent.GetColour(c)) << "slot " << c;
    }
}

// The first colour goes in through the constructor and the others through `AddColour`, which keeps
// them in the order of the vector. The vector must not be empty, because `front()` needs an
// element.
CArg Colours(std::vector<CColour16> colours) {
    CArg value(colours.front());
    for (size_t i = 1; i < colours.size(); ++i) {
        value.AddColour(colours[i]);
    }
    return value;
}

TEST(AttributeBlock, RecordsComeBackInOrderWithEveryMemberACopyTakes) {
    // Number, minimum, maximum and default all differ, so a reader that mixes up two of them
    // cannot pass.
    CArg ranged(-0.5f);
    ranged.SetMin(-1.0f);
    ranged.SetMax(4.0f);
    ranged.SetDefault(3.0f);
    // Made as a number and then assigned a flag: whatever the assignment leaves in the other
    // members has to come back as well, not just true.
    CArg numbered_flag(2.5f);
    numbered_flag = true;
    // A flag by its type but built from an unsigned number. `ExpectSameValue` compares
    // `GetUnsigned` too, so packing the truth value alone is not enough.
    CArg raw_flag(0x1234u);
    raw_flag.SetType(arBool);
    // Seven channels at seven different levels, so a channel that is dropped or swapped gives
    // another colour.
    CColour16 every;
    every.SetRed(0.1f);
    every.SetGreen(0.2f);
    every.SetBlue(0.3f);
    every.SetCold(0.4f);
    every.SetWarm(0.5f);
    every.SetAmber(0.6f);
    every.SetUv(0.7f);
    // Cells -1 and 65534 are the ends of the accepted range, 65536 values in all, as many as 16
    // bits can tell apart; attribute 255 is likewise the highest accepted. The order matters as
    // well: plain flags follow the ranged level, and a single colour follows a record with four
    // slots, so members carried over from one record to the next would show.
    const std::vector<SRecord> sent = {
        {-1, atDimmer, CArg(0.5f)},
        {0, atDimmer, CArg(0.0f)},
        {65534, atCustom8, CArg(1.0f)},
        {7, atDimmer, ranged},
        {3, atShutter, CArg(true)},
        {3, atShutter, CArg(false)},
        {4, atShutter, numbered_flag},
        {5, atShutter, raw_flag},
        {1, atColourRgb, CArg(C16(255, 128, 0))},
        {2, atColourCmy, Colours({C16(1, 2, 3), every, C16(0, 0, 0), C16(0, 0, 0, 1)})},
        {6, static_cast<TAttribute>(255), CArg(C16(10, 20, 30, 0))},
    };
    CAttributeBlock block;
    for (const SRecord& record : sent) {
        ASSERT_TRUE(block.Add(record.cell, record.attribute, record.value)) << record.cell;
    }
    EXPECT_EQ(block.GetCount(), sent.size());
    const CCmdItem& report = block.MakeReport(12);
    EXPECT_TRUE(CAttributeBlock::IsReport(report));
    EXPECT_EQ(report.GetRecepient(), TCmdRecepient::Fixture);
    EXPECT_EQ(report.GetCommand(), TCmdCommand::GetAttribute);
    EXPECT_EQ(report.GetIndex(), 12);
    EXPECT_EQ(report.GetIndexSub(), -1);
    EXPECT_EQ(report.GetIndexSubSub(), -1);
    EXPECT_LE(report.GetArgument1().GetBytes().size(), 4096u) << "a slot keeps its storage";
    bool intact = false;
    // Reads from a copy of the report, so the records must travel with the item when it is copied.
    const std::vector<SRecord> got = Unpack(CCmdItem(report), &intact);
    EXPECT_TRUE(intact);
    ASSERT_EQ(got.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].cell, sent[i].cell);
        EXPECT_EQ(got[i].attribute, sent[i].attribute);
        ExpectSameValue(got[i].value, sent[i].value);
    }

    // `got` holds copies, so the block can be refilled here. The two new records must come back
    // alone, with nothing of the eleven before them.
    block.Clear();
    EXPECT_EQ(block.GetCount(), 0u);
    ASSERT_TRUE(block.Add(0, atDimmer, CArg(0.25f)));
    ASSERT_TRUE(block.Add(1, atDimmer, CArg(0.75f)));
    const std::vector<SRecord> again = Unpack(block.MakeReport(12));
    ASSERT_EQ(again.size(), 2u) << "a cleared block starts afresh";
    EXPECT_EQ(again[0].cell, 0);
    EXPECT_EQ(static_cast<float>(again[1].value), 0.75f);
}

// One block serves fixture after fixture: packed reports of other sizes
// and single ones take turns, and each report holds its own records alone
// in the smallest block that takes them.
TEST(AttributeBlock, ReportsOfChangingSizesEachHoldTheirOwnRecords) {
    // Large and small counts alternate, so the storage has to shrink and grow again, and the
    // single reports at 1 come between packed ones.
    const unsigned counts[] = {170, 4, 1, 90, 170, 2, 40, 1, 170};
    CAttributeBlock block;
    for (unsigned round = 0; round < sizeof counts / sizeof counts[0]; ++round) {
        block.Clear();
        std::vector<SRecord> sent;
        for (unsigned c = 0; c < counts[round]; ++c) {
            // Red carries the round and green the cell, so a record left over from an earlier
            // round differs from the one expected. The highest count is 170, so green does not
            // wrap within a round.
            sent.push_back({static_cast<int>(c), atColourRgb, CArg(C16(round + 1, c % 256, 7))});
            ASSERT_TRUE(block.Add(sent.back().cell, sent.back().attribute, sent.back().value)) << round;
        }
        const CCmdItem& report = block.MakeReport(static_cast<int>(round));
        EXPECT_EQ(report.GetIndex(), static_cast<int>(round));
        // A lone record is not packed: the report's argument is the value itself, and there are no
        // block bytes to check.
        if (counts[round] == 1) {
            EXPECT_FALSE(CAttributeBlock::IsReport(report)) << round;
            ExpectSameValue(report.GetArgument1(), sent[0].value);
            continue;
        }
        ASSERT_TRUE(CAttributeBlock::IsReport(report)) << round;
        // This name hides the outer `block` until the end of the round; from here on it means the
        // bytes of the report.
        const std::span<const unsigned char> block = report.GetArgument1().GetBytes();
        uint32_t length = 0;
        ASSERT_GE(block.size(), sizeof length) << round;
        std::memcpy(&length, block.data(), sizeof length);
        // `length` counts the bytes after its own four. If it is 296, the report needs 300 bytes:
        // 512 passes, being less than 600, while 1024 fails as larger than needed. The separate
        // case for 256 allows the smallest size, since a need of 44 bytes would otherwise demand
        // less than 88.
        EXPECT_TRUE(block.size() == 256 || (block.size() < 2 * (length + 4) && length + 4 <= block.size())) << round;
        bool intact = false;
        const std::vector<SRecord> got = Unpack(CCmdItem(report), &intact);
        EXPECT_TRUE(intact) << round;
        ASSERT_EQ(got.size(), sent.size()) << round;
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(got[i].cell, sent[i].cell) << round;
            ExpectSameValue(got[i].value, sent[i].value);
        }
    }
}

// The cell decides the recipient: -1 addresses the fixture itself, and 0 or more one of its cells.
// In both cases the cell becomes the sub index, -1 included, and the attribute the index below it.
// The attribute stays the same in every row, so the value's type is free to vary on its own.
TEST(AttributeBlock, ALoneRecordLeavesAsTheSingleReportItStandsFor) {
    const struct {
        int cell;
        CArg value;
        TCmdRecepient recipient;
    } rows[] = {
        {-1, CArg(0.5f), TCmdRecepient::Fixture},
        {3, CArg(C16(1, 2, 3)), TCmdRecepient::FixtureSub},
        {0, CArg(true), TCmdRecepient::FixtureSub},
    };
    CAttributeBlock block;
    for (const auto& row : rows) {
        block.Clear();
        ASSERT_TRUE(block.Add(row.cell, atColourRgb, row.value));
        const CCmdItem& report = block.MakeReport(4);
        EXPECT_FALSE(CAttributeBlock::IsReport(report));
        EXPECT_EQ(report.GetRecepient(), row.recipient);
        EXPECT_EQ(report.GetCommand(), TCmdCommand::GetAttribute);
        EXPECT_EQ(report.GetIndex(), 4);
        EXPECT_EQ(report.GetIndexSub(), row.cell);
        EXPECT_EQ(report.GetIndexSubSub(), atColourRgb);
        ExpectSameValue(report.GetArgument1(), row.value);
    }
}

TEST(AttributeBlock, AColourOrALevelWithoutItsArgPacksTheRecordOfTheArg) {
    const struct {
        const char* name;
        CArg value;
    } rows[] = {
        {"colour", CArg(C16(1, 2, 3))},
        {"black", CArg(C16(0, 0, 0))},
        {"clear white", CArg(C16(255, 255, 255, 0))},
        {"no colour", CArg(C16(0, 0, 0, 0))},
        {"level", CArg(0.25f)},
        {"negative level", CArg(-1.0f)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CAttributeBlock typed;
        CAttributeBlock generic;
        // Two records, so that both reports are packed.
        for (int cell = 0; cell < 2; ++cell) {
            const bool packed = generic.Add(cell, atColourRgb, row.value);
            // The typed add must accept or refuse just as `Add` does for the same value, so the
            // result of `Add` is the expectation here and no row states it for itself.
            EXPECT_EQ(row.value.GetType() == arColour
                          ? typed.AddColour(cell, atColourRgb, row.value.GetColour(0))
                          : typed.AddLevel(cell, atColourRgb, static_cast<float>(row.value)),
                      packed);
        }
        ASSERT_EQ(typed.GetCount(), generic.GetCount());
        // If both blocks refused the value, there is no packed report to compare.
        if (generic.GetCount() == 0) {
            continue;
        }
        const std::span<const unsigned char> want = generic.MakeReport(1).GetArgument1().GetBytes();
        // Copied into a vector because a span owns nothing. The comparison below covers the entire
        // argument: length word, layout word, records and the bytes behind them.
        const std::vector<unsigned char> expected(want.begin(), want.end());
        const std::span<const unsigned char> got = typed.MakeReport(1).GetArgument1().GetBytes();
        EXPECT_EQ(std::vector<unsigned char>(got.begin(), got.end()), expected);
    }
}

// The refused rows cover types that are not packed, a colour value built from its type alone, and
// the first numbers outside each range: cells -2 and 65535, attributes -1 and 256. An unsigned
// number is refused here, though the same kind of number retyped as a flag packs in the first
// test, so the type decides.
TEST(AttributeBlock, RefusesWhatItCannotPackAndStopsWhenFull) {
    CArg unsigned_value(3u);
    CAttributeBlock block;
    const std::tuple<int, int, CArg> refused[] = {
        {0, atGobo1, CArg("text")},
        {0, atPosition, CArg(CCoordinate(0.5f, 0.5f))},
        {0, atColourRgb, CArg(arColour)},
        {0, atDimmer, unsigned_value},
        {-2, atDimmer, CArg(1.0f)},
        {65535, atDimmer, CArg(1.0f)},
        {0, 256, CArg(1.0f)},
        {0, -1, CArg(1.0f)},
    };
    for (const auto& [cell, attribute, value] : refused) {
        EXPECT_FALSE(block.Add(cell, static_cast<TAttribute>(attribute), value)) << cell << " " << attribute;
    }
    // A refused add must leave the block untouched, since the fill below counts from zero.
    EXPECT_EQ(block.GetCount(), 0u);

    // The largest records until no more fits: the block stays within 4 KB.
    const CArg large = Colours({C16(1, 2, 3, 4), C16(5, 6, 7, 8), C16(9, 9, 9), C16(7, 7, 7)});
    CArg ranged_large(large);
    ranged_large.SetMin(-3.0f);
    unsigned added = 0;
    // `HasRoom` has to promise space for the largest record: each add after a true answer must
    // succeed. Once it turns false, even a small level is refused, and the count stays at the
    // number added.
    while (block.HasRoom()) {
        ASSERT_TRUE(block.Add(static_cast<int>(added), atColourRgb, ranged_large));
        ++added;
    }
    EXPECT_FALSE(block.Add(0, atDimmer, CArg(1.0f))) << "no room";
    EXPECT_EQ(block.GetCount(), added);
    const CCmdItem& report = block.MakeReport(0);
    EXPECT_LE(report.GetArgument1().GetBytes().size(), 4096u);
    EXPECT_EQ(Unpack(report).size(), added);
}

TEST(AttributeBlock, DamagedReportsStopAtTheDamage) {
    CAttributeBlock block;
    ASSERT_TRUE(block.Add(0, atDimmer, CArg(0.5f)));
    ASSERT_TRUE(block.Add(1, atColourRgb, CArg(C16(1, 2, 3))));
    CCmdItem report = block.MakeReport(0);
    const std::span<const unsigned char> packed = report.GetArgument1().GetBytes();
    const std::vector<unsigned char> bytes(packed.begin(), packed.end());
    uint32_t length = 0;
    std::memcpy(&length, bytes.data(), sizeof length);

    // Keeps recipient, command and indexes of the good report and swaps only the bytes, so any
    // difference in reading comes from them.
    const auto with = [&](const std::vector<unsigned char>& changed) {
        CCmdItem item(report);
        item.SetArgument1(CArg(std::span<const unsigned char>(changed)));
        return item;
    };
    bool intact = true;
    // The length beyond the block.
    std::vector<unsigned char> changed = bytes;
    // The length leaves out its own four bytes, so a block of 256 bytes can claim at most 252.
    // Claiming 256 points four bytes past the end, and no record at all may be read.
    const uint32_t too_long = static_cast<uint32_t>(bytes.size());
    std::memcpy(changed.data(), &too_long, sizeof too_long);
    EXPECT_TRUE(Unpack(with(changed), &intact).empty());
    EXPECT_FALSE(intact);
    // The second record cut short.
    changed = bytes;
    // Takes three bytes off the end of the second record. The first one ends before the cut and is
    // still delivered.
    const uint32_t cut = length - 3;
    std::memcpy(changed.data(), &cut, sizeof cut);
    EXPECT_EQ(Unpack(with(changed), &intact).size(), 1u);
    EXPECT_FALSE(intact);
    // An unknown type in the second record (after the length and layout
    // words and 8 bytes of the first).
    changed = bytes;
    // Index 23: the first record fills bytes 12 to 19, the second starts at 20, and its type is
    // the fourth byte of its head.
    changed[4 + 8 + 8 + 3] = arString;
    EXPECT_EQ(Unpack(with(changed), &intact).size(), 1u);
    EXPECT_FALSE(intact);
    // No block at all, one of fewer than four bytes, and the records as a
    // picture, as they once travelled.
    CCmdItem empty(report);
    empty.SetArgument1(CArg(std::span<const unsigned char>()));
    EXPECT_TRUE(Unpack(empty, &intact).empty());
    EXPECT_FALSE(intact);
    empty.SetArgument1(CArg(std::span<const unsigned char>(bytes.data(), 3)));
    EXPECT_TRUE(Unpack(empty, &intact).empty());
    EXPECT_FALSE(intact);
    COrvelImage picture;
    picture.Load(bytes.data(), static_cast<unsigned>(bytes.size()));
    empty.SetArgument1(CArg(picture));
    EXPECT_FALSE(CAttributeBlock::IsReport(empty));
    EXPECT_TRUE(Unpack(empty, &intact).empty());
    EXPECT_FALSE(intact);
}

// The values read without a CArg build the CArg the generic read gives,
// record by record, on whole blocks and up to the damage of broken ones.
TEST(AttributeBlock, RecordsReadWithoutTheirArgBuildTheArgTheReadGives) {
    CArg ranged(-0.5f);
    ranged.SetMin(-1.0f);
    ranged.SetMax(4.0f);
    ranged.SetDefault(3.0f);
    CArg raw_flag(0x1234u);
    raw_flag.SetType(arBool);
    CAttributeBlock block;
    for (const auto& [cell, attribute, value] : std::vector<SRecord>{
             {-1, atDimmer, CArg(0.5f)},
             {7, atDimmer, ranged},
             {3, atShutter, CArg(true)},
             {5, atShutter, raw_flag},
             {1, atColourRgb, CArg(C16(255, 128, 0))},
             {2, atColourCmy, Colours({C16(1, 2, 3), C16(4, 5, 6), C16(0, 0, 0), C16(0, 0, 0, 1)})},
         }) {
        ASSERT_TRUE(block.Add(cell, attribute, value));
    }
    const CCmdItem report(block.MakeReport(3));
    const std::span<const unsigned char> packed = report.GetArgument1().GetBytes();
    const std::vector<unsigned char> whole(packed.begin(), packed.end());
    // Cut within the last record, and within the colours of the fifth.
    std::vector<unsigned char> cut = whole;
    uint32_t length = 0;
    std::memcpy(&length, cut.data(), sizeof length);
    // Only the length word changes; the bytes behind the cut stay in the buffer. A reader that
    // went by the buffer's size would read on and report the block as intact.
    for (const uint32_t shorter : {length, length - 2, length - 20}) {
        SCOPED_TRACE(shorter);
        std::memcpy(cut.data(), &shorter, sizeof shorter);
        const std::span<const unsigned char> bytes(cut);
        std::vector<SRecord> generic;
        CArg value;
        // Cell 3 is turned down, so both readers must step past a record in the middle and find
        // the start of the next.
        const bool generic_intact = CAttributeBlock::ForEachWanted(
            bytes, value, [](int cell, TAttribute) { return cell != 3; },
            [&](int cell, TAttribute attribute, const CArg& got) {
                generic.push_back({cell, attribute, got});
            });
        std::vector<SRecord> typed;
        std::vector<int> asked;
        const bool typed_intact = CAttributeBlock::ForEachWantedValue(
            bytes,
            [&](int cell, TAttribute) {
                asked.push_back(cell);
                return cell != 3;
            },
            [&](int cell, TAttribute attribute, const CAttributeBlock::SValue& got) {
                // Starts out holding text so that `ToArg` has to replace everything. The check for
                // an empty string further down fails if the old text survives.
                CArg built(std::string("left over"));
                got.ToArg(built);
                typed.push_back({cell, attribute, built});
            });
        EXPECT_EQ(typed_intact, generic_intact);
        EXPECT_EQ(typed_intact, shorter == length);
        EXPECT_FALSE(asked.empty());
        ASSERT_EQ(typed.size(), generic.size());
        for (size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(typed[i].cell, generic[i].cell);
            EXPECT_EQ(typed[i].attribute, generic[i].attribute);
            ExpectSameValue(typed[i].value, generic[i].value);
            EXPECT_TRUE(typed[i].value.GetString().empty());
        }
    }
}

} // namespace attribute_block_test

// The layout word names the cells and attributes in their order, not the
// values: equal words let a later block stand for an earlier one whole.
TEST(AttributeBlock, TheLayoutWordFollowsCellsAndAttributesOnly) {
    using attribute_block_test::C16;
    // Returns just the word, read while the local block still exists. The adds use `EXPECT_TRUE`
    // because a fatal gtest assertion cannot stand in a function that returns a value.
    const auto layout = [](std::initializer_list<std::tuple<int, TAttribute, CArg>> records) {
        CAttributeBlock block;
        for (const auto& [cell, attribute, value] : records) {
            EXPECT_TRUE(block.Add(cell, attribute, value));
        }
        return CAttributeBlock::Layout(block.MakeReport(0).GetArgument1().GetBytes());
    };
    const uint64_t base = layout({{0, atDimmer, CArg(0.5f)}, {1, atColourRgb, CArg(C16(1, 2, 3))}});
    // Zero is the answer when there is no word to read, as the last check shows, so a real layout
    // must differ from it.
    EXPECT_NE(base, 0u);
    EXPECT_EQ(layout({{0, atDimmer, CArg(1.0f)}, {1, atColourRgb, CArg(C16(9, 0, 0))}}), base);
    EXPECT_NE(layout({{1, atColourRgb, CArg(C16(1, 2, 3))}, {0, atDimmer, CArg(0.5f)}}), base) << "order";
    EXPECT_NE(layout({{0, atDimmer, CArg(0.5f)}, {2, atColourRgb, CArg(C16(1, 2, 3))}}), base) << "cell";
    EXPECT_NE(layout({{0, atDimmer, CArg(0.5f)}, {1, atColourCmy, CArg(C16(1, 2, 3))}}), base) << "attribute";
    EXPECT_NE(layout({{0, atDimmer, CArg(0.5f)}, {1, atColourRgb, CArg(C16(1, 2, 3))}, {-1, atDimmer, CArg(0.5f)}}),
              base)
        << "count";
    // The typed adds fold their records in as Add does.
    CAttributeBlock typed;
    ASSERT_TRUE(typed.AddLevel(0, atDimmer, 0.5f));
    ASSERT_TRUE(typed.AddColour(1, atColourRgb, C16(1, 2, 3)));
    EXPECT_EQ(CAttributeBlock::Layout(typed.MakeReport(0).GetArgument1().GetBytes()), base);
    // The length of 3 agrees with the three bytes that follow, but the layout word needs eight.
    const unsigned char cut[] = {3, 0, 0, 0, 1, 2, 3};
    EXPECT_EQ(CAttributeBlock::Layout(cut), 0u) << "no room for the word";
}
