/*
 * Checks the translation between sync categories or actions and their names in both directions.
 * One table feeds the same text to both parsers, so a row also shows that a name known to one of
 * them is unknown to the other, which answers 4. The name test goes the other way and closes the
 * loop by parsing the printed names again.
 */
#include "base/LibrarySync.h"

#include <gtest/gtest.h>

namespace {

struct SyncCase {
    const char* text;
    int catagory;
    int action;
};

class SyncLookup : public testing::TestWithParam<SyncCase> {};

TEST_P(SyncLookup, Table) {
    EXPECT_EQ(StringToSyncCatagory(GetParam().text), GetParam().catagory);
    EXPECT_EQ(StringToSyncAction(GetParam().text), GetParam().action);
}

// Matching ignores ASCII case but takes the text as a whole: a trailing blank, the singular Colour
// or a non-ASCII letter gives 4.
INSTANTIATE_TEST_SUITE_P(Cases, SyncLookup,
                         testing::Values(SyncCase{"Midimaps", 0, 4}, SyncCase{"languages", 1, 4},
                                         SyncCase{"PERSONALITIES", 2, 4}, SyncCase{"cOLOURS", 3, 4},
                                         SyncCase{"Nothing", 4, 0}, SyncCase{"ADD", 4, 1}, SyncCase{"remove", 4, 2},
                                         SyncCase{"update", 4, 3}, SyncCase{"Unknown", 4, 4}, SyncCase{"", 4, 4},
                                         SyncCase{"Update ", 4, 4}, SyncCase{"Colour", 4, 4},
                                         SyncCase{"Upd\xc3\xa4te", 4, 4}));

TEST(LibrarySync, Names) {
    EXPECT_EQ(SyncCatagoryToString(scMidimaps), "Midimaps");
    EXPECT_EQ(SyncCatagoryToString(scColours), "Colours");
    EXPECT_EQ(SyncActionToString(saNothing), "Nothing");
    EXPECT_EQ(SyncActionToString(saUpdate), "Update");
    // 4 is what the parsers return for unknown text, so it has to print as Unknown too.
    for (int bad : {4, 99, -1}) {
        EXPECT_EQ(SyncCatagoryToString(static_cast<TSyncCatagory>(bad)), "Unknown") << bad;
        EXPECT_EQ(SyncActionToString(static_cast<TSyncAction>(bad)), "Unknown") << bad;
    }
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(StringToSyncCatagory(SyncCatagoryToString(static_cast<TSyncCatagory>(n))), n);
        EXPECT_EQ(StringToSyncAction(SyncActionToString(static_cast<TSyncAction>(n))), n);
    }
}

} // namespace
