/*
 * Checks how a group keeps its ordered list of members and what it reports when that list, its
 * label or its selected mark changes. A test fills a slot, drains the pending reports, makes a
 * change and then compares the labels, the modified flag and the codes that came out. Reading the
 * codes drains them too, so the order of these calls is part of what is checked. The slots belong
 * to one engine, and tests that loop over cases on the same slot have to empty it between rounds.
 */
#include "engine/programmer/Group.h"

#include "engine/core/GroupTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;

TEST_F(GroupTest, AddPlacesTheNewMemberByPosition) {
    struct Case {
        int position;
        Strings expected;
    };
    // 0 is the front; every position outside 0..count-1 appends.
    const Case cases[] = {
        {0, {"x", "a", "b", "c"}}, {1, {"a", "x", "b", "c"}},  {2, {"a", "b", "x", "c"}},
        {3, {"a", "b", "c", "x"}}, {99, {"a", "b", "c", "x"}}, {-1, {"a", "b", "c", "x"}},
    };
    for (const Case& c : cases) {
        CGroup& group = Filled(1, {"a", "b", "c"});
        // Filling the slot is itself a change, so the flag is lowered here; otherwise the check
        // below would not show that this Add raised it.
        group.SetModified(false);
        group.Add("x", c.position, false);
        EXPECT_EQ(Labels(group), c.expected) << c.position;
        EXPECT_EQ(GroupCodes(), std::vector<unsigned>{3}) << c.position;
        EXPECT_TRUE(group.GetModified());
        // Positions follow the list after an insertion.
        for (unsigned i = 0; i < group.GetCount(); ++i) {
            EXPECT_EQ(group.GetItem(i)->GetIndex(), static_cast<int>(i));
        }
        // The next case uses the same slot. With a, b and c still there Filled would add nothing
        // new and x would stay in the list. The report of this Clear is drained by the next
        // Filled.
        group.Clear();
    }
}

TEST_F(GroupTest, AddOfALabelDifferingOnlyInCaseRefreshesTheMember) {
    CGroup& group = Filled(2, {"Front", "Back"});
    group.SetModified(false);
    // The position counts for new members only: FRONT asks for place 1, yet Front stays at 0 and
    // keeps its spelling.
    group.Add("FRONT", 1, false);
    group.Add("back", -1, true);
    EXPECT_EQ(Labels(group), (Strings{"Front", "Back"}));
    EXPECT_FALSE(group.GetModified());
    const std::vector<CCmdItem> reports = Reports();
    EXPECT_TRUE(Codes(reports, TCmdRecepient::Group).empty());
    // Only the members' own refresh reports, from their places.
    const std::vector<unsigned> member_codes = Codes(reports, TCmdRecepient::GroupMember);
    // One code 0 for each of the two calls, although the second one passes true, the value Filled
    // uses to add quietly.
    EXPECT_EQ(member_codes, (std::vector<unsigned>{0, 0}));
    EXPECT_EQ(group.GetItem("fRoNt"), group.GetItem(0u));
    // Lookup ignores case but needs the whole label; a prefix finds nothing.
    EXPECT_EQ(group.GetItem("Fron"), nullptr);
}

TEST_F(GroupTest, MembersFollowThePatch) {
    CGroup& group = Filled(0, {"Dim01", "Bar01 - [02]", "Nowhere"});
    EXPECT_EQ(group.GetList(), (std::vector<CFixtureSub*>{nullptr, nullptr, nullptr}));

    // The patch's count report resolves the waiting members by label.
    CFixture* dim = Patch("Dim1");
    CFixture* bar = Patch("Bar");
    ASSERT_NE(dim, nullptr);
    ASSERT_NE(bar, nullptr);
    // The group was filled with this label before the fixture existed, so the rest makes sense
    // only if the default label is exactly Dim01.
    ASSERT_EQ(dim->GetLabel(), "Dim01");
    // The number in brackets counts from one, so "[02]" is the bar's cell at index 1. Nowhere
    // matches no fixture and stays null.
    EXPECT_EQ(group.GetList(), (std::vector<CFixtureSub*>{dim, bar->GetItem(1), nullptr}));
    EXPECT_EQ(group.IndexOfFixture(bar->GetItem(1)), 1);
    // The group holds a cell of the bar, not the bar itself, and the search does not climb from
    // cell to fixture.
    EXPECT_EQ(group.IndexOfFixture(bar), -1);

    // A relabelled fixture relabels the members of it and of its cells.
    Reports();
    dim->SetLabel("Front", false);
    bar->SetLabel("Truss", false);
    EXPECT_EQ(Labels(group), (Strings{"Front", "Truss - [02]", "Nowhere"}));
    EXPECT_EQ(group.GetItem("front")->GetFixtureSub(), dim);
    const std::vector<CCmdItem> reports = Reports();
    bool relabel_reported = false;
    // Other reports may come along with it, so one match anywhere in the list is enough.
    for (const CCmdItem& item : reports) {
        relabel_reported |= item.GetRecepient() == TCmdRecepient::GroupMember &&
                            item.GetCommand() == TCmdCommand::Notify && item.GetArgument1().GetUnsigned() == 1100 &&
                            item.GetIndex() == 0 && item.GetIndexSub() == 0;
    }
    EXPECT_TRUE(relabel_reported);

    // A fixture that leaves the patch leaves its members unresolved, labels
    // kept; the next fixture with that label is found again.
    Fixtures().Remove(dim);
    EXPECT_EQ(group.GetItem(0u)->GetFixtureSub(), nullptr);
    EXPECT_EQ(group.GetItem(0u)->GetLabel(), "Front");
    CFixture* again = Patch("Dim1");
    // The new fixture arrives with its default label, not with Front, so the member goes on
    // waiting until the relabelling below.
    EXPECT_EQ(group.GetItem(0u)->GetFixtureSub(), nullptr);
    again->SetLabel("Front", false);
    EXPECT_EQ(group.GetItem(0u)->GetFixtureSub(), again);
    EXPECT_EQ(group.GetCount(), 3u);
}

TEST_F(GroupTest, RefreshKeepsTheLastOfEqualLabels) {
    CGroup& group = Filled(0, {"a", "b", "c"});
    // A member renamed by command may end up equal to another.
    group.GetItem(0u)->SetLabel("c");
    // The list is now c, b, c. The first c goes, and the one that stays moves from index 2 to 1.
    group.Refresh(nullptr);
    EXPECT_EQ(Labels(group), (Strings{"b", "c"}));
    EXPECT_EQ(group.GetItem(1u)->GetIndex(), 1);
    // The renamed member is found under its new label only.
    EXPECT_EQ(group.GetItem("a"), nullptr);
    group.Remove("C");
    EXPECT_EQ(Labels(group), Strings{"b"});
}

TEST_F(GroupTest, RemovingFixtureSubsTakesTheDefaultLabel) {
    CFixture* a = Patch("Dim1");
    CFixture* b = Patch("Dim1");
    CGroup& group = Slot(4);
    group.Set({a, b});
    group.SetLabel("Wash");
    // Set and SetLabel have reported by now; draining leaves the codes of the removal alone.
    Reports();

    group.Remove(std::vector<CFixtureSub*>{a});
    // The given label is lost even though b is still a member.
    EXPECT_EQ(group.GetLabel(), "Group");
    EXPECT_EQ(Labels(group), Strings{b->GetLabel()});
    // The order counts as well: 1100 first, then 3 twice, for one call that removes one fixture.
    EXPECT_EQ(GroupCodes(), (std::vector<unsigned>{1100, 3, 3}));
    EXPECT_TRUE(group.HasContent());

    group.Remove(std::vector<CFixtureSub*>{b});
    EXPECT_FALSE(group.HasContent());
    Reports();

    // An empty list changes nothing but the flag and still reports.
    group.SetModified(false);
    group.Remove(std::vector<CFixtureSub*>{});
    EXPECT_TRUE(group.GetModified());
    EXPECT_EQ(GroupCodes(), std::vector<unsigned>{3});
    // Unknown labels and null entries change nothing.
    Filled(4, {"x"});
    // Remove takes a label, a member or a list of fixtures; the explicit types here pick one
    // overload each.
    group.Remove(std::string("y"));
    group.Remove(static_cast<const CGroupMember*>(nullptr));
    // No fixture is called x, so that member's own fixture pointer is null as well. A null entry
    // must not match it, or x would be removed.
    group.Remove(std::vector<CFixtureSub*>{nullptr});
    EXPECT_EQ(Labels(group), Strings{"x"});
    group.Remove(group.GetItem(0u));
    EXPECT_EQ(group.GetCount(), 0u);
}

TEST_F(GroupTest, AddOfAListAndOfAClass) {
    // The class is forced on the model before the patching. The Dim1 between the two Dim4 shows
    // that the class filters and that the patch order is kept.
    m_test->GetItem("Dim4")->SetForcedClass(fcScanner);
    CFixture* spot1 = Patch("Dim4");
    Patch("Dim1");
    CFixture* spot2 = Patch("Dim4");
    CGroup& group = Slot(7);
    Reports();

    group.Add(fcScanner);
    EXPECT_EQ(group.GetList(), (std::vector<CFixtureSub*>{spot1, spot2}));
    EXPECT_EQ(GroupCodes(), std::vector<unsigned>{3});
    // No match, or an empty list, does nothing.
    group.Add(fcLaser);
    group.Add(std::vector<CFixtureSub*>{});
    EXPECT_TRUE(GroupCodes().empty());
    // A list with members already there and a null entry reports once.
    group.Add(std::vector<CFixtureSub*>{spot2, nullptr, spot1});
    EXPECT_EQ(group.GetCount(), 2u);
    // Nothing was added, yet a list that is not empty still reports, and once for the whole list
    // rather than per entry.
    EXPECT_EQ(GroupCodes(), std::vector<unsigned>{3});
}

TEST_F(GroupTest, MoveStopsAtTheEnds) {
    struct Case {
        unsigned member;
        int steps;
        Strings expected;
        bool moved;
    };
    // Steps are cut at the ends of the list: member 1 by -3 lands at 0, and member 0 by 511 lands
    // at the last place. From 512 steps on, in either direction, nothing moves at all.
    const Case cases[] = {
        {1, -3, {"b", "a", "c", "d"}, true},    {1, 2, {"a", "c", "d", "b"}, true},
        {0, 511, {"b", "c", "d", "a"}, true},   {3, -1, {"a", "b", "d", "c"}, true},
        {0, -1, {"a", "b", "c", "d"}, false},   {3, 5, {"a", "b", "c", "d"}, false},
        {1, 0, {"a", "b", "c", "d"}, false},    {1, 512, {"a", "b", "c", "d"}, false},
        {1, -512, {"a", "b", "c", "d"}, false},
    };
    for (const Case& c : cases) {
        CGroup& group = Filled(9, {"a", "b", "c", "d"});
        group.SetModified(false);
        group.Move(group.GetItem(c.member), c.steps);
        EXPECT_EQ(Labels(group), c.expected) << c.member << " " << c.steps;
        // A move that ends where it began, such as member 0 by -1, neither raises the flag nor
        // reports.
        EXPECT_EQ(group.GetModified(), c.moved) << c.member << " " << c.steps;
        EXPECT_EQ(GroupCodes(), c.moved ? std::vector<unsigned>{3} : std::vector<unsigned>{});
        for (unsigned i = 0; i < group.GetCount(); ++i) {
            EXPECT_EQ(group.IndexOfMember(group.GetItem(i)), static_cast<int>(i));
            EXPECT_EQ(group.GetItem(i)->GetIndex(), static_cast<int>(i));
        }
        group.Clear();
    }
    // Drains the report of the last Clear, so that the empty result below speaks for the null
    // member alone.
    Reports();
    Slot(9).Move(nullptr, 1);
    EXPECT_TRUE(GroupCodes().empty());
}

TEST_F(GroupTest, SelectedFlagReportsCode38AndLeavesModifiedAlone) {
    CGroup& group = Slot(5);
    group.SetModified(false);
    group.SetSelected(true);
    group.SetSelected(true);
    group.ToggleSelected();
    group.ToggleSelected();
    group.SetSelected(false);
    EXPECT_FALSE(group.GetSelected());
    EXPECT_FALSE(group.GetModified());
    const std::vector<CCmdItem> reports = Reports(TCmdRecepient::Group, TCmdCommand::Notify);
    // Five calls make four changes: the second SetSelected(true) finds the flag already set and
    // stays silent, while both toggles and the final false count.
    ASSERT_EQ(reports.size(), 4u);
    for (const CCmdItem& item : reports) {
        EXPECT_EQ(item.GetArgument1().GetUnsigned(), 38u);
        EXPECT_EQ(item.GetIndex(), 5);
    }
    // A group without members stays dark on the grid whatever its mark; with
    // its first member its block becomes active and, being selected, lit.
    group.SetSelected(true);
    EXPECT_FALSE(Dashboard().GetOn(TDashGridButton(5)));
    Reports();
    group.Add("Dim 1", -1, false);
    const std::vector<unsigned> codes = Codes(Reports(), TCmdRecepient::DashboardGroup);
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncGridActiveBase + 5), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), ncButtonOnBase + 5), codes.end());
    EXPECT_TRUE(Dashboard().GetOn(TDashGridButton(5)));
}

// Code 38 reaches the fixture selection before SetSelected returns.
std::vector<std::string> g_steps;
// The trace hook gets a plain function, which has no state of its own, so the steps go to a global
// list.
void RecordStep(const char* step) {
    g_steps.emplace_back(step);
}

TEST_F(GroupTest, TheSelectionFollowsBeforeTheFlagChangeReturns) {
    g_steps.clear();
    CEngine::i_trace = &RecordStep;
    Slot(3).SetSelected(true);
    // Copied before ClearSelection runs, so that the steps of the two calls are judged apart.
    const std::vector<std::string> selected = g_steps;
    g_steps.clear();
    Groups().ClearSelection();
    // The hook is static and outlives this test; left in place it would go on recording the steps
    // of later ones.
    CEngine::i_trace = nullptr;
    EXPECT_EQ(selected, Strings{"update SelectionFixture"});
    EXPECT_EQ(g_steps, Strings{"update SelectionFixture"});
}

TEST_F(GroupTest, NewAndClear) {
    CGroup& group = Filled(6, {"a"});
    group.SetLabel("Wash");
    group.SetSelected(true);
    Reports();
    group.New();
    EXPECT_EQ(GroupCodes(), (std::vector<unsigned>{1100, 3}));
    EXPECT_FALSE(group.HasContent());
    // New drops the members and the label but not the selected mark.
    EXPECT_TRUE(group.GetSelected());
    // Nothing left to empty: no report.
    group.New();
    // The group is still selected here, which does not count as something to empty.
    group.Clear();
    EXPECT_TRUE(GroupCodes().empty());
}

} // namespace
