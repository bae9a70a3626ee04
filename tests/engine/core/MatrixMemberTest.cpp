// Matrix members: where the cells of a fixture land, the position bounds,
// the link by label, the output into the pipes, the show file and the
// commands.

#include "MatrixMemberTestSupport.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One placement to check. The model name also decides which patched label the member is added
// under, mapping is the text handed to StringToMatrixMapping, and name is printed when an
// expectation fails.
struct SMatrixMemberCase {
    const char* name;
    const char* model;
    const char* mapping;
    unsigned width;
    int rotation;
    // Becomes the member's X and Y. It has to lie inside the matrix bounds at the given rotation,
    // or SetX and SetY would move it and each expected point would be off by the same amount.
    CPoint anchor;
    // Cell index and where it lands.
    std::vector<std::pair<unsigned, CPoint>> cells;
};

// n cells from `first` on, stepping by (dx, dy) from `start`.
std::vector<std::pair<unsigned, CPoint>> MatrixMemberRun(unsigned first, unsigned n, CPoint start, int dx, int dy) {
    // Example: first 7, n 3, start (2, 3), step (-1, 0) gives cells 7, 8 and 9 at (2, 3), (1, 3)
    // and (0, 3). An n of 0 gives an empty list.
    std::vector<std::pair<unsigned, CPoint>> cells;
    for (unsigned i = 0; i < n; ++i) {
        // The index is cast to int before the multiplication because dx and dy may be negative;
        // multiplied by an unsigned, a step of -1 would turn into a huge positive number.
        cells.emplace_back(first + i,
                           CPoint(start.GetX() + dx * static_cast<int>(i), start.GetY() + dy * static_cast<int>(i)));
    }
    return cells;
}

// Appends the runs in the order given, without sorting or dropping duplicates. The first cell of
// the first run matters most: the placement test checks that one a second time, through the
// layout.
std::vector<std::pair<unsigned, CPoint>>
MatrixMemberJoin(std::initializer_list<std::vector<std::pair<unsigned, CPoint>>> runs) {
    std::vector<std::pair<unsigned, CPoint>> cells;
    for (const auto& run : runs) {
        cells.insert(cells.end(), run.begin(), run.end());
    }
    return cells;
}

// The index is fixed at 0, so an item sent through the matrix reaches its first member. Tests that
// route commands this way must add the member they mean before any other.
CCmdItem MatrixMemberItem(TCmdCommand command, const CArg& argument) {
    CCmdItem item(TCmdRecepient::MatrixMember, command);
    item.SetIndex(0);
    item.SetArgument1(argument);
    return item;
}

} // namespace

// The listed cases of the mappings, then one point away from the edges of a
// 4 by 3 fixture at (10, 5) for every mapping and rotation, worked out from
// the i/W and i%W forms (cell 7: i/W 1, i%W 3, i/H 2, i%H 1; cell 2 lies in
// the first half of the two-row forms).
TEST_F(MatrixMemberTest, CellsLandWhereTheirMappingAndRotationPutThem) {
    const CPoint a(10, 5);
    // Worked for hlvt at (10, 5), width 4: cell 7 is 3 along and 1 down, so rotation 0 gives (13,
    // 6). A quarter turn makes an offset (x, y) into (-y, x): 90 gives (10 - 1, 5 + 3) = (9, 8),
    // 180 gives (7, 4) and 270 gives (11, 2). The vthl rows turn the same way, starting from
    // offset (2, 1) at height 3.
    const SMatrixMemberCase cases[] = {
        {"hlvt 90", "Cells12", "hlvt", 4, 90, CPoint(10, 0),
         MatrixMemberJoin({MatrixMemberRun(0, 4, CPoint(10, 0), 0, 1), MatrixMemberRun(4, 4, CPoint(9, 0), 0, 1),
                           MatrixMemberRun(8, 4, CPoint(8, 0), 0, 1)})},
        {"vthl 0", "Cells12", "vthl", 4, 0, CPoint(0, 0),
         MatrixMemberJoin({MatrixMemberRun(0, 3, CPoint(0, 0), 0, 1), MatrixMemberRun(3, 3, CPoint(1, 0), 0, 1),
                           MatrixMemberRun(6, 3, CPoint(2, 0), 0, 1), MatrixMemberRun(9, 3, CPoint(3, 0), 0, 1)})},
        {"vthl 90", "Cells12", "vthl", 4, 90, CPoint(0, 0), MatrixMemberRun(0, 3, CPoint(0, 0), -1, 0)},
        {"hrvt 180",
         "Cells12",
         "hrvt",
         4,
         180,
         CPoint(0, 0),
         {{0, CPoint(0, 2)}, {3, CPoint(3, 2)}, {11, CPoint(3, 0)}}},
        {"cwtl 4x4", "Cells16", "cwtl", 4, 0, CPoint(0, 0),
         MatrixMemberJoin({MatrixMemberRun(0, 4, CPoint(0, 0), 1, 0), MatrixMemberRun(4, 3, CPoint(3, 1), 0, 1),
                           MatrixMemberRun(7, 3, CPoint(2, 3), -1, 0), MatrixMemberRun(10, 2, CPoint(0, 2), 0, -1),
                           MatrixMemberRun(12, 2, CPoint(1, 1), 1, 0), MatrixMemberRun(14, 2, CPoint(2, 2), -1, 0)})},
        {"cctl 2x4 90", "Cells8", "cctl", 2, 90, CPoint(0, 0),
         MatrixMemberJoin({MatrixMemberRun(0, 4, CPoint(3, 0), -1, 0), MatrixMemberRun(4, 4, CPoint(0, 1), 1, 0)})},
        {"cwbr 0",
         "Cells12",
         "cwbr",
         4,
         0,
         CPoint(0, 0),
         {{0, CPoint(1, 1)}, {1, CPoint(0, 1)}, {2, CPoint(0, 0)}, {3, CPoint(1, 0)}, {4, CPoint(0, 0)}}},
        // Away from the edges.
        {"hlvt 0", "Cells12", "hlvt", 4, 0, a, {{7, CPoint(13, 6)}}},
        {"hlvt 90 at a", "Cells12", "hlvt", 4, 90, a, {{7, CPoint(9, 8)}}},
        {"hlvt 180", "Cells12", "hlvt", 4, 180, a, {{7, CPoint(7, 4)}}},
        {"hlvt 270", "Cells12", "hlvt", 4, 270, a, {{7, CPoint(11, 2)}}},
        {"Unknown lies as hlvt", "Cells12", "Unknown", 4, 270, a, {{7, CPoint(11, 2)}}},
        {"hrvt 0", "Cells12", "hrvt", 4, 0, a, {{7, CPoint(10, 6)}}},
        {"hrvt 90", "Cells12", "hrvt", 4, 90, a, {{7, CPoint(11, 5)}}},
        {"hrvt 180 at a", "Cells12", "hrvt", 4, 180, a, {{7, CPoint(13, 6)}}},
        {"hrvt 270", "Cells12", "hrvt", 4, 270, a, {{7, CPoint(11, 8)}}},
        {"vbhr 0", "Cells12", "vbhr", 4, 0, a, {{7, CPoint(8, 4)}}},
        {"vbhr 90", "Cells12", "vbhr", 4, 90, a, {{7, CPoint(11, 3)}}},
        {"vbhr 180", "Cells12", "vbhr", 4, 180, a, {{7, CPoint(12, 6)}}},
        {"vbhr 270", "Cells12", "vbhr", 4, 270, a, {{7, CPoint(9, 7)}}},
        // Columns up from the anchor at the bottom-left, turned about it.
        {"vbhl 0", "Cells12", "vbhl", 4, 0, a, {{0, a}, {2, CPoint(10, 3)}, {3, CPoint(11, 5)}, {7, CPoint(12, 4)}}},
        {"vbhl 90", "Cells12", "vbhl", 4, 90, a, {{0, a}, {7, CPoint(11, 7)}}},
        {"vbhl 180", "Cells12", "vbhl", 4, 180, a, {{0, a}, {7, CPoint(8, 6)}}},
        {"vbhl 270", "Cells12", "vbhl", 4, 270, a, {{0, a}, {7, CPoint(9, 3)}}},
        {"vthl 0 at a", "Cells12", "vthl", 4, 0, a, {{7, CPoint(12, 6)}}},
        {"vthl 90 at a", "Cells12", "vthl", 4, 90, a, {{7, CPoint(9, 7)}}},
        {"vthl 180", "Cells12", "vthl", 4, 180, a, {{7, CPoint(8, 4)}}},
        {"vthl 270", "Cells12", "vthl", 4, 270, a, {{7, CPoint(11, 3)}}},
        {"cwtl 0, 4x3", "Cells12", "cwtl", 4, 0, a, {{7, CPoint(11, 7)}, {9, CPoint(10, 6)}, {11, CPoint(12, 6)}}},
        {"cwtl 90", "Cells12", "cwtl", 4, 90, a, {{2, CPoint(12, 7)}, {7, CPoint(11, 5)}}},
        {"cwtl 180", "Cells12", "cwtl", 4, 180, a, {{2, CPoint(11, 7)}, {7, CPoint(11, 6)}}},
        {"cwtl 270", "Cells12", "cwtl", 4, 270, a, {{2, CPoint(10, 6)}, {7, CPoint(11, 8)}}},
        {"cctl 0", "Cells12", "cctl", 4, 0, a, {{2, CPoint(10, 7)}, {7, CPoint(12, 3)}}},
        {"cctl 90", "Cells12", "cctl", 4, 90, a, {{2, CPoint(10, 5)}, {7, CPoint(14, 7)}}},
        {"cctl 180", "Cells12", "cctl", 4, 180, a, {{2, CPoint(13, 5)}, {7, CPoint(11, 9)}}},
        {"cctl 270", "Cells12", "cctl", 4, 270, a, {{2, CPoint(12, 8)}, {7, CPoint(8, 6)}}},
        {"cwbr 90", "Cells12", "cwbr", 4, 90, a, {{1, CPoint(10, 5)}, {3, CPoint(11, 6)}}},
        {"cwbr 180", "Cells12", "cwbr", 4, 180, a, {{1, CPoint(11, 5)}, {3, CPoint(10, 6)}}},
        {"cwbr 270", "Cells12", "cwbr", 4, 270, a, {{1, CPoint(11, 6)}, {3, CPoint(10, 5)}}},
        {"cwbl 0", "Cells12", "cwbl", 4, 0, a, {{1, CPoint(10, 4)}, {7, CPoint(12, 4)}}},
        {"cwbl 90", "Cells12", "cwbl", 4, 90, a, {{2, CPoint(11, 6)}, {5, CPoint(0, 0)}}},
        {"cwbl 180", "Cells12", "cwbl", 4, 180, a, {{1, CPoint(10, 6)}, {7, CPoint(8, 6)}}},
        {"cwbl 270", "Cells12", "cwbl", 4, 270, a, {{2, CPoint(10, 5)}, {5, CPoint(0, 0)}}},
    };
    // Each fixture is patched once and stays for all the cases, so the mapping and width set in
    // the loop must reach a fixture that already exists.
    Patch("Cells12", "Twelve");
    Patch("Cells16", "Sixteen");
    Patch("Cells8", "Eight");
    for (const SMatrixMemberCase& c : cases) {
        CPersModel* model = CellModel(c.model);
        // The model is shared and nothing puts its values back afterwards. Every case sets both
        // mapping and width, which keeps the result independent of the order of the cases.
        model->SetMatrixMapping(StringToMatrixMapping(c.mapping), true);
        model->SetMatrixWidth(c.width, true);
        // One side is wrapped in std::string so that the text is compared and not the addresses of
        // two literals. Any model other than the first two falls through to "Eight", so a new
        // model needs its own branch here and its own Patch above.
        const std::string label = c.model == std::string("Cells12")   ? "Twelve"
                                  : c.model == std::string("Cells16") ? "Sixteen"
                                                                      : "Eight";
        CMatrixMember* member = Matrix().AddMember(label, true);
        ASSERT_NE(member, nullptr) << c.name;
        // The rotation goes first because the position bounds depend on it; SetX and SetY bound
        // against the rotation the member has at that moment.
        member->SetRotation(c.rotation);
        member->SetX(c.anchor.GetX());
        member->SetY(c.anchor.GetY());
        for (const auto& [index, point] : c.cells) {
            EXPECT_EQ(member->GetSubPoint(index), point) << c.name << ", cell " << index;
        }
        // The mirror's placement, from its own copy of the fields, agrees.
        const CBaseMatrixMember::SCellLayout layout = CBaseMatrixMember::MakeLayout(
            StringToMatrixMapping(c.mapping), c.width, member->GetFixtureSub() == nullptr ? 0 : [&] {
                // Runs only when the member is linked; otherwise the cell count is 0. The cast to
                // CFixture holds because the three labels name whole fixtures, never a single cell
                // or a layer.
                return static_cast<CFixture*>(member->GetFixtureSub())->GetCount();
            }());
        // Called through the base type to reach the overload that works from a given layout
        // instead of the linked fixture. Only the first listed cell is compared, which is why no
        // case may have an empty cell list.
        EXPECT_EQ(static_cast<const CBaseMatrixMember*>(member)->GetSubPoint(layout, c.cells.front().first),
                  c.cells.front().second)
            << c.name;
        // Each case leaves the matrix without members, so the next one can add the same label
        // again.
        Matrix().Remove(member);
    }
}

TEST_F(MatrixMemberTest, AWidthBeyondTheCellsGivesHeightZeroAndStillPlacesEveryCell) {
    // Three cells, eight wide: no whole row, so the vertical forms divide by 1.
    CFixture* wide = Patch("Wide3", "Wide");
    CMatrixMember* member = Matrix().AddMember("Wide", true);
    const CBaseMatrixMember::SCellLayout layout = CBaseMatrixMember::MakeLayout(mmVthl, 8, 3);
    // 3 cells / width 8 is 0 in whole numbers. The layout keeps that 0, and the code that divides
    // by the height has to replace it.
    EXPECT_EQ(layout.height, 0u);
    // With 1 in place of the height, cell 2 is in column 2 / 1 = 2 and row 2 % 1 = 0. A form that
    // divides by the width agrees: 2 % 8 = 2 and 2 / 8 = 0.
    EXPECT_EQ(member->GetSubPoint(2), CPoint(2, 0));
    for (const char* mapping : {"hlvt", "hrvt", "vbhr", "vbhl", "vthl", "cwtl", "cctl", "cwbr", "cwbl"}) {
        CellModel("Wide3")->SetMatrixMapping(StringToMatrixMapping(mapping), true);
        for (int rotation : {0, 90, 180, 270}) {
            member->SetRotation(rotation);
            Paint(CColour8(9, 9, 9, 255));
            member->DoOutput();
            for (unsigned i = 0; i < wide->GetCount(); ++i) {
                // Asks only whether a value arrived, not which colour, since some turns put cells
                // off the matrix. Those get black rather than nothing, so a missing value would
                // mean that a cell was skipped.
                EXPECT_TRUE(SentColour(wide->GetItem(i), member).has_value()) << mapping << " " << rotation;
            }
        }
    }
    // A width of 0 from a mirror lays the cells out in one row.
    EXPECT_EQ(CBaseMatrixMember::MakeLayout(mmHlvt, 0, 5).width, 5u);
    EXPECT_EQ(CBaseMatrixMember::MakeLayout(mmHlvt, 0, 5).height, 1u);
}

TEST_F(MatrixMemberTest, PositionsStayWithinTheBoundsAndReportOnlyChanges) {
    // No fixture has this label, so the member counts as a single point and must stay on the
    // matrix itself: columns 0 to 29 at the starting width of 30.
    CMatrixMember* loose = Matrix().AddMember("Nobody", true);
    loose->SetX(-5);
    EXPECT_EQ(loose->GetX(), 0);
    loose->SetX(400);
    EXPECT_EQ(loose->GetX(), 29);

    Matrix().SetWidth(20);
    Patch("Cells8", "Bar");
    CMatrixMember* bar = Matrix().AddMember("Bar", true);
    // Empties the queue of reports left by the setup, so that the exact lists compared below hold
    // only what the following calls caused.
    Reports();
    bar->SetX(-5);
    EXPECT_EQ(bar->GetX(), -5);
    // At rotation 0 the eight cells run right from the anchor, so the left bound is -(8 - 1) = -7:
    // there the last cell still lies in column 0.
    bar->SetX(-9);
    EXPECT_EQ(bar->GetX(), -7);
    // Two moves give three reports because the first one also turns the member modified. It stays
    // so, and the turn and moves at 180 further down add one report each. SetModified(false) at
    // the end reports that change again.
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::MatrixMember), (std::vector<unsigned>{4, 31, 31}));
    // None of these five calls changes anything once bounded: X is already -7, -7 - 3 goes back to
    // -7, Y stays 0 twice, and 45 is no quarter turn and becomes 0. The comparison has to come
    // after the bounding, or they would be reported.
    bar->SetX(-7);
    bar->AddX(-3);
    bar->AddY(0);
    bar->SetY(-1);
    bar->SetRotation(45);
    EXPECT_TRUE(Codes(Reports(), TCmdRecepient::MatrixMember).empty());
    EXPECT_EQ(bar->GetY(), 0);
    EXPECT_EQ(bar->GetRotation(), 0);
    // Only computes the bounded value; the member does not move and no report follows.
    EXPECT_EQ(bar->CheckBoundsX(-100), -7);

    // Turned by 180 the cells run left from the anchor, so the room over the edge changes sides.
    // The right bound becomes 19 + 7 = 26, where cell 7 sits in column 19. One row adds no room
    // downwards, hence 19 for Y.
    bar->SetRotation(180);
    bar->SetX(40);
    EXPECT_EQ(bar->GetX(), 26);
    bar->SetY(50);
    EXPECT_EQ(bar->GetY(), 19);
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::MatrixMember), (std::vector<unsigned>{191, 31, 31}));
    // A turn does not bound again; 90 and 270 use the height (1 here).
    bar->SetRotation(90);
    EXPECT_EQ(bar->GetX(), 26);
    // At 90 the right bound is 19 + (1 - 1) = 19, although X itself still holds the 26 from before
    // the turn. At 270 the room is on the left again, -(1 - 1) = 0.
    EXPECT_EQ(bar->CheckBoundsX(40), 19);
    bar->SetRotation(270);
    EXPECT_EQ(bar->CheckBoundsX(-5), 0);
    bar->SetModified(false);
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::MatrixMember), (std::vector<unsigned>{191, 191, 4}));
}

TEST_F(MatrixMemberTest, MembersLinkByLabelAndLetGoWhenTheFixtureGoes) {
    CMatrixLayer* layer = AddLayer("Glow");
    CFixture* bar = Patch("Cells3", "Bar");
    // A layer ignoring case; a fixture and a cell exactly. The matrix adds
    // no member under a layer's label, but a file may name one.
    CMatrixMember* to_layer = Matrix().AddMember("Spare", true);
    // The link takes over the layer's own spelling as the label, while GetUnknown keeps the text
    // exactly as it was set.
    to_layer->SetLabel("GLOW");
    CMatrixMember* to_bar = Matrix().AddMember("Bar", true);
    CMatrixMember* to_cell = Matrix().AddMember(CFixtureSub::FormatLabel("Bar", 1), true);
    CMatrixMember* wrong_case = Matrix().AddMember("Other", true);
    wrong_case->SetLabel("bAR");
    CMatrixMember* empty = Matrix().AddMember("", true);
    EXPECT_EQ(to_layer->GetFixtureSub(), layer);
    EXPECT_EQ(to_layer->GetLabel(), "Glow");
    EXPECT_EQ(to_layer->GetUnknown(), "GLOW");
    EXPECT_EQ(to_bar->GetFixtureSub(), bar);
    EXPECT_EQ(to_cell->GetFixtureSub(), bar->GetItem(1));
    EXPECT_EQ(wrong_case->GetFixtureSub(), nullptr);
    EXPECT_EQ(empty->GetFixtureSub(), nullptr);
    EXPECT_FALSE(to_bar->GetGrayscale());
    EXPECT_TRUE(to_layer->IsFedBy(layer));
    // A member on one cell counts as fed by the fixture that owns the cell, so a change of the
    // fixture also concerns members linked to its parts.
    EXPECT_TRUE(to_cell->IsFedBy(bar));

    Paint(CColour8(0, 200, 0, 255));
    // Cell 1 is under both members at once. The pipe keeps an entry per sender, so each value is
    // looked up with the member that put it there.
    ASSERT_TRUE(SentColour(bar->GetItem(0), to_bar).has_value());
    ASSERT_TRUE(SentColour(bar->GetItem(1), to_cell).has_value());
    // Linked to the layer, the mirror heard the layer's spelling.
    std::vector<CCmdItem> labels = Reports(TCmdRecepient::MatrixMember, TCmdCommand::GetLabel);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].GetArgument1().GetString(), "Glow");
    // Renamed: the member follows and reports the new label once.
    bar->SetLabel("Strip", true);
    EXPECT_EQ(to_bar->GetLabel(), "Strip");
    labels = Reports(TCmdRecepient::MatrixMember, TCmdCommand::GetLabel);
    // Two reports from one rename: a cell's label is formed from its fixture's, so the member on
    // cell 1 changes too. Indexes follow the order of adding, with "Spare" at 0 and "Bar" at 1.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].GetIndex(), 1);
    EXPECT_EQ(labels[0].GetArgument1().GetString(), "Strip");
    EXPECT_EQ(labels[1].GetArgument1().GetString(), CFixtureSub::FormatLabel("Strip", 1));

    // Deleting the fixture unlinks both, keeping the labels, and nothing is
    // left behind in a pipe (the cells go with it).
    Fixtures().Remove(bar);
    EXPECT_EQ(to_bar->GetFixtureSub(), nullptr);
    EXPECT_EQ(to_bar->GetLabel(), "Strip");
    EXPECT_EQ(to_cell->GetFixtureSub(), nullptr);
    EXPECT_EQ(to_cell->GetLabel(), CFixtureSub::FormatLabel("Strip", 1));
    // Output without a link must simply do nothing; following the old pointer would reach a
    // deleted fixture.
    to_bar->DoOutput();

    // Patched again under that label: linked at the refresh, and the
    // picture is there at once.
    CFixture* again = Patch("Cells3", "Strip");
    EXPECT_EQ(to_bar->GetFixtureSub(), again);
    EXPECT_EQ(to_cell->GetFixtureSub(), again->GetItem(1));
    EXPECT_EQ(SentColour(again->GetItem(2), to_bar), CColour16(CColour8(0, 200, 0, 255)));
    Paint(CColour8(0, 0, 200, 255));
    EXPECT_EQ(SentColour(again->GetItem(2), to_bar), CColour16(CColour8(0, 0, 200, 255)));

    // Let go of by hand, by deleting and by clearing: no colour stays.
    to_cell->ReleaseFixture();
    EXPECT_FALSE(SentColour(again->GetItem(1), to_cell).has_value());
    EXPECT_EQ(to_cell->GetUnknown(), CFixtureSub::FormatLabel("Strip", 1));
    // Saved because Remove destroys the member. From then on the address serves only as the key of
    // a sender and is never dereferenced.
    const void* bar_sender = to_bar;
    Matrix().Remove(to_bar);
    for (unsigned i = 0; i < again->GetCount(); ++i) {
        EXPECT_FALSE(SentColour(again->GetItem(i), bar_sender).has_value());
    }
    const void* layer_sender = to_layer;
    // Makes sure that the layer holds an entry from this sender before the members are cleared;
    // otherwise the check after ClearMembers would pass without anything having been removed.
    Matrix().SetIndicate(true);
    EXPECT_TRUE(SentColour(layer, layer_sender).has_value());
    Matrix().ClearMembers();
    EXPECT_FALSE(SentColour(layer, layer_sender).has_value());
}

TEST_F(MatrixMemberTest, ACellItsFixtureDropsIsLetGoWithoutBeingTouched) {
    CFixture* bar = Patch("Cells3", "Bar");
    CMatrixMember* member = Matrix().AddMember(CFixtureSub::FormatLabel("Bar", 2), true);
    ASSERT_EQ(member->GetFixtureSub(), bar->GetItem(2));
    // A type of one cell: the third cell goes without a word to the matrix.
    bar->Reload(CPersonality(m_cells, CellModel("Rgb"), nullptr));
    EXPECT_EQ(member->GetFixtureSub(), nullptr);
    // The link was to a cell that no longer exists, so output after the reload shows that the
    // member noticed the loss by itself.
    member->DoOutput();
    EXPECT_EQ(member->GetLabel(), CFixtureSub::FormatLabel("Bar", 2));
    // Back to three cells: the next refresh finds it.
    bar->Reload(CPersonality(m_cells, CellModel("Cells3"), nullptr));
    // Needed because Reload, unlike patching, does not make the matrix look up its labels again.
    Matrix().Refresh(bar);
    EXPECT_EQ(member->GetFixtureSub(), bar->GetItem(2));
}

TEST_F(MatrixMemberTest, EachCellGetsThePixelUnderIt) {
    Matrix().SetWidth(4);
    Matrix().SetHeight(2);
    CFixture* bar = Patch("Cells3", "Bar");
    CFixture* rgb = Patch("Rgb", "Single");
    CMatrixMember* member = Matrix().AddMember("Bar", true);
    CMatrixMember* single = Matrix().AddMember("Single", true);
    CMatrixMember* cell = Matrix().AddMember(CFixtureSub::FormatLabel("Bar", 1), true);
    // The bar now covers (2, 0), (3, 0) and (4, 0). The matrix is 4 wide, so its third cell is off
    // the edge. The member on cell 1 is placed on its own, at (1, 0), whatever the position of the
    // bar.
    member->SetX(2);
    single->SetX(3);
    single->SetY(1);
    cell->SetX(1);
    const CColour8 red(255, 0, 0, 255);
    const CColour8 blue(0, 0, 255, 255);
    // First the colour of the whole picture, then the pixels that differ. Cell 1 of the bar lies
    // at (3, 0), between the two special pixels, and so gets the general colour.
    Paint(CColour8(1, 2, 3, 255), {{CPoint(2, 0), red}, {CPoint(3, 1), blue}});
    EXPECT_EQ(SentColour(bar->GetItem(0), member), CColour16(red));
    EXPECT_EQ(SentColour(bar->GetItem(1), member), CColour16(CColour8(1, 2, 3, 255)));
    // Off the matrix: black, all-zero.
    EXPECT_EQ(SentColour(bar->GetItem(2), member), CColour16(CColour8(0u)));
    EXPECT_EQ(SentColour(rgb, single), CColour16(blue));
    EXPECT_EQ(SentColour(bar->GetItem(1), cell), CColour16(CColour8(1, 2, 3, 255)));
    // Both values are the same and the entry adds by the highest.
    const CPipeList* pipe = bar->GetItem(0)->GetPipe(atColourRgb);
    CArg leading;
    // Red was found under the member as sender above, yet it must not be the leading value of this
    // kind. The check would fail if the matrix put its colour in as an LTP value.
    pipe->GetLeadingLtpValue(leading);
    EXPECT_NE(leading.GetColour(), CColour16(red));
    // Tells where the cells lie, not what is visible: (4, 0) counts although it is beyond the last
    // column.
    EXPECT_TRUE(member->Occupies(CPoint(4, 0)));
    EXPECT_FALSE(member->Occupies(CPoint(1, 0)));
    EXPECT_TRUE(cell->Occupies(CPoint(1, 0)));
}

TEST_F(MatrixMemberTest, GreyMembersFeedTheDimmer) {
    CFixture* grey = Patch("Grey3", "Grey");
    CFixture* dim = Fixtures().Add(Model("Dim1"), std::string(), -1, true);
    dim->SetLabel("Dim", true);
    CMatrixMember* member = Matrix().AddMember("Grey", true);
    CMatrixMember* plain = Matrix().AddMember("Dim", true);
    EXPECT_TRUE(member->GetGrayscale());
    EXPECT_TRUE(plain->GetGrayscale());
    Paint(CColour8(255, 0, 0, 255));
    for (unsigned i = 0; i < 3; ++i) {
        const std::optional<CArg> value = Sent(grey->GetItem(i), atDimmer, member);
        ASSERT_TRUE(value.has_value());
        // The grey value is the plain mean of the three channels: (255 + 0 + 0) / 3 / 255 = 1/3. A
        // brightness formula with weights per colour would give something else for pure red.
        EXPECT_FLOAT_EQ(value->operator float(), 1.0f / 3.0f);
    }
    // A fixture with a dimmer and no cells of its own gets the same value directly on the fixture.
    EXPECT_FLOAT_EQ(Sent(dim, atDimmer, plain)->operator float(), 1.0f / 3.0f);
}

TEST_F(MatrixMemberTest, IndicateShowsWhichMemberIsSelected) {
    CFixture* bar = Patch("Cells3", "Bar");
    CMatrixMember* member = Matrix().AddMember("Bar", true);
    Paint(CColour8(7, 7, 7, 255));
    Matrix().SetIndicate(true);
    const CColour16 blue(CBaseMatrixMember::c_colour_not_selected);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(SentColour(bar->GetItem(i), member), blue);
    }
    Reports();
    // Selecting outputs at once.
    member->Receive(MatrixMemberItem(TCmdCommand::ccSetSelection, CArg(true)));
    // The first cell has a colour of its own, which shows where the selected member starts and so
    // how it is turned; the remaining cells share the second colour.
    EXPECT_EQ(SentColour(bar->GetItem(0), member), CColour16(CColour8(255, 0, 0, 255)));
    EXPECT_EQ(SentColour(bar->GetItem(1), member), CColour16(CColour8(87, 253, 233, 255)));
    EXPECT_EQ(SentColour(bar->GetItem(2), member), CColour16(CColour8(87, 253, 233, 255)));
    // A single report: selecting a member does not mark it modified, unlike a first move.
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::MatrixMember), std::vector<unsigned>{38});
    member->SetSelected(false);
    EXPECT_EQ(SentColour(bar->GetItem(0), member), blue);
    // Off again: the picture.
    Matrix().SetIndicate(false);
    EXPECT_EQ(SentColour(bar->GetItem(0), member), CColour16(CColour8(7, 7, 7, 255)));
}

TEST_F(MatrixMemberTest, SaveAndLoadKeepAPositionOverTheLeftEdge) {
    Patch("Cells8", "Bar");
    Patch("Cells12", "Panel");
    CMatrixMember* bar = Matrix().AddMember("Bar", true);
    bar->SetX(-3);
    bar->SetY(4);
    Matrix().AddMember("Panel", true)->SetX(-2);
    TiXmlElement section("matrix");
    Matrix().Save(&section);
    // Loaded into the matrix that still holds both members. A count of 2 shows that loading
    // replaces the list; adding to it would give 4.
    Matrix().Load(&section);
    ASSERT_EQ(Matrix().GetCountMember(), 2u);
    EXPECT_EQ(Matrix().GetItemMember(0u)->GetX(), -3);
    EXPECT_EQ(Matrix().GetItemMember(0u)->GetY(), 4);
    EXPECT_NE(Matrix().GetItemMember(0u)->GetFixtureSub(), nullptr);
    EXPECT_FALSE(Matrix().GetModified());

    // The member list file writes -2 as 32-bit unsigned and reads it back.
    const std::filesystem::path file = m_home / "members.csv";
    Matrix().Export(file);
    // The file counts positions from 1: X -3 is written as -2, which is 2^32 - 2 = 4294967294, X
    // -2 as -1, and Y 4 as 5. A comma precedes the line break, and the last line ends without
    // either.
    EXPECT_EQ(ReadFile(file), "Bar,4294967294,5,0,\nPanel,4294967295,1,0");
    Matrix().ClearMembers();
    Matrix().Import(file);
    ASSERT_EQ(Matrix().GetCountMember(), 2u);
    EXPECT_EQ(Matrix().GetItemMember(1u)->GetX(), -2);
}

TEST_F(MatrixMemberTest, FieldsThatAreNoNumbersAreSkippedAndLogged) {
    Patch("Cells8", "Bar");
    TiXmlDocument document;
    document.Parse("<members><member x='-4' y='3' rotation='90'>Bar</member>"
                   "<member x='abc' y='' rotation='left'>Loose</member>"
                   "<member x='2'></member></members>");
    // The label has to be linked before X is bounded. Without its fixture the first member would
    // be a single point, and -4 would become 0; the same would happen if the rotation of 90 were
    // applied first.
    Matrix().LoadMembers(document.RootElement());
    ASSERT_EQ(Matrix().GetCountMember(), 3u);
    // x is bounded at rotation 0, before the turn is read.
    EXPECT_EQ(Matrix().GetItemMember(0u)->GetX(), -4);
    EXPECT_EQ(Matrix().GetItemMember(0u)->GetRotation(), 90);
    const CMatrixMember* loose = Matrix().GetItemMember(1u);
    EXPECT_EQ(loose->GetX(), 0);
    EXPECT_EQ(loose->GetY(), 0);
    EXPECT_EQ(loose->GetRotation(), 0);
    EXPECT_EQ(loose->GetFixtureSub(), nullptr);
    EXPECT_EQ(Matrix().GetItemMember(2u)->GetLabel(), "");
    EXPECT_EQ(Matrix().GetItemMember(2u)->GetFixtureSub(), nullptr);
    const std::vector<std::string> lines = LogLines("Matrix");
    // The three are x, y and rotation of the second member; an empty text counts as no number.
    // Fields that are absent, such as y and rotation of the third member, are not logged.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("is no number") != std::string::npos; }),
              3);
    for (CMatrixMember* member : {Matrix().GetItemMember(0u), Matrix().GetItemMember(1u)}) {
        EXPECT_FALSE(member->GetModified());
    }
}

TEST_F(MatrixMemberTest, CommandsAnswerAndSet) {
    Patch("Cells8", "Bar");
    CMatrixMember* member = Matrix().AddMember("Bar", true);
    Reports();
    // Hands the item straight to the member, empties the report queue and returns only the items
    // with the same command, because a change may also report other things, such as the modified
    // state.
    const auto send = [&](TCmdCommand command, const CArg& argument = CArg()) {
        member->Receive(MatrixMemberItem(command, argument));
        std::vector<CCmdItem> replies;
        for (const CCmdItem& item : Reports()) {
            if (item.GetCommand() == command) {
                replies.push_back(item);
            }
        }
        return replies;
    };
    const auto ask = [&](TCmdCommand command) {
        const std::vector<CCmdItem> replies = send(command);
        EXPECT_EQ(replies.size(), 1u);
        // The expectation above does not stop the function, so an empty list has to be caught here
        // before front() is called on it.
        return replies.empty() ? CArg() : replies.front().GetArgument1();
    };
    // Fractions are cut towards zero: -5.9 becomes -5, where rounding down would give -6. Likewise
    // 3.5 becomes 3 for Y further down, and adding 2 gives 5.
    send(TCmdCommand::ccSetMemberX, CArg(-5.9f));
    EXPECT_EQ(member->GetX(), -5);
    EXPECT_FLOAT_EQ(ask(TCmdCommand::ccGetMemberX).operator float(), -5.0f);
    // -5 - 10 = -15, bounded to -7 for eight cells. The adding commands go through the same bounds
    // as the setting ones.
    send(TCmdCommand::ccAddMemberX, CArg(-10.0f));
    EXPECT_EQ(member->GetX(), -7);
    send(TCmdCommand::ccSetMemberY, CArg(3.5f));
    send(TCmdCommand::ccAddMemberY, CArg(2.0f));
    EXPECT_FLOAT_EQ(ask(TCmdCommand::ccGetMemberY).operator float(), 5.0f);
    send(TCmdCommand::ccAddMemberY, CArg(-100.0f));
    EXPECT_EQ(member->GetY(), 0);
    send(TCmdCommand::ccSetMemberRotation, CArg(270.0f));
    EXPECT_FLOAT_EQ(ask(TCmdCommand::ccGetMemberRotation).operator float(), 270.0f);
    // An angle that is no quarter turn sets the rotation to 0; it does not leave the earlier 270
    // in place.
    send(TCmdCommand::ccSetMemberRotation, CArg(100.0f));
    EXPECT_EQ(member->GetRotation(), 0);
    // Not a number and out of every range change nothing harmful.
    send(TCmdCommand::ccSetMemberX, CArg(std::nanf("")));
    send(TCmdCommand::ccSetMemberY, CArg(1e30f));
    EXPECT_EQ(member->GetY(), 19);
    EXPECT_EQ(ask(TCmdCommand::GetLabel).GetString(), "Bar");
    EXPECT_FALSE(static_cast<bool>(ask(TCmdCommand::ccGetSelection)));
    send(TCmdCommand::ccSetSelection, CArg(true));
    EXPECT_TRUE(static_cast<bool>(ask(TCmdCommand::ccGetSelection)));
    // Others are ignored.
    EXPECT_TRUE(send(TCmdCommand::ccGetMask).empty());
    // Routed by the matrix by index.
    Matrix().Receive(MatrixMemberItem(TCmdCommand::ccSetMemberX, CArg(4.0f)));
    EXPECT_EQ(member->GetX(), 4);
}

TEST_F(MatrixMemberTest, SortingComparesTheLabelsBytes) {
    CMatrixMember* a = Matrix().AddMember("Bar", true);
    CMatrixMember* b = Matrix().AddMember("Bar2", true);
    CMatrixMember* c = Matrix().AddMember("Zed", true);
    CMatrixMember* d = Matrix().AddMember("a", true);
    CMatrixMember* e = Matrix().AddMember("\xC3\xA9t\xC3\xA9", true);
    // Starts in exactly the reverse of the expected order. "Bar" comes before "Bar2" as its
    // prefix, and "Z" (0x5A) before "a" (0x61). The last label begins with byte 0xC3, which must
    // compare as unsigned: as a signed char it would be negative and sort first.
    std::vector<CMatrixMember*> members{e, d, c, b, a};
    std::sort(members.begin(), members.end(), SortLT);
    EXPECT_EQ(members, (std::vector<CMatrixMember*>{a, b, c, d, e}));
    // std::sort needs a strict order, so an element must not come before itself; a comparison that
    // returned true for equal labels would break it.
    EXPECT_FALSE(SortLT(a, a));
}

// Patching fixtures into a show reports no label a mirror already has; only
// the member of a renamed object reports, whether it has cells or not.
TEST_F(MatrixMemberTest, ARefreshReportsOnlyChangedLabels) {
    Patch("Rgb", "Single");
    Patch("Cells3", "Bar");
    for (const char* label : {"Single", "Bar", "Later"}) {
        // "Later" has no fixture yet and stays unlinked until one is patched under that label.
        Matrix().AddMember(label, true);
    }
    Reports();
    // Each patch refreshes the matrix. If a refresh reported every label again, these five would
    // give a pile of reports for members that did not change.
    for (int i = 0; i < 5; ++i) {
        Patch("Rgb", "Extra" + std::to_string(i));
    }
    EXPECT_TRUE(Reports(TCmdRecepient::MatrixMember, TCmdCommand::GetLabel).empty());
    Patch("Rgb", "Later");
    EXPECT_NE(Matrix().GetItemMember(2u)->GetFixtureSub(), nullptr);
    // The member was linked just now, but its label already matched the fixture's letter for
    // letter, so there is nothing to report.
    EXPECT_TRUE(Reports(TCmdRecepient::MatrixMember, TCmdCommand::GetLabel).empty());
    Fixtures().GetItem(std::string("Single"))->SetLabel("Solo", true);
    const std::vector<CCmdItem> labels = Reports(TCmdRecepient::MatrixMember, TCmdCommand::GetLabel);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].GetIndex(), 0);
    EXPECT_EQ(labels[0].GetArgument1().GetString(), "Solo");
}
