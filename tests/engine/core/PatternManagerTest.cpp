/*
 * Drives the list of pattern pages and the pages in it, partly by direct calls and partly by
 * commands, and checks both the resulting tree and the reports it queues. Notes shortens the
 * reports of one recipient to strings such as 3@0/-1, in which the number after the @ is the page
 * position, or -1 for the list itself. Reading the reports empties the queue, so many tests
 * discard them after the setup to keep later expectations exact. The modified flag is likewise
 * reset before a step whose effect on it is checked. Several case tables run on one shared list,
 * so their rows depend on the rows above them.
 */
#include "engine/core/PatternTestSupport.h"

#include <gtest/gtest.h>

namespace {

class PatternPages : public PatternTest {
protected:
    // Appends empty pages, since position -1 lies outside the list and the last argument asks for
    // no default patterns.
    void AddPages(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            Manager().Add(-1, true, false);
        }
        // Throws away the reports of the setup, so that a test sees just what its own commands
        // cause.
        Reports();
    }
    std::vector<std::string> ManagerNotes() { return Notes(Reports(), TCmdRecepient::PatternManager); }
};

TEST_F(PatternPages, NewGivesOneDefaultPageOfEveryKind) {
    Manager().New();
    const std::vector<CCmdItem> items = Reports();
    // Stops the test here on a wrong count, because page 0 is dereferenced next.
    ASSERT_EQ(Manager().GetCount(), 1u);
    CPatternPage* page = Manager().GetItem(0u);
    EXPECT_EQ(page->GetLabel(), "Page01");
    ASSERT_EQ(page->GetCount(), 31u);
    // In a default page the position of a pattern equals its type number, 0 to 30. Other tests
    // rely on this when they fetch a kind by position, for example 7 for the gradient scan.
    for (unsigned type = 0; type < 31; ++type) {
        EXPECT_EQ(page->GetItem(type)->GetType(), type);
    }
    EXPECT_TRUE(Manager().GetModified());
    // The list sends one report without a position and the page one with position 0; filling in 31
    // patterns does not multiply either of them.
    EXPECT_EQ(Notes(items, TCmdRecepient::PatternManager), (std::vector<std::string>{"3@-1/-1"}));
    EXPECT_EQ(Notes(items, TCmdRecepient::PatternPage), (std::vector<std::string>{"3@0/-1"}));
    // A second New replaces the page.
    Manager().New();
    EXPECT_EQ(Manager().GetCount(), 1u);
}

TEST_F(PatternPages, NewLabelsTakeTheFirstFreeNumberIgnoringCase) {
    AddPages(3);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Page01", "Page02", "Page03"}));
    Manager().GetItem(0u)->SetLabel("page04");
    Manager().GetItem(1u)->SetLabel("Page1");
    // The labels are now page04, Page1 and Page03. Page1 does not occupy Page01, because the whole
    // label is compared and not its number. The next two pages therefore take 01 and 02; then 03
    // is taken, page04 blocks 04 in spite of its case, and 05 follows.
    EXPECT_EQ(Manager().Add(-1, true, false)->GetLabel(), "Page01");
    EXPECT_EQ(Manager().Add(-1, true, false)->GetLabel(), "Page02");
    EXPECT_EQ(Manager().Add(-1, true, false)->GetLabel(), "Page05");
    // A removed label is free again.
    Manager().Remove(Manager().GetItem("PAGE02"));
    // The lookup by label ignores case as well: PAGE02 found and removed Page02.
    EXPECT_EQ(Manager().Add(-1, true, false)->GetLabel(), "Page02");
    // Two pages of one label: the number is free only when both are gone.
    Manager().GetItem(0u)->SetLabel("Page03");
    // Renaming the first page freed 04 and left two pages called Page03. Removing one of them must
    // not free 03 while the other is still in the list, so the search passes 01, 02 and 03 and
    // stops at 04.
    Manager().Remove(Manager().GetItem(0u));
    EXPECT_EQ(Manager().Add(-1, true, false)->GetLabel(), "Page04");
    // Numbers above 99 get more digits.
    Manager().Clear();
    AddPages(100);
    // The hundredth page sits at index 99. Two digits are a minimum width, not a limit.
    EXPECT_EQ(Manager().GetItem(99u)->GetLabel(), "Page100");
    Manager().Clear();
    // Numbering follows from the labels present, not from a running counter, so an emptied list
    // starts at 01 again.
    EXPECT_EQ(Manager().Add(-1, true, false)->GetLabel(), "Page01");
}

TEST_F(PatternPages, AddInsertsWithinTheListAndAppendsOtherwise) {
    // With three pages, positions 0 to 3 are used as given, 3 being the end of the list. Negative
    // positions and those past the end, such as 9, append, so the new page lands at index 3.
    struct Case {
        int position;
        int expected;
    } const cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, 3}, {-7, 3}, {9, 3}};
    for (const Case& c : cases) {
        // Every row starts from the same three pages. The added page is then always labelled
        // Page04, which is how the test recognises where it went.
        Manager().Clear();
        AddPages(3);
        // Building the pages sets the flag too, so it is cleared here to show that the command
        // itself marks the list.
        Manager().SetModified(false);
        Reports();
        Send(Command(TCmdRecepient::PatternManager, TCmdCommand::Add, c.position, -1, -1, CArg(false)));
        ASSERT_EQ(Manager().GetCount(), 4u);
        EXPECT_EQ(Manager().GetItem(static_cast<unsigned>(c.expected))->GetLabel(), "Page04") << c.position;
        // The command argument decides about the content: false gives an empty page, true the 31
        // default patterns.
        EXPECT_EQ(Manager().GetItem(static_cast<unsigned>(c.expected))->GetCount(), 0u);
        EXPECT_TRUE(Manager().GetModified());
    }
    Send(Command(TCmdRecepient::PatternManager, TCmdCommand::Add, -1, -1, -1, CArg(true)));
    // The last row left four pages, so the page appended after the loop has index 4.
    EXPECT_EQ(Manager().GetItem(4u)->GetCount(), 31u);
}

TEST_F(PatternPages, RemoveTakesAPositionOrALabelAndNothingElse) {
    AddPages(3);
    // The rows act on one list in this order. The first four must leave it alone: a float, a bool,
    // a position past the end and an unknown label. Then page02 removes Page02 whatever its case,
    // and position 0 removes Page01, which leaves Page03.
    struct Case {
        CArg argument;
        std::vector<std::string> left;
    } const cases[] = {
        {CArg(1.0f), {"Page01", "Page02", "Page03"}},
        {CArg(true), {"Page01", "Page02", "Page03"}},
        {CArg(7u), {"Page01", "Page02", "Page03"}},
        {CArg(std::string("Page9")), {"Page01", "Page02", "Page03"}},
        {CArg(std::string("page02")), {"Page01", "Page03"}},
        {CArg(0u), {"Page03"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> notes =
            Notes(Send(Command(TCmdRecepient::PatternManager, TCmdCommand::Remove, -1, -1, -1, c.argument)),
                  TCmdRecepient::PatternManager);
        EXPECT_EQ(Labels(), c.left) << c.argument.SaveToString();
        // Three labels left means that nothing was removed, and then the list must stay silent. A
        // real removal sends exactly one report.
        EXPECT_EQ(notes.size(), c.left.size() == 3 ? 0u : 1u);
    }
}

TEST_F(PatternPages, MoveSwapsWithANeighbourOnlyForOneStep) {
    AddPages(3);
    Manager().SetModified(false);
    // The offset is cut towards zero and has to come out as 1 or -1: 0.9 becomes 0 and does
    // nothing, 1.5 becomes 1, -1.9 becomes -1, and 2 is refused. The value 1e30 does not fit an
    // int, where a plain conversion is undefined in C++, and must be ignored. Rows that would
    // leave the list or start from a missing page change nothing. The last row starts from the
    // order that the row before it produced.
    struct Case {
        int page;
        CArg offset;
        std::vector<std::string> order;
    } const cases[] = {
        {2, CArg(1.0f), {"Page01", "Page02", "Page03"}},  {0, CArg(-1.0f), {"Page01", "Page02", "Page03"}},
        {0, CArg(2.0f), {"Page01", "Page02", "Page03"}},  {0, CArg(0.9f), {"Page01", "Page02", "Page03"}},
        {5, CArg(1.0f), {"Page01", "Page02", "Page03"}},  {-1, CArg(1.0f), {"Page01", "Page02", "Page03"}},
        {0, CArg(1e30f), {"Page01", "Page02", "Page03"}}, {0, CArg(1.5f), {"Page02", "Page01", "Page03"}},
        {2, CArg(-1.9f), {"Page02", "Page03", "Page01"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> notes =
            Notes(Send(Command(TCmdRecepient::PatternManager, TCmdCommand::Move, c.page, -1, -1, c.offset)),
                  TCmdRecepient::PatternManager);
        EXPECT_EQ(Labels(), c.order) << c.page << " " << static_cast<float>(c.offset);
        // A report and the modified flag must go together: both appear for a swap and neither for
        // a refused move.
        const bool moved = notes.size() == 1;
        EXPECT_EQ(Manager().GetModified(), moved);
        // Reset for the next row, or an earlier swap would pass for a change made by a refused
        // move.
        Manager().SetModified(false);
    }
}

TEST_F(PatternPages, ClearReportsOnlyWhenThereWasSomethingAndMarksNothing) {
    Manager().SetModified(false);
    Send(Command(TCmdRecepient::PatternManager, TCmdCommand::Clear));
    EXPECT_TRUE(Reports().empty());
    CPatternPage* page = PageWith({patFire, patSinus});
    // An empty page at index 1, needed to show that clearing a page without patterns reports
    // nothing.
    Manager().Add(-1, true, false);
    Manager().SetModified(false);
    EXPECT_TRUE(Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Clear, 1)).empty());
    const std::vector<CCmdItem> items = Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Clear, 0));
    // Clearing a page empties it but keeps it in the list, so the pointer may still be used.
    EXPECT_EQ(page->GetCount(), 0u);
    // The patterns last first, then the page's own report.
    EXPECT_EQ(Notes(items, TCmdRecepient::Pattern), (std::vector<std::string>{"6@0/-1", "6@0/-1"}));
    EXPECT_EQ(Notes(items, TCmdRecepient::PatternPage), (std::vector<std::string>{"3@0/-1"}));
    EXPECT_FALSE(Manager().GetModified());

    // Gives the list a page with content again, so that clearing it has to work through pages and
    // patterns.
    PageWith({patFire});
    Manager().SetModified(false);
    const std::vector<CCmdItem> all = Send(Command(TCmdRecepient::PatternManager, TCmdCommand::Clear));
    EXPECT_EQ(Manager().GetCount(), 0u);
    EXPECT_EQ(Notes(all, TCmdRecepient::PatternManager), (std::vector<std::string>{"3@-1/-1"}));
    // The report of the list has to come last, after any that its pages and patterns send while
    // they go.
    EXPECT_EQ(all.back().GetRecepient(), TCmdRecepient::PatternManager);
    // Unlike Add, Clear leaves the flag as it was, even though pages were dropped.
    EXPECT_FALSE(Manager().GetModified());
}

TEST_F(PatternPages, PagesAnswerTheirCommands) {
    CPatternPage* page = PageWith({patFire});
    // Building the page may mark it. The flag is cleared so that the two renames below can be told
    // apart by it.
    page->SetModified(false);
    Reports();
    struct Case {
        TCmdCommand command;
        CArg answer;
    } const cases[] = {{TCmdCommand::GetCount, CArg(1u)}, {TCmdCommand::GetLabel, CArg(std::string("Page01"))}};
    for (const Case& c : cases) {
        const std::vector<CCmdItem> items = Send(Command(TCmdRecepient::PatternPage, c.command, 0));
        ASSERT_EQ(items.size(), 1u);
        // An answer carries the value asked for in its first argument.
        EXPECT_EQ(items[0].GetArgument1(), c.answer);
    }
    EXPECT_TRUE(Send(Command(TCmdRecepient::PatternManager, TCmdCommand::GetCount)).size() == 1u);

    // Renaming: the same label sends nothing, a new one announces itself.
    EXPECT_TRUE(Send(Command(TCmdRecepient::PatternPage, TCmdCommand::SetLabel, 0, -1, -1, CArg(std::string("Page01"))))
                    .empty());
    // Setting the label the page already has counts as no change.
    EXPECT_FALSE(page->GetModified());
    EXPECT_EQ(
        Notes(Send(Command(TCmdRecepient::PatternPage, TCmdCommand::SetLabel, 0, -1, -1, CArg(std::string("Stage")))),
              TCmdRecepient::PatternPage),
        (std::vector<std::string>{"1100@0/-1"}));
    EXPECT_TRUE(page->GetModified());

    // Add inserts at a sub-index within the page, else appends; a full page
    // takes no more.
    Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Add, 0, 0, -1, CArg(21u)));
    // Sub-index 0 puts the new pattern in front, and type 21 is the sinus. The page now holds
    // sinus and fire.
    EXPECT_EQ(page->GetItem(0u)->GetType(), patSinus);
    // Starts at 2 for the two patterns already there, so 30 more fill the page to its limit of 32.
    for (unsigned i = 2; i < 32; ++i) {
        Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Add, 0, -1, -1, CArg(0u)));
    }
    EXPECT_EQ(page->GetCount(), 32u);
    EXPECT_TRUE(Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Add, 0, -1, -1, CArg(0u))).empty());
    // On a full page a direct call returns null, so a caller has to check the result before using
    // it.
    EXPECT_EQ(page->Add(patFire, true), nullptr);
    EXPECT_EQ(page->GetCount(), 32u);
    // A type above 31 makes a plain pattern without a name.
    page->Remove(page->GetItem(31u));
    Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Add, 0, -1, -1, CArg(77u)));
    // The unknown type number is kept as given; it is not folded into a known kind.
    EXPECT_EQ(page->GetItem(31u)->GetType(), 77u);
    EXPECT_EQ(page->GetItem(31u)->GetLabel(), "");
}

TEST_F(PatternPages, PagesRemoveAndMovePatterns) {
    CPatternPage* page = PageWith({patFire, patSinus, patTwinkle});
    // Reads the page afresh at each call, so it shows the order after every step below.
    const auto types = [page] {
        std::vector<unsigned> list;
        for (unsigned i = 0; i < page->GetCount(); ++i) {
            list.push_back(page->GetItem(i)->GetType());
        }
        return list;
    };
    Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Move, 0, 0, -1, CArg(1.0f)));
    // Fire is 25, sinus 21 and twinkle 20. Moving position 0 by one step turns 25, 21, 20 into 21,
    // 25, 20.
    EXPECT_EQ(types(), (std::vector<unsigned>{21, 25, 20}));
    EXPECT_TRUE(Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Move, 0, 2, -1, CArg(1.0f))).empty());
    // Position 3 does not exist. One step back would point at the valid position 2, yet the start
    // has to be valid too.
    EXPECT_TRUE(Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Move, 0, 3, -1, CArg(-1.0f))).empty());
    EXPECT_TRUE(Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Remove, 0, -1, -1, CArg(1.0f))).empty());
    // A text argument selects the pattern by label, and a number, as in the next removal, by
    // position.
    Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Remove, 0, -1, -1, CArg(std::string("twinkle"))));
    EXPECT_EQ(types(), (std::vector<unsigned>{21, 25}));
    const std::vector<CCmdItem> items =
        Send(Command(TCmdRecepient::PatternPage, TCmdCommand::Remove, 0, -1, -1, CArg(0u)));
    EXPECT_EQ(types(), (std::vector<unsigned>{25}));
    EXPECT_EQ(Notes(items, TCmdRecepient::PatternPage), (std::vector<std::string>{"3@0/-1"}));
    // A pattern of another page is not removed here.
    CPatternPage* other = PageWith({patFire});
    // Membership is checked before removal: a pattern owned by another page and a null pointer
    // both leave the two pages as they are.
    page->Remove(other->GetItem(0u));
    page->Remove(nullptr);
    EXPECT_EQ(other->GetCount(), 1u);
    EXPECT_EQ(page->GetCount(), 1u);
}

TEST_F(PatternPages, TheEngineRootRoutesAllFourRecipientsHere) {
    PageWith({patGradientScan});
    // One macro holds a command for each level of the tree. Each level needs one index more: none
    // for the list, then page, pattern and parameter.
    CCmdMacro macro;
    macro.Add(Command(TCmdRecepient::PatternManager, TCmdCommand::GetCount));
    macro.Add(Command(TCmdRecepient::PatternPage, TCmdCommand::GetLabel, 0));
    macro.Add(Command(TCmdRecepient::Pattern, TCmdCommand::ccGetType, 0, 0));
    macro.Add(Command(TCmdRecepient::PatternParameter, TCmdCommand::GetLabel, 0, 0, 1));
    m_engine->HandleCommand(macro);
    const std::vector<CCmdItem> items = Reports();
    // One answer per command, in the order of the macro, which lets the checks below go by
    // position.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].GetArgument1(), CArg(1u));
    EXPECT_EQ(items[1].GetArgument1(), CArg(std::string("Page01")));
    EXPECT_EQ(items[2].GetArgument1(), CArg(7u));
    EXPECT_EQ(items[3].GetArgument1(), CArg(std::string("Bounce")));
}

TEST_F(PatternPages, ItemsForMissingPositionsAreDropped) {
    PageWith({patFire});
    // There is a single page with a single fire pattern. The rows ask for a page past the end and
    // one before the start, for a second pattern, for parameters at 0 and -1, neither of which
    // this pattern has, and for a recipient outside this tree. None may produce an answer.
    const CCmdItem items[] = {
        Command(TCmdRecepient::PatternPage, TCmdCommand::GetCount, 1),
        Command(TCmdRecepient::PatternPage, TCmdCommand::GetCount, -1),
        Command(TCmdRecepient::Pattern, TCmdCommand::GetCount, 0, 1),
        Command(TCmdRecepient::PatternParameter, TCmdCommand::GetValue, 0, 0, 0),
        Command(TCmdRecepient::PatternParameter, TCmdCommand::GetValue, 0, 0, -1),
        Command(TCmdRecepient::Matrix, TCmdCommand::GetCount, 0),
    };
    for (const CCmdItem& item : items) {
        EXPECT_TRUE(Send(item).empty());
    }
}

} // namespace
