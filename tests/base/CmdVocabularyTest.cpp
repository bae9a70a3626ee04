/*
 * Checks the two tables that turn recepient and command numbers into log names. Totals sweeps a
 * range of numbers and adds up those that have a name, which catches missing, extra and misplaced
 * rows without listing the whole table. It does not look at the text, so the NameCase rows pin
 * chosen numbers to their exact names. The last test ties enumerators to their numbers.
 */
#include "base/CmdVocabulary.h"

#include <gtest/gtest.h>

namespace cmd_vocabulary_test {

struct TableTotals {
    int count = 0;
    long sum = 0; // of the named numbers: a row at the wrong number changes it
};

// T supplies a static Name(int). Number 0 adds nothing to the sum, so a name lost there shows in
// the count alone.
template <typename T> TableTotals Totals(int first, int last) {
    TableTotals totals;
    const std::string unknown = "Unknown";
    for (int n = first; n <= last; ++n) {
        if (std::string name = T::Name(n); name != unknown) {
            ++totals.count;
            totals.sum += n;
        }
    }
    return totals;
}

// Gives the enum function the int signature that Totals calls; Commands does the same for the
// other table.
struct Recepients {
    static std::string Name(int n) { return CmdRecepientToString(static_cast<TCmdRecepient>(n)); }
};
struct Commands {
    static std::string Name(int n) { return CmdCommandToString(static_cast<TCmdCommand>(n)); }
};

TEST(CmdVocabulary, RecepientTableHasEveryNameAtItsNumber) {
    // A new name raises the count by one and the sum by its number: naming 68 would give 132 and
    // 9229.
    const TableTotals totals = Totals<Recepients>(0, 159);
    EXPECT_EQ(totals.count, 131);
    EXPECT_EQ(totals.sum, 9161);
    EXPECT_EQ(Totals<Recepients>(160, 2000).count, 0);
}

TEST(CmdVocabulary, CommandTableHasEveryNameAtItsNumber) {
    // 342 of these 611 numbers have no name, so gaps inside the range are normal.
    const TableTotals totals = Totals<Commands>(0, 610);
    EXPECT_EQ(totals.count, 269);
    EXPECT_EQ(totals.sum, 52105);
    EXPECT_EQ(Totals<Commands>(611, 2000).count, 0);
}

struct NameCase {
    int number;
    const char* name;
};

class RecepientName : public testing::TestWithParam<NameCase> {};

TEST_P(RecepientName, Table) {
    EXPECT_EQ(CmdRecepientToString(static_cast<TCmdRecepient>(GetParam().number)), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecepientName,
    testing::Values(NameCase{0, "ColourManager"}, NameCase{47, "CueList"}, NameCase{129, "Actionlist"},
                    NameCase{67, "MidiManager"}, NameCase{69, "MidiInput"}, NameCase{98, "Person"},
                    NameCase{111, "BackupManager"}, NameCase{159, "OscManager"},
                    // In use but without a log name, unassigned, never set, and cast from bad numbers.
                    NameCase{68, "Unknown"}, NameCase{77, "Unknown"}, NameCase{167, "Unknown"}, NameCase{99, "Unknown"},
                    NameCase{160, "Unknown"}, NameCase{188, "Unknown"}, NameCase{-1, "Unknown"},
                    NameCase{0x7FFFFFFF, "Unknown"}));

class CommandName : public testing::TestWithParam<NameCase> {};

TEST_P(CommandName, Table) {
    EXPECT_EQ(CmdCommandToString(static_cast<TCmdCommand>(GetParam().number)), GetParam().name);
}

// 6 and 397 are gaps inside the table, 611 lies just past the last name, and -352 must not be
// taken for 352.
INSTANTIATE_TEST_SUITE_P(Cases, CommandName,
                         testing::Values(NameCase{0, "Notify"}, NameCase{1, "GetCount"},
                                         NameCase{5, "ccGetCountChange"}, NameCase{352, "ccDigest"},
                                         NameCase{402, "ccSetSubnet"}, NameCase{534, "GetInput"},
                                         NameCase{610, "ccSetAudioInDevice"}, NameCase{6, "Unknown"},
                                         NameCase{397, "Unknown"}, NameCase{611, "Unknown"}, NameCase{782, "Unknown"},
                                         NameCase{-352, "Unknown"}));

TEST(CmdVocabulary, EnumeratorsCarryTheirNumbers) {
    EXPECT_EQ(static_cast<int>(TCmdRecepient::FixtureSub), 21);
    EXPECT_EQ(static_cast<int>(TCmdRecepient::Unset), 188);
    EXPECT_EQ(static_cast<int>(TCmdCommand::ccDigest), 352);
    EXPECT_EQ(static_cast<int>(TCmdCommand::Unset), 397);
    // An enumerator may exist without a log name; it then prints as an unassigned number does.
    EXPECT_EQ(CmdRecepientToString(TCmdRecepient::AudioInManager), "Unknown");
    EXPECT_EQ(CmdCommandToString(TCmdCommand::SetMap), "SetMap");
    // Commands named for the code alone keep their number and print as before.
    EXPECT_EQ(static_cast<int>(TCmdCommand::ccSetNumber), 231);
    EXPECT_EQ(CmdCommandToString(TCmdCommand::ccSetNumber), "Unknown");
}

} // namespace cmd_vocabulary_test
