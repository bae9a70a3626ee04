/*
 * Exercises the cue manager through the engine supplied by the fixture: lookups, label generation,
 * insertion positions and the reports that adding causes. Tests mostly fill the manager with quiet
 * additions and then check what further calls return. Reports pile up between calls to Reports(),
 * so the test that inspects them first empties the queue and then performs the one step it is
 * about.
 */
#include "engine/cue/CueManager.h"
#include "engine/cue/CueTestSupport.h"
#include "engine/cue/SelectionCuelist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CueManagerTest : public CueTest {
protected:
    CCueManager& Manager() { return *m_engine->GetCueManager(); }
    CSelectionCuelist& Selection() { return *m_engine->GetSelectionCuelist(); }
    std::vector<unsigned> ManagerCodes() { return Codes(Reports(), TCmdRecepient::CueManager); }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < Manager().GetCount(); ++i) {
            labels.push_back(Manager().GetItem(i)->GetLabel());
        }
        return labels;
    }
    // Appends the labels in order without manager notifications, then discards the reports that
    // selecting them still queued. A label already taken is stored under its copy name, which the
    // long label test relies on.
    void AddLabels(const std::vector<std::string>& labels) {
        for (const std::string& label : labels) {
            Manager().Add(label, -1, true);
        }
        Reports();
    }
};

TEST_F(CueManagerTest, LooksUpByPositionAndLabelIgnoringCase) {
    AddLabels({"Intro", "Verse", "chorus"});
    EXPECT_EQ(Manager().GetCount(), 3u);
    EXPECT_EQ(Manager().GetItem(1u)->GetLabel(), "Verse");
    EXPECT_EQ(Manager().GetItem(3u), nullptr);
    EXPECT_EQ(Manager().GetItem("CHORUS"), Manager().GetItem(2u));
    EXPECT_EQ(Manager().GetItem("verse "), nullptr);
    EXPECT_EQ(Manager().GetItem(""), nullptr);
    EXPECT_EQ(Manager().IndexOf(Manager().GetItem(2u)), 2);
    EXPECT_EQ(Manager().IndexOf(nullptr), -1);
    // Ordinary cuelists have no position among the global ones, even though IndexOf finds them.
    EXPECT_EQ(Manager().IndexOfGlobal(Manager().GetItem(0u)), -1);
    EXPECT_EQ(Manager().IndexOfGlobal(nullptr), -1);
    EXPECT_EQ(Manager().GetItem(1u)->GetIndex(), 1);
    // A cuelist of someone else is not at any position here.
    EXPECT_EQ(Manager().IndexOf(AddCuelist()), -1);
    for (unsigned type = 0; type < 4; ++type) {
        EXPECT_EQ(Manager().GetItemGlobal(type), nullptr);
    }
}

TEST_F(CueManagerTest, NewLabelsAreNumberedAndSkipTakenOnesInAnyCase) {
    EXPECT_EQ(Manager().CreateUniqueLabel(), "CueList01");
    AddLabels({"CueList01", "cuelist02"});
    // 01 and 02 are both taken, the second in lower case, so 03 is the first free number. An empty
    // label passed to Add gets the same result.
    EXPECT_EQ(Manager().CreateUniqueLabel(), "CueList03");
    EXPECT_EQ(Manager().Add("", -1, true)->GetLabel(), "CueList03");
    // Adds 97 more to the 3 present, which puts CueList100 at position 99: two digits are the
    // minimum width, not a limit.
    for (unsigned n = 4; n <= 100; ++n) {
        Manager().Add("", -1, true);
    }
    EXPECT_EQ(Manager().GetItem(99u)->GetLabel(), "CueList100");
}

TEST_F(CueManagerTest, TakenLabelsBecomeCopies) {
    AddLabels({"FLASH"});
    // The copy keeps the spelling that was asked for, not the "FLASH" already stored. The first
    // copy has no number and counting begins at 2.
    const char* const expected[] = {"Flash - Copy", "Flash - Copy (2)", "Flash - Copy (3)"};
    for (const char* label : expected) {
        EXPECT_EQ(Manager().Add("Flash", -1, true)->GetLabel(), label);
    }
    // Copy labels are checked ignoring case as well.
    EXPECT_EQ(Manager().Add("flash - copy", -1, true)->GetLabel(), "flash - copy - Copy");
}

TEST_F(CueManagerTest, LongLabelsAreNeverCutShort) {
    const std::string label(300, 'x');
    AddLabels({label});
    EXPECT_EQ(Manager().Add(label, -1, true)->GetLabel(), label + " - Copy");
    EXPECT_EQ(Manager().Add(label, -1, true)->GetLabel(), label + " - Copy (2)");
    const std::string huge(10000, 'Y');
    AddLabels({huge, huge});
    // Positions 0 to 2 hold the shorter label and its copies and 3 the first huge one, so 4 is its
    // copy.
    EXPECT_EQ(Manager().GetItem(4u)->GetLabel(), huge + " - Copy");
}

TEST_F(CueManagerTest, AddPlacesAtAPositionBetweenOneAndTheCount) {
    struct Case {
        int position;
        // Positions 1 to 5 are taken literally. The values 0, -1 and 6 append, giving 5 with five
        // entries present, so 0 does not mean the front.
        int expected;
    } const cases[] = {{0, 5}, {-1, 5}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 5}};
    for (const Case& c : cases) {
        Manager().Clear();
        AddLabels({"A", "B", "C", "D", "E"});
        CCuelist* added = Manager().Add("New", c.position, false);
        EXPECT_EQ(Manager().IndexOf(added), c.expected) << c.position;
        EXPECT_EQ(Manager().GetCount(), 6u);
    }
}

TEST_F(CueManagerTest, AddReportsUnlessQuietAndAlwaysSelects) {
    Manager().SetModified(false);
    Reports();
    CCuelist* loud = Manager().Add("Loud", -1, false);
    const std::vector<CCmdItem> items = Reports();
    // A new cuelist counts as modified already, so no code 4 follows.
    EXPECT_EQ(Codes(items, TCmdRecepient::CueManager), (std::vector<unsigned>{3}));
    EXPECT_TRUE(Manager().GetModified());
    ASSERT_EQ(Selection().GetCount(), 1u);
    EXPECT_EQ(Selection().GetItem(0), loud);

    Manager().SetModified(false);
    Reports();
    CCuelist* quiet = Manager().Add("Quiet", -1, true);
    const std::vector<CCmdItem> quietItems = Reports();
    EXPECT_TRUE(Codes(quietItems, TCmdRecepient::CueManager).empty());
    // The selection is replaced, not extended: it still holds one entry after the second Add.
    ASSERT_EQ(Selection().GetCount(), 1u);
    EXPECT_EQ(Selection().GetItem(0), quiet);
    unsigned counts = 0;
    for (const CCmdItem& item : quietItems) {
        if (item.GetRecepient() == TCmdRecepient::SelectionCuelist && item.GetCommand() == TCmdCommand::GetCount) {
            EXPECT_EQ(item.GetArgument1().GetUnsigned(), 1u);
            ++counts;
        }
    }
    // Quiet silences the manager alone; the selection still reports its new count, exactly once.
    EXPECT_EQ(counts, 1u);
}

} // namespace
