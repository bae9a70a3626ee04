/*
 * Checks the text forms and defaults of the cue vocabularies by driving their static converters in
 * both directions. Rows carry raw numbers: small factories wrap each value-to-text function, and
 * StringTo picks the text-to-value function by table name, so one loop covers all the tables. A
 * second test goes past the ends of the tables and feeds texts that match no entry. The remaining
 * tests check the numbers behind the tempo dividers and the state of a newly built cuelist.
 */
#include "engine/cue/BaseCuelist.h"
#include "engine/cue/BaseCue.h"
#include "engine/cue/BaseCuelistManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace {

// Every name table of the cue vocabularies: a value and its text, both ways.
struct NameCase {
    // Chooses the reverse converter in StringTo and labels failures, so its spelling must match a
    // branch there.
    const char* table;
    uint32_t value;
    const char* text;
    std::function<std::string(uint32_t)> to_string;
};

// Wraps the converter so that it takes a plain uint32_t; the cast lets a row pass a number that
// has no enumerator. The other five factories do the same for their own vocabulary.
std::function<std::string(uint32_t)> Condition() {
    return [](uint32_t v) { return CBaseCue::ConditionToString(static_cast<TCueCondition>(v)); };
}
std::function<std::string(uint32_t)> PlayState() {
    return [](uint32_t v) { return CBaseCuelist::PlayStateToString(static_cast<TPlayState>(v)); };
}
std::function<std::string(uint32_t)> TempoDivider() {
    return [](uint32_t v) { return CBaseCuelist::TempoDividerToString(static_cast<TTempoDivider>(v)); };
}
std::function<std::string(uint32_t)> Precedence() {
    return [](uint32_t v) { return CBaseCuelist::PrecedenceToString(static_cast<TPrecedence>(v)); };
}
std::function<std::string(uint32_t)> Repeat() {
    return [](uint32_t v) { return CBaseCuelist::RepeatToString(static_cast<TClRepeat>(v)); };
}
std::function<std::string(uint32_t)> Order() {
    return
        [](uint32_t v) { return CBaseCuelistManager::CueGeneratorOrderToString(static_cast<TCueGeneratorOrder>(v)); };
}

uint32_t StringTo(const std::string& table, const std::string& text) {
    if (table == "condition") {
        return CBaseCue::StringToCondition(text);
    }
    if (table == "play state") {
        return CBaseCuelist::StringToPlayState(text);
    }
    if (table == "tempo divider") {
        return CBaseCuelist::StringToTempoDivider(text);
    }
    if (table == "precedence") {
        return CBaseCuelist::StringToPrecedence(text);
    }
    if (table == "repeat") {
        return CBaseCuelist::StringToRepeat(text);
    }
    // Reached for every name not tested above, so "order" needs no branch, but a misspelt table
    // name would also end up here.
    return CBaseCuelistManager::StringToCueGeneratorOrder(text);
}

TEST(BaseCuelist, NameTables) {
    // Repeat stops at 3 here because value 4 also gives "Off" and would not survive the way back.
    const NameCase cases[] = {
        {"condition", 0, "Halt", Condition()},
        {"condition", 1, "Follow", Condition()},
        {"condition", 2, "Wait", Condition()},
        {"condition", 3, "Unknown", Condition()},
        {"play state", 0, "Playing", PlayState()},
        {"play state", 1, "Paused", PlayState()},
        {"play state", 2, "Releasing", PlayState()},
        {"play state", 3, "Stopped", PlayState()},
        {"play state", 4, "Unknown", PlayState()},
        {"tempo divider", 0, "8/1", TempoDivider()},
        {"tempo divider", 1, "4/1", TempoDivider()},
        {"tempo divider", 2, "2/1", TempoDivider()},
        {"tempo divider", 3, "1/1", TempoDivider()},
        {"tempo divider", 4, "1/2", TempoDivider()},
        {"tempo divider", 5, "1/4", TempoDivider()},
        {"tempo divider", 6, "1/8", TempoDivider()},
        {"tempo divider", 7, "Unknown", TempoDivider()},
        {"precedence", 0, "HTP", Precedence()},
        {"precedence", 1, "LTP", Precedence()},
        {"precedence", 2, "-", Precedence()},
        {"repeat", 0, "Loop", Repeat()},
        {"repeat", 1, "Bounce", Repeat()},
        {"repeat", 2, "Random", Repeat()},
        {"repeat", 3, "Off", Repeat()},
        {"order", 0, "Forward", Order()},
        {"order", 1, "Reversed", Order()},
        {"order", 2, "Zigzag", Order()},
        {"order", 3, "Synchronous", Order()},
        {"order", 4, "Random", Order()},
        {"order", 5, "Unknown", Order()},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(c.to_string(c.value), c.text) << c.table << " " << c.value;
        EXPECT_EQ(StringTo(c.table, c.text), c.value) << c.table << " " << c.text;
        std::string upper = c.text;
        // Matching must ignore case: "Zigzag" is also tried as "ZIGZAG". The unsigned char cast
        // keeps std::toupper defined for negative char values.
        for (char& ch : upper) {
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        EXPECT_EQ(StringTo(c.table, upper), c.value) << c.table << " " << upper;
    }
}

TEST(BaseCuelist, ValuesBeyondTheTablesAndUnknownTexts) {
    // Beyond each table: no text.
    const struct {
        const char* table;
        // The first number past the table, for instance 4 for conditions, which run from 0 to 3.
        uint32_t value;
        std::function<std::string(uint32_t)> to_string;
        // What a text without a match reads as; for precedence this is 2, whose own text is "-".
        uint32_t unknown;
    } tables[] = {
        {"condition", 4, Condition(), 3},   {"play state", 5, PlayState(), 4}, {"tempo divider", 8, TempoDivider(), 7},
        {"precedence", 3, Precedence(), 2}, {"repeat", 5, Repeat(), 4},        {"order", 6, Order(), 5}};
    for (const auto& t : tables) {
        EXPECT_EQ(t.to_string(t.value), "") << t.table;
        EXPECT_EQ(t.to_string(0xFFFFFFFFu), "") << t.table;
        // Only a whole match counts: "Haltx" has a letter too many, " Halt" is not trimmed and
        // "Loo" is not completed to "Loop".
        for (const char* text : {"", "x", "1/16", "Haltx", " Halt", "Loo"}) {
            EXPECT_EQ(StringTo(t.table, text), t.unknown) << t.table << " '" << text << "'";
        }
    }

    // Repeat 4 is written as "Off" and reads back as 3.
    EXPECT_EQ(CBaseCuelist::RepeatToString(rpUnknown), "Off");
    EXPECT_EQ(CBaseCuelist::StringToRepeat(CBaseCuelist::RepeatToString(rpUnknown)), rpOff);
    EXPECT_EQ(CBaseCuelist::StringToRepeat("OFF"), rpOff);
}

TEST(BaseCuelist, TempoDividerValues) {
    // Indexed by divider: the value doubles from 1 for "8/1" through 8 for "1/1" to 64 for "1/8".
    // Entry 7, the unknown divider, and 8, beyond the table, both fall back to 2.
    const uint32_t values[] = {1, 2, 4, 8, 16, 32, 64, 2, 2};
    for (uint32_t divider = 0; divider < 9; ++divider) {
        EXPECT_EQ(CBaseCuelist::GetTempoDividerValue(static_cast<TTempoDivider>(divider)), values[divider]) << divider;
    }
    EXPECT_EQ(CBaseCuelist::GetTempoDividerValue(static_cast<TTempoDivider>(0xFFFFFFFFu)), 2u);
}

TEST(BaseCuelist, DefaultsAndLimits) {
    const CBaseCuelist cuelist("Chase 01");
    EXPECT_EQ(cuelist.GetLabel(), "Chase 01");
    EXPECT_EQ(cuelist.GetTempoDivider(), td1_1);
    EXPECT_EQ(cuelist.GetPrecedence(), prLtp);
    EXPECT_EQ(cuelist.GetRepeat(), rpLoop);
    EXPECT_EQ(cuelist.GetReleaseTime().CastToDouble(), 0.0);
    EXPECT_FALSE(cuelist.GetChase());
    EXPECT_EQ(CBaseCuelist::c_max_cues, 1024u);
    EXPECT_EQ(CBaseCuelistManager::c_max_cuelist, 256u);
}

} // namespace
