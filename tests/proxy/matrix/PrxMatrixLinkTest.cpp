// Member mirrors linked to the patch mirror's fixtures and cells: the label
// replies, the member's and the matrix's link operations, where the cells
// of a linked member lie, the hit tests, the fixture subject list and the
// arranger, over fixtures of several cells reported as the engine would.

#include "PrxMatrixTestSupport.h"

#include "proxy/MatrixArranger.h"
#include "proxy/SubjectList.h"
#include "proxy/fixture/PrxFixtureSub.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace prx_matrix_link_test {

using namespace prx_matrix_test;

// Library lists the models as cells, matrix width and mapping, and Patch gives each fixture a
// label and the index of its model. The order of Patch and Members decides the start: a label
// reply links at once if its fixture is patched, while members made before Patch stay unlinked
// until a RefreshFixture call.
class PrxMatrixLink : public PrxMatrixTest {
protected:
    // Members of those labels at (0, 0) on a 20 by 10 matrix.
    void Members(const std::vector<std::string>& labels) {
        m_matrix.Receive(MatrixItem(C::ccGetWidth, CArg(20u)));
        m_matrix.Receive(MatrixItem(C::ccGetHeight, CArg(10u)));
        // The count has to come before the labels, because it creates the members they are
        // addressed to.
        m_matrix.Receive(MatrixItem(C::ccGetCountMember, CArg(static_cast<unsigned>(labels.size()))));
        for (unsigned i = 0; i < labels.size(); ++i) {
            m_matrix.Receive(MemberItem(static_cast<int>(i), C::GetLabel, CArg(labels[i])));
        }
        // Requests and codes caused by the preparation are dropped, so a test sees only its own.
        m_engine.TakeMacros();
        m_observer.TakeCodes();
    }
    // The label of each member's link, "-" for none.
    std::vector<std::string> Links() const {
        std::vector<std::string> links;
        for (unsigned i = 0; i < m_matrix.GetCountMember(); ++i) {
            // The label is read from the linked mirror, not from the member. After a fixture is
            // renamed, the two can differ, and the link shows the new name.
            const CPrxFixtureSub* sub = Member(i)->GetFixtureSub();
            links.push_back(sub != nullptr ? sub->GetLabel() : "-");
        }
        return links;
    }
    // Counts from 0 while labels count from 1: Cell(0, 1) is the cell labelled "Bar - [02]".
    CPrxFixtureSub* Cell(unsigned fixture, unsigned cell) const { return Fixture(fixture)->GetItem(cell); }
};

TEST_F(PrxMatrixLink, LabelRepliesLinkWhatTheyNameAndTellTheLinkBeforeTheLabel) {
    Library({{4, 4, mmHlvt}});
    Patch({{"Bar", 0}, {"Spot", 0}});
    Members({"M0"});
    CRecordingObserver screen;
    screen.AddSubject(Member(0));
    struct SRow {
        const char* label;
        std::string link;
        std::vector<unsigned> codes;
    };
    // The rows build on each other. "Nothing" drops the link to Spot and so tells both codes;
    // "Still nothing" goes from no link to no link and tells the label alone; repeated, it tells
    // nothing.
    const SRow rows[] = {
        {"Bar - [01]", "Bar - [01]", {ncFixtureLink, ncLabel}},
        {"Spot", "Spot", {ncFixtureLink, ncLabel}},
        {"Nothing", "-", {ncFixtureLink, ncLabel}},
        {"Still nothing", "-", {ncLabel}},
        {"Still nothing", "-", {}},
        {"", "-", {ncLabel}},
    };
    for (const SRow& row : rows) {
        m_matrix.Receive(MemberItem(0, C::GetLabel, CArg(std::string(row.label))));
        EXPECT_EQ(Links(), std::vector<std::string>{row.link}) << row.label;
        // The order of the codes is compared too: an observer that reads the link when told of the
        // label must find the new one.
        EXPECT_EQ(screen.TakeCodes(), row.codes) << row.label;
    }
}

TEST_F(PrxMatrixLink, TheMembersLinkOperationsTellOnlyAChangedLink) {
    Library({{4, 4, mmHlvt}});
    // Created before the patch, so the member starts without a link and the first lookup has
    // something to change.
    Members({"Bar - [02]"});
    Patch({{"Bar", 0}, {"Spot", 0}});
    CPrxMatrixMember* member = Member(0);
    CRecordingObserver screen;
    screen.AddSubject(member);
    struct SRow {
        const char* what;
        std::function<void()> act;
        std::string link;
        bool told;
    };
    // Each row starts from the link the row before left. A refresh with a fixture or cell that
    // does not carry the member's label leaves an existing link alone; it does not clear it. The
    // cast in the null row picks the overload for a fixture.
    const SRow rows[] = {
        {"lookup", [&] { member->RefreshFixture(); }, "Bar - [02]", true},
        {"lookup again", [&] { member->RefreshFixture(); }, "Bar - [02]", false},
        {"another fixture holds no such cell", [&] { member->RefreshFixture(Fixture(1)); }, "Bar - [02]", false},
        {"release", [&] { member->ReleaseFixture(); }, "-", true},
        {"release while unlinked", [&] { member->ReleaseFixture(); }, "-", false},
        {"no fixture", [&] { member->RefreshFixture(static_cast<CPrxFixture*>(nullptr)); }, "-", false},
        {"its fixture", [&] { member->RefreshFixture(Fixture(0)); }, "Bar - [02]", true},
        {"a cell of another label", [&] { member->RefreshFixture(Cell(0, 2)); }, "Bar - [02]", false},
        {"the linked cell", [&] { member->RefreshFixture(Cell(0, 1)); }, "Bar - [02]", false},
        {"release", [&] { member->ReleaseFixture(); }, "-", true},
        {"the cell of its label", [&] { member->RefreshFixture(Cell(0, 1)); }, "Bar - [02]", true},
    };
    for (const SRow& row : rows) {
        row.act();
        EXPECT_EQ(Links(), std::vector<std::string>{row.link}) << row.what;
        // A call that ends with the link it began with must not tell anything, even if it looked
        // the fixture up again.
        EXPECT_EQ(screen.TakeCodes(), row.told ? std::vector<unsigned>{ncFixtureLink} : std::vector<unsigned>{})
            << row.what;
    }
}

// With no selection cleaner to tell the matrix: the fixture's and its cells'
// own release let the links go, so no member reads a freed mirror (ASan).
TEST_F(PrxMatrixLink, ARemovedFixtureLetsGoOfTheMembersLinkingItOrItsCells) {
    Library({{4, 4, mmHlvt}});
    Patch({{"Bar", 0}, {"Spot", 0}});
    Members({"Spot", "Spot - [02]", "Bar - [01]"});
    m_matrix.RefreshFixture();
    // The three kinds needed below: a link to the fixture that goes, one to a cell of it, and one
    // to a cell of the fixture that stays.
    ASSERT_EQ(Links(), (std::vector<std::string>{"Spot", "Spot - [02]", "Bar - [01]"}));
    CRecordingObserver screen;
    screen.AddSubject(Member(0));
    screen.AddSubject(Member(1));
    // A count of 1 cuts the list after Bar, which destroys the mirror of Spot and those of its
    // cells.
    m_root.GetFixtureManager()->Receive(KitItem(R::FixtureManager, C::GetCount, {}, CArg(1u)));
    // Links reads the label through each pointer, so a link left behind would be followed right
    // here.
    EXPECT_EQ(Links(), (std::vector<std::string>{"-", "-", "Bar - [01]"}));
    // One code for each of the two members; the release of the other cells must not add more.
    EXPECT_EQ(screen.TakeCodes(), (std::vector<unsigned>{ncFixtureLink, ncFixtureLink}));
    EXPECT_FALSE(Member(2)->IsLinkStale());
}

TEST_F(PrxMatrixLink, TheMatrixFormsReachTheMembersTheyConcern) {
    Library({{4, 4, mmHlvt}});
    // The lower-case "bar" matches no fixture, because labels are linked by exact case; it stays
    // unlinked through all rows.
    Members({"Bar", "Bar - [03]", "Barn", "Spot - [01]", "bar"});
    Patch({{"Bar", 0}, {"Spot", 0}, {"Barn", 0}});
    // If creating the members had already linked them, the rows below would prove nothing.
    ASSERT_EQ(Links(), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
    struct SRow {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> links;
    };
    // The rows build on each other. A fixture stands for itself and its cells, so releasing Bar
    // frees two members, while a single cell reaches just the member of its own label: Cell(0, 2)
    // links "Bar - [03]" and leaves "Bar" alone. Releasing null changes no link.
    const SRow rows[] = {
        // "Barn" begins with "Bar" but Bar holds nothing of that label.
        {"a fixture: the members of its label's prefix",
         [&] { m_matrix.RefreshFixture(Fixture(0)); },
         {"Bar", "Bar - [03]", "-", "-", "-"}},
        {"every unlinked member",
         [&] { m_matrix.RefreshFixture(); },
         {"Bar", "Bar - [03]", "Barn", "Spot - [01]", "-"}},
        {"a fixture unlinks its members and those of its cells",
         [&] { m_matrix.ReleaseFixture(Fixture(0)); },
         {"-", "-", "Barn", "Spot - [01]", "-"}},
        {"a cell", [&] { m_matrix.RefreshFixture(Cell(0, 2)); }, {"-", "Bar - [03]", "Barn", "Spot - [01]", "-"}},
        {"a cell unlinks its member only",
         [&] { m_matrix.ReleaseFixture(Cell(1, 0)); },
         {"-", "Bar - [03]", "Barn", "-", "-"}},
        {"nothing", [&] { m_matrix.ReleaseFixture(nullptr); }, {"-", "Bar - [03]", "Barn", "-", "-"}},
    };
    for (const SRow& row : rows) {
        row.act();
        EXPECT_EQ(Links(), row.links) << row.what;
    }
    // Renamed in the engine, Bar keeps its members, which the lookup of
    // every unlinked member leaves alone.
    m_matrix.RefreshFixture(Fixture(0));
    // The new name also shows in the cells' labels, so "Bar - [03]" now reads "Front - [03]"
    // through its link.
    Fixture(0)->Receive(KitItem(R::Fixture, C::GetLabel, {0}, CArg("Front")));
    m_engine.TakeMacros();
    // Looks up unlinked members only. "Spot - [01]", released two rows earlier, is linked again;
    // the members still labelled Bar would find nothing under that name, but they are linked and
    // therefore skipped.
    m_matrix.RefreshFixture();
    EXPECT_EQ(Links(), (std::vector<std::string>{"Front", "Front - [03]", "Barn", "Spot - [01]", "-"}));
}

// The patch mirror keeps its list by position: when the engine deletes Bar,
// the mirror that stood for it reports Spot's label and the last one goes.
// Told of the new label, the matrix relinks Bar's member by its own label,
// and Spot's to the mirror now carrying it.
TEST_F(PrxMatrixLink, AMirrorThatTakesOverAnotherFixtureLeavesTheMembersOfTheOld) {
    Library({{4, 4, mmHlvt}});
    Patch({{"Bar", 0}, {"Spot", 0}});
    Members({"Bar", "Bar - [02]", "Spot"});
    ASSERT_EQ(Links(), (std::vector<std::string>{"Bar", "Bar - [02]", "Spot"}));
    // Kept as a pointer, because this very mirror is about to stand for Spot.
    CPrxFixture* first = Fixture(0);
    // Lets go of Spot's member before the next line destroys the mirror at index 1.
    m_matrix.ReleaseFixture(Fixture(1));
    m_root.GetFixtureManager()->Receive(KitItem(R::FixtureManager, C::GetCount, {}, CArg(1u)));
    // From here until the refreshes below, the two Bar members are linked to a mirror that calls
    // itself Spot.
    first->Receive(KitItem(R::Fixture, C::GetLabel, {0}, CArg("Spot")));
    m_engine.TakeMacros();
    // Here the refresh has to unlink: the member of "Bar - [02]" is linked to a cell that is now
    // "Spot - [02]". The cells are gone through one by one, then the fixture itself, which frees
    // "Bar" and takes "Spot".
    for (unsigned i = 0; i < first->GetCount(); ++i) {
        m_matrix.RefreshFixture(first->GetItem(i));
    }
    m_matrix.RefreshFixture(first);
    EXPECT_EQ(Links(), (std::vector<std::string>{"-", "-", "Spot"}));
    // The label alone would not say which object is linked; it must be the surviving mirror.
    EXPECT_EQ(Member(2)->GetFixtureSub(), first);
}

std::string PointText(const CPoint& point) {
    return "(" + std::to_string(point.GetX()) + "," + std::to_string(point.GetY()) + ")";
}

TEST_F(PrxMatrixLink, CellsOfALinkedMemberLieWhereTheirPersonalityPlacesThem) {
    Library({{12, 4, mmHlvt},
             {12, 4, mmHrvt},
             {16, 4, mmCwtl},
             {6, 2, mmVbhl},
             {3, 0, mmHlvt},
             {4, 4, mmUnknown},
             {3, 8, mmVthl}});
    Patch({{"Hlvt", 0}, {"Hrvt", 1}, {"Cwtl", 2}, {"Vbhl", 3}, {"Row", 4}, {"Unknown", 5}, {"Wide", 6}});
    Members({"Hlvt", "Hrvt", "Cwtl", "Vbhl", "Row", "Unknown", "Wide", "Hlvt - [02]", "None"});
    // Members without a Place call, Cwtl and None, stay at (0, 0) without rotation.
    Place(0, "Hlvt", 10, 0, 90);
    Place(1, "Hrvt", 0, 0, 180);
    Place(3, "Vbhl", 5, 5);
    Place(4, "Row", 2, 3);
    Place(5, "Unknown", 1, 1);
    Place(6, "Wide", 7, 2);
    Place(7, "Hlvt - [02]", 6, 6);
    struct SRow {
        unsigned member;
        std::vector<std::pair<unsigned, std::string>> cells;
    };
    // Row 0 has 12 cells, 4 to a row, turned by 90 about (10, 0): a step along the row goes down
    // and a step to the next row goes left. Cell 11 is column 3 of row 2, so it lies at (10 - 2, 0
    // + 3) = (8, 3). Row 2 winds inwards clockwise: cells 0 to 3 along the top, 6 in the lower
    // right corner, 11 at (0, 1) and 15 inside at (1, 2).
    const SRow rows[] = {
        {0, {{0, "(10,0)"}, {3, "(10,3)"}, {4, "(9,0)"}, {11, "(8,3)"}}},
        {1, {{0, "(0,2)"}, {3, "(3,2)"}, {11, "(3,0)"}}},
        {2, {{3, "(3,0)"}, {6, "(3,3)"}, {11, "(0,1)"}, {15, "(1,2)"}}},
        // Mapping 3 runs up each column from the left, as the engine's.
        {3, {{0, "(5,5)"}, {2, "(5,3)"}, {3, "(6,5)"}}},
        // No width in mode or model: the model's one column, as the
        // engine's.
        {4, {{0, "(2,3)"}, {2, "(2,5)"}}},
        {5, {{0, "(1,1)"}, {3, "(4,1)"}}},
        // Wider than its cells: one row, as the engine lays it.
        {6, {{0, "(7,2)"}, {2, "(9,2)"}}},
        // A cell, and an unlinked member: the anchor.
        {7, {{0, "(6,6)"}}},
        {8, {{0, "(0,0)"}}},
    };
    for (const SRow& row : rows) {
        for (const auto& [cell, point] : row.cells) {
            EXPECT_EQ(PointText(Member(row.member)->GetSubPoint(cell)), point)
                << "member " << row.member << " cell " << cell;
        }
    }
    // The turned member reaches left to column 8, yet its top left counts as (10, 0), where it is
    // placed and its cell 0 lies.
    EXPECT_TRUE(Member(0)->IsTopLeft(CPoint(10, 0)));
    EXPECT_FALSE(Member(0)->IsTopLeft(CPoint(10, 1)));
    EXPECT_TRUE(Member(7)->IsTopLeft(CPoint(6, 6)));
}

TEST_F(PrxMatrixLink, AMemberOccupiesOnlyThePointsOfItsCells) {
    Library({{8, 4, mmHlvt}, {4, 4, mmHlvt}});
    Patch({{"Wide", 0}, {"Bar", 1}});
    Members({"Wide", "Bar - [01]", "None", "Bar"});
    // Eight cells in two rows of four; turned by 90, the rows become two columns, the second one
    // to the left.
    Place(0, "Wide", 10, 5, 90);
    Place(1, "Bar - [01]", 3, 4);
    Place(2, "None", 3, 4);
    Place(3, "Bar", 9, 6);
    struct SRow {
        unsigned member;
        std::vector<std::string> points;
    };
    // Members 1 and 2 share the place (3, 4), but only the linked one occupies it.
    const SRow rows[] = {
        // Cells 0 to 3 down column 10, 4 to 7 down column 9.
        {0, {"(9,5)", "(9,6)", "(9,7)", "(9,8)", "(10,5)", "(10,6)", "(10,7)", "(10,8)"}},
        {1, {"(3,4)"}},
        {2, {}},
        {3, {"(9,6)", "(10,6)", "(11,6)", "(12,6)"}},
    };
    for (const SRow& row : rows) {
        std::vector<std::string> occupied;
        // Runs two points past each edge of the 20 by 10 matrix, so a point wrongly occupied
        // outside is found as well. With x in the outer loop, the expected points are sorted by
        // column, then by row.
        for (int x = -2; x < 22; ++x) {
            for (int y = -2; y < 12; ++y) {
                if (Member(row.member)->Occupies(CPoint(x, y))) {
                    occupied.push_back(PointText(CPoint(x, y)));
                }
            }
        }
        EXPECT_EQ(occupied, row.points) << "member " << row.member;
    }
    // Cell 1 of Wide's second row and cell 0 of Bar both lie on (9, 6). Both are counted, and the
    // first member is the one with the lower index.
    EXPECT_EQ(m_matrix.GetCountMember(CPoint(9, 6)), 2u);
    EXPECT_EQ(m_matrix.GetFirstMember(CPoint(9, 6)), Member(0));
    EXPECT_EQ(m_matrix.GetFirstMember(CPoint(12, 6)), Member(3));
    EXPECT_EQ(m_matrix.GetCountMember(CPoint(0, 0)), 0u);
    EXPECT_EQ(m_matrix.GetFirstMember(CPoint(0, 0)), nullptr);
}

// A member whose cells lie left of its anchor: the negative points are no
// matrix points and occupy nothing.
TEST_F(PrxMatrixLink, NegativePointsFallOutside) {
    Library({{4, 4, mmHlvt}});
    Patch({{"Bar", 0}});
    Members({"Bar"});
    // Turned by 180, the four cells run left from x = 1 to 1, 0, -1 and -2, so half of them are
    // outside.
    Place(0, "Bar", 1, 0, 180);
    EXPECT_EQ(PointText(Member(0)->GetSubPoint(3)), "(-2,0)");
    EXPECT_FALSE(Member(0)->Occupies(CPoint(-2, 0)));
    // Cell 1 lies here; the cells outside do not keep the member from occupying its valid points.
    EXPECT_TRUE(Member(0)->Occupies(CPoint(0, 0)));
}

// The member keeps its cells' placement between hit tests. Each row changes
// one value the kept placement was made from, after the rows before asked
// for it, and the member must occupy the new points.
TEST_F(PrxMatrixLink, AKeptPlacementFollowsEveryValueItWasMadeFrom) {
    // Bar starts with the first entry. The second and fourth serve as other modes, M1 and M3, and
    // the third belongs to Spot.
    Library({{4, 4, mmHlvt}, {2, 1, mmHlvt}, {3, 0, mmHlvt}, {0, 1, mmHlvt}});
    Patch({{"Bar", 0}, {"Spot", 2}});
    Members({"Bar"});
    Place(0, "Bar", 2, 3);
    // The mode Bar uses; changing it reaches the member without any message to the member itself.
    CPrxPersMode* mode = m_root.GetPersonalityManager()->GetItem(0u)->GetItem(0u)->GetItemMode(0);
    // One reply carries both values, the mapping first and the width as second argument.
    const auto mode_matrix = [&](TMatrixMapping mapping, unsigned width) {
        CCmdItem matrix = KitItem(R::PersMode, C::ccGetMatrix, {0, 0, 0}, CArg(static_cast<unsigned>(mapping)));
        matrix.SetArgument2(CArg(width));
        mode->Receive(matrix);
    };
    // The fixture changes to another mode by its label while it and the member's link stay the
    // same.
    const auto fixture_mode = [&](const std::string& label) {
        CCmdItem personality =
            KitItem(R::Fixture, C::ccGetPersonality, {0}, CArg("\"Acme\" \"Bar\" \"" + label + "\" \"-1\""));
        personality.SetArgument2(CArg(true));
        m_root.GetFixtureManager()->Receive(personality);
        m_engine.TakeMacros();
    };
    const auto member = [&](TCmdCommand get, const CArg& value) {
        m_matrix.Receive(MemberItem(0, get, value));
        m_engine.TakeMacros();
    };
    struct SRow {
        const char* what;
        std::function<void()> act;
        std::string first;
        std::vector<std::string> points;
    };
    // The rows build on each other. With a width of 2 the four cells form a 2 by 2 block. The next
    // mapping covers the same four points but starts at the right, so only the position of cell 0,
    // (6, 4), shows the change. Six cells then make the block three rows high.
    const SRow rows[] = {
        {"as patched", [] {}, "(2,3)", {"(2,3)", "(3,3)", "(4,3)", "(5,3)"}},
        {"moved right", [&] { member(C::ccGetMemberX, CArg(5.0f)); }, "(5,3)", {"(5,3)", "(6,3)", "(7,3)", "(8,3)"}},
        {"moved down", [&] { member(C::ccGetMemberY, CArg(4.0f)); }, "(5,4)", {"(5,4)", "(6,4)", "(7,4)", "(8,4)"}},
        {"turned", [&] { member(C::ccGetMemberRotation, CArg(90.0f)); }, "(5,4)", {"(5,4)", "(5,5)", "(5,6)", "(5,7)"}},
        {"turned back",
         [&] { member(C::ccGetMemberRotation, CArg(0.0f)); },
         "(5,4)",
         {"(5,4)", "(6,4)", "(7,4)", "(8,4)"}},
        {"the mode two wide", [&] { mode_matrix(mmHlvt, 2); }, "(5,4)", {"(5,4)", "(5,5)", "(6,4)", "(6,5)"}},
        {"the mode's mapping", [&] { mode_matrix(mmHrvt, 2); }, "(6,4)", {"(5,4)", "(5,5)", "(6,4)", "(6,5)"}},
        {"the mode's cells",
         [&] {
             // Raises the number of cells alone; width 2 and the mapping from the rows before
             // still apply.
             mode->Receive(KitItem(R::PersMode, C::GetCountSub, {0, 0, 0}, CArg(6u)));
             m_engine.TakeMacros();
         },
         "(6,4)",
         {"(5,4)", "(5,5)", "(5,6)", "(6,4)", "(6,5)", "(6,6)"}},
        {"the fixture's mode", [&] { fixture_mode("M1"); }, "(5,4)", {"(5,4)", "(5,5)"}},
        {"the fixture's mode without cells", [&] { fixture_mode("M3"); }, "(5,4)", {"(5,4)"}},
        // No width in mode or model: one column.
        {"linked to another fixture", [&] { member(C::GetLabel, CArg("Spot")); }, "(5,4)", {"(5,4)", "(5,5)", "(5,6)"}},
        {"unlinked", [&] { Member(0)->ReleaseFixture(); }, "(5,4)", {}},
    };
    for (const SRow& row : rows) {
        row.act();
        std::vector<std::string> occupied;
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 10; ++y) {
                // This is also what makes the member keep a placement: the scan of one row fills
                // it, and the next row's change must make it invalid.
                if (Member(0)->Occupies(CPoint(x, y))) {
                    occupied.push_back(PointText(CPoint(x, y)));
                }
            }
        }
        EXPECT_EQ(occupied, row.points) << row.what;
        // Cell 0 has a place even when the points are empty: the unlinked member answers with its
        // anchor, (5, 4).
        EXPECT_EQ(PointText(Member(0)->GetSubPoint(0)), row.first) << row.what;
    }
}

TEST_F(PrxMatrixLink, TheFixtureSubjectListHoldsEachPlacedFixtureOnce) {
    Library({{4, 4, mmHlvt}});
    Patch({{"Bar", 0}, {"Spot", 0}, {"Idle", 0}});
    Members({"Bar", "Bar - [02]", "None", "Spot - [01]"});
    CRecordingObserver screen;
    CSubjectList<CPrxFixture> list;
    m_matrix.SubjectListBuild(&screen, &list);
    // Bar appears once despite its two members, Spot through one of its cells, and Idle not at all
    // because no member names it.
    EXPECT_EQ(list.GetSubjects(), (std::set<CPrxFixture*, std::less<>>{Fixture(0), Fixture(1)}));
    // Building the list also attached the observer: a notification from a listed fixture now
    // arrives at the screen.
    Fixture(1)->Notify(ncLabel);
    EXPECT_EQ(screen.TakeCodes(), std::vector<unsigned>{ncLabel});
    // The limit of 1 ends the list after the fixture of the first member.
    CSubjectList<CPrxFixture> one(1);
    m_matrix.SubjectListBuild(&screen, &one);
    EXPECT_EQ(one.GetSubjects(), (std::set<CPrxFixture*, std::less<>>{Fixture(0)}));
    // A null list is accepted; the cast is there to give the call its type.
    m_matrix.SubjectListBuild(&screen, static_cast<CSubjectList<CPrxFixture>*>(nullptr));
}

// The engine records the macros and does not apply them, so the mirrored places stay put however
// often a test arranges. Arranged works out where the members would end up.
class PrxMatrixArrange : public PrxMatrixLink {
protected:
    // Six members of 4-cell fixtures of matrix width 4 at (2, 3).
    void SetUp() override {
        Library({{4, 4, mmHlvt}});
        std::vector<std::pair<std::string, unsigned>> fixtures;
        std::vector<std::string> labels;
        for (unsigned i = 0; i < 6; ++i) {
            fixtures.emplace_back("B" + std::to_string(i), 0);
            labels.push_back("B" + std::to_string(i));
        }
        // Patched before the members are made, so each member links to the fixture of its label at
        // once.
        Patch(fixtures);
        Members(labels);
        for (unsigned i = 0; i < 6; ++i) {
            // All on one point that none of the orders hands out in the tests below, so a member
            // left alone is recognised by its (2, 3).
            Place(i, labels[i], 2, 3);
        }
    }
    // Each member's place once the sent macros apply, and how many were
    // sent; each macro must hold one coordinate and its undo item.
    std::pair<std::vector<std::string>, size_t> Arranged() {
        // Starts from the mirrored places; a coordinate for which nothing was sent keeps its old
        // value. The map is keyed by index, so the texts come out in member order.
        std::map<int, std::pair<int, int>> places;
        for (unsigned i = 0; i < m_matrix.GetCountMember(); ++i) {
            places[static_cast<int>(i)] = {Member(i)->GetX(), Member(i)->GetY()};
        }
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        for (const CCmdMacro& macro : macros) {
            const std::vector<CCmdItem> items = ItemsOf(macro);
            // The arranger sends each coordinate as a macro of its own, so a member moving both
            // ways takes two.
            EXPECT_EQ(items.size(), 1u);
            EXPECT_EQ(UndoItemsOf(macro).size(), 1u);
            for (const CCmdItem& item : items) {
                const int value = static_cast<int>(static_cast<float>(item.GetArgument1()));
                // A reference into the map: the line below writes either x or y and leaves the
                // other as it was.
                auto& place = places[item.GetIndex()];
                (item.GetCommand() == C::ccSetMemberX ? place.first : place.second) = value;
            }
        }
        std::vector<std::string> texts;
        for (const auto& [index, place] : places) {
            texts.push_back(PointText(CPoint(place.first, place.second)));
        }
        return {texts, macros.size()};
    }
};

TEST_F(PrxMatrixArrange, TheFourOrdersPlaceTheMembersAsLargeAsTheFirst) {
    using V = std::vector<std::string>;
    struct SRow {
        const char* what;
        // Kept as a number, so that the table can hold 4, a value that is none of the four orders.
        unsigned arrangement;
        int rotation;
        unsigned width;
        V places;
    };
    // A member is 4 wide and 1 high. On 20 columns five fit in a row and the sixth starts the
    // next: at the left for rows, but below the fifth, at (16, 1), for the snake. With member 0
    // turned by 90 all are taken as 1 wide, so six fit in one row. On 8 by 3 there are two to a
    // row, and three rows hold exactly six.
    const SRow rows[] = {
        {"rows", maHLTV, 0, 20, {"(0,0)", "(4,0)", "(8,0)", "(12,0)", "(16,0)", "(0,1)"}},
        {"columns", maTVHL, 0, 20, {"(0,0)", "(0,1)", "(0,2)", "(0,3)", "(0,4)", "(0,5)"}},
        {"snake from the left", maSTLR, 0, 20, {"(0,0)", "(4,0)", "(8,0)", "(12,0)", "(16,0)", "(16,1)"}},
        {"snake from the right", maSTRL, 0, 20, {"(16,0)", "(12,0)", "(8,0)", "(4,0)", "(0,0)", "(0,1)"}},
        {"turned first member: 1 wide, 4 high", maHLTV, 90, 20, {"(0,0)", "(1,0)", "(2,0)", "(3,0)", "(4,0)", "(5,0)"}},
        {"a full matrix leaves the rest", maHLTV, 0, 8, {"(0,0)", "(4,0)", "(0,1)", "(4,1)", "(0,2)", "(4,2)"}},
        {"no such order", 4, 0, 20, {"(2,3)", "(2,3)", "(2,3)", "(2,3)", "(2,3)", "(2,3)"}},
    };
    for (const SRow& row : rows) {
        m_matrix.Receive(MatrixItem(C::ccGetWidth, CArg(row.width)));
        // The height of 3 belongs to the row with width 8; the others use the usual 10.
        m_matrix.Receive(MatrixItem(C::ccGetHeight, CArg(row.width == 8 ? 3u : 10u)));
        // Only member 0 is turned, because its size is used for all the members.
        Place(0, "B0", 2, 3, row.rotation);
        CMatrixArranger(&m_matrix).Arrange(static_cast<TMatrixArrangement>(row.arrangement));
        EXPECT_EQ(Arranged().first, row.places) << row.what;
    }
}

TEST_F(PrxMatrixArrange, PlacesMembersOnlyWhereTheyMoveAndNothingWithoutMembersOrMirror) {
    m_matrix.Receive(MatrixItem(C::ccGetHeight, CArg(1u)));
    m_matrix.Receive(MatrixItem(C::ccGetWidth, CArg(8u)));
    // The matrix of 8 by 1 has two places, (0, 0) and (4, 0). B0 already has the right x and B1 is
    // where it belongs.
    Place(0, "B0", 0, 3);
    Place(1, "B1", 4, 0);
    CMatrixArranger(&m_matrix).ArrangeHLTV();
    // Member 0 only moves up, member 1 stays; the rest do not fit.
    const auto [places, sent] = Arranged();
    EXPECT_EQ(places, (std::vector<std::string>{"(0,0)", "(4,0)", "(2,3)", "(2,3)", "(2,3)", "(2,3)"}));
    // The y of B0 alone; a coordinate that is already right is not sent again.
    EXPECT_EQ(sent, 1u);

    // Without a matrix the call must simply return.
    CMatrixArranger(nullptr).Arrange(maSTRL);
    m_matrix.Receive(MatrixItem(C::ccGetWidth, CArg(0u)));
    // Relies on the four orders having consecutive values from maHLTV to maSTRL.
    for (unsigned arrangement = maHLTV; arrangement <= maSTRL; ++arrangement) {
        CMatrixArranger(&m_matrix).Arrange(static_cast<TMatrixArrangement>(arrangement));
    }
    EXPECT_TRUE(m_engine.TakeMacros().empty()) << "a matrix of width 0";
    // Also sets the matrix back to 20 by 10, so the silence that follows comes from the missing
    // members and not from the width of 0.
    Members({});
    CMatrixArranger(&m_matrix).Arrange(maHLTV);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxMatrixArrange, TheMemberSizeComesFromAWholeFixtureOfMemberZero) {
    // Replaces the library and patch made by SetUp; the six members remain, and only member 0
    // matters here.
    Library({{4, 4, mmHlvt}, {8, 4, mmHlvt}, {6, 0, mmHlvt}, {3, 8, mmHlvt}, {0, 0, mmHlvt}});
    Patch({{"Quad", 0}, {"Eight", 1}, {"Row", 2}, {"Wide", 3}, {"Single", 4}});
    struct SRow {
        const char* label;
        int rotation;
        int width;
        int height;
    };
    // Eight has 8 cells at width 4, hence 4 by 2, and 90 or 270 swaps the sides. Row has no width
    // and counts as one column, 1 by 6. Wide keeps its declared width of 8 although it has 3
    // cells. A fixture without cells, a single cell and an unlinked member count as 1 by 1.
    const SRow rows[] = {
        {"Quad", 0, 4, 1}, {"Eight", 0, 4, 2}, {"Eight", 90, 2, 4}, {"Eight", 180, 4, 2},      {"Eight", 270, 2, 4},
        {"Row", 0, 1, 6},  {"Wide", 0, 8, 1},  {"Single", 0, 1, 1}, {"Quad - [02]", 90, 1, 1}, {"None", 90, 1, 1},
    };
    for (const SRow& row : rows) {
        // Gives member 0 a new label, which links it to another fixture for this row.
        Place(0, row.label, 0, 0, row.rotation);
        // Starts at 0, which no row expects, so a result that was never written is noticed.
        int width = 0;
        int height = 0;
        CMatrixArranger(&m_matrix).DetermineMemberSize(width, height);
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(row.width, row.height))
            << row.label << " at " << row.rotation;
    }
    int width = 0;
    int height = 0;
    // Even without a matrix both values are set, to 1 and not 0.
    CMatrixArranger(nullptr).DetermineMemberSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(1, 1));
}

} // namespace prx_matrix_link_test
