// The group editor against the real engine groups, fixture selection and
// display, with fixtures of project-made personalities patched through the
// real engine and the engine drained by hand.

#include "gui/screens/tiles/TilesTestSupport.h"

#include "engine/dashboard/DashboardDisplay.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/programmer/SelectionGroup.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/group/WindowGroup.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "proxy/SubjectList.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"
#include "proxy/programmer/PrxSelectionGroup.h"
#include "proxy/programmer/PrxSelectionGroupMember.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace window_group_test {

using namespace tiles_test;

// Index into the engine's group manager that the helpers below use by default; tests that need a
// second group use 5.
constexpr unsigned c_group = 2;

// Tests change the engine side directly, then call Notify and Carry so that the proxies and the
// window catch up; a check made before Carry would still see the old state. Results are read back
// from the engine where possible, so that a passing check covers the command's whole way there and
// not just the window's own copy.
class WindowGroupTest : public TilesTest {
protected:
    void SetUp() override {
        TilesTest::SetUp();
        // The kit's wash leads the fixture list.
        m_fixtures.push_back(m_wash);
        // The global only borrows this object. TearDown sets g_clipboard to null before it resets
        // the owner, so the global never points at a destroyed clipboard.
        m_clipboard = std::make_unique<CPrxClipboard>();
        g_clipboard = m_clipboard.get();
        // The file has to be written before the library loads it below, and PatchQuad needs the
        // loaded manufacturer to find the model. For parts 0 to 3 the lambda passes 1, 4, 7 and 10
        // to RgbPart, a step of three for each part.
        WriteFile(User() / "Quads.xml",
                  Wrap("Quads", CellModel("Quad", "Led", 0, 4, [](unsigned i) { return RgbPart(1 + 3 * i); }).c_str()));
        m_quads = Library().Add("Quads", true, true);
        m_quads->LoadBlocking();
        Reports();
        LoadMirror("Quads");
        m_window = Place(new CWindowGroup(m_top.get(), m_root.get()), 0, 0, 1024, 300);
        // Hiding and showing again makes the window go through a real change to visible, which is
        // the point where it takes up the selected group.
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        Carry(2);
    }
    void TearDown() override {
        // The window leaves the tree while m_top still exists; the base class takes its own setup
        // down last. m_window must not be used after this.
        m_top->RemoveArea(m_window);
        g_clipboard = nullptr;
        m_clipboard.reset();
        TilesTest::TearDown();
    }

    // The wash, Dim, Rgb, Quad (four parts), Rgb.
    void FiveFixtures() {
        // Tests address the result by position in m_fixtures: 0 is the wash, 1 Dim, 2 Rgb, 3 Quad
        // and 4 the second Rgb. Changing the order here breaks the expected labels of nearly every
        // test below.
        for (const char* model : {"Dim", "Rgb"}) {
            Patch(model);
        }
        PatchQuad();
        Patch("Rgb");
    }
    // Adds the fixture on the engine side and returns its proxy. Notify and Carry have to come
    // before Mirror, because the proxy side learns of the new fixture through them.
    CPrxFixture* PatchQuad() {
        CPersModel* model = m_quads->GetItem("Quad");
        CFixture* fixture = Fixtures().Add(CPersonality(m_quads, model, model->GetItem(0u)), std::string(), -1, true);
        m_fixtures.push_back(fixture);
        Fixtures().Notify(ncAll);
        Carry();
        return Mirror(fixture);
    }
    // The engine's group, not its proxy: a change made through this pointer reaches the window
    // only after a Notify and a Carry.
    CGroup* Group(unsigned index = c_group) const { return m_engine->GetGroupManager()->GetItem(index); }
    // The engine's group selection names that group, as the status view's
    // Edit does.
    void Edit(unsigned index = c_group) {
        m_engine->GetSelectionGroup()->Set(Group(index));
        Carry();
    }
    // Appends to whatever the group already holds, with one notification for the whole batch. A
    // label need not match a fixture, which is how a test gets a member that names nothing.
    void Members(const std::vector<std::string>& labels, unsigned index = c_group) {
        for (const std::string& label : labels) {
            Group(index)->Add(label, -1, true);
        }
        Group(index)->Notify(ncAll);
        Carry();
    }
    // Keeps the group's own order, so comparisons check the order as well as the content.
    std::vector<std::string> EngineMembers(unsigned index = c_group) const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < Group(index)->GetCount(); ++i) {
            labels.push_back(Group(index)->GetItem(i)->GetLabel());
        }
        return labels;
    }
    // Whole fixtures and parts stand side by side in this list, since both are handled as
    // CFixtureSub; only the label tells them apart.
    std::vector<std::string> EngineSelection() const {
        std::vector<std::string> labels;
        for (const CFixtureSub* sub : m_engine->GetSelectionFixture()->GetList()) {
            labels.push_back(sub->GetLabel());
        }
        return labels;
    }
    // A negative part means the fixture itself: Label(3) names the Quad and Label(3, 1) its second
    // part. The indexes are not checked, so the fixture must already be in m_fixtures.
    std::string Label(unsigned fixture, int part = -1) const {
        return part < 0 ? m_fixtures[fixture]->GetLabel() : m_fixtures[fixture]->GetItem(part)->GetLabel();
    }
    // Needs a group in the window, so call Edit first; without one this goes through a null
    // pointer.
    CPrxGroupMember* Member(unsigned row) const { return m_window->GetGroup()->GetItem(row); }
    // This selection lives on the GUI root and not in the engine, so setting it takes effect
    // without a Carry.
    CPrxSelectionGroupMember& MemberSelection() const { return *m_root->GetSelectionMember(); }
    // Carries two rounds after the release, so that callers can check the engine and the window
    // straight away.
    void Click(CAreaButtonSoft* button) {
        Press(button);
        Release(button);
        Carry(2);
    }
    // A press on a grid row, through the tree.
    void PressRow(CAreaGrid* grid, unsigned row) {
        // Aims at the middle of the row: with a caption of 20 and rows of 16, row 2 is pressed 20
        // + 2 + 32 + 8 = 62 below the top edge. Scrolling is not taken into account, and the row
        // need not exist: a row past the last one gives a press on the empty area, which some
        // tests rely on.
        const CRect rect = grid->GetRectAbsolute();
        const CPoint point(rect.GetLeft() + 20, rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 +
                                                    grid->GetRowHeight() * static_cast<int>(row) +
                                                    grid->GetRowHeight() / 2);
        PressAt(point);
        ReleaseAt(point);
        Carry(2);
    }
    // Collects the output arguments of OnGetCell in one value; of the icons only the number is
    // kept.
    struct SCell {
        std::string text;
        CColour8 colour;
        bool highlighted = false;
        size_t icons = 0;
    };
    SCell Cell(CAreaGrid* grid, unsigned row) const {
        SCell cell;
        std::vector<COrvelImage> icons;
        // Asks the window for the cell as a grid would, without painting, so rows outside the
        // visible part can be checked too.
        m_window->OnGetCell(grid, 0, row, cell.text, cell.colour, cell.highlighted, icons);
        cell.icons = icons.size();
        return cell;
    }
    static CRect Placed(const CArea2* area) {
        return RectOf(area->GetLeft(), area->GetTop(), static_cast<int>(area->GetWidth()),
                      static_cast<int>(area->GetHeight()));
    }
    std::vector<bool> Enabled() const {
        std::vector<bool> enabled;
        // The order is the contract here: close, class, odd, even, selection, remove. The tests
        // compare the whole vector by position, so a button added or moved here changes each
        // expected list.
        for (const CAreaButtonSoft* button : {m_window->GetClose(), m_window->GetClass(), m_window->GetOdd(),
                                              m_window->GetEven(), m_window->GetSelection(), m_window->GetRemove()}) {
            enabled.push_back(button->GetEnabled());
        }
        return enabled;
    }

    // Valid from SetUp until TearDown removes it from the tree.
    CWindowGroup* m_window = nullptr;
    CPersManufacturer* m_quads = nullptr;
    std::unique_ptr<CPrxClipboard> m_clipboard;
};

TEST_F(WindowGroupTest, LaysOutTheGridsAndButtonsAndCaptions) {
    const CRect caption = Placed(m_window->GetCaptionBar());
    const CRect fixtures = Placed(m_window->GetFixtureGrid());
    const CRect parts = Placed(m_window->GetPartGrid());
    const CRect members = Placed(m_window->GetMemberGrid());
    EXPECT_EQ(caption.GetLeft(), 0);
    EXPECT_EQ(caption.GetHeight(), 300);
    // Each column starts 4 after the one before. With a caption bar of width w, the fixtures start
    // at w + 4, the parts at w + 264, the buttons at w + 524 and the members at w + 588; the
    // members end at 1024 - 100 - 4 = 920.
    EXPECT_EQ(fixtures.GetLeft(), caption.GetWidth() + 4);
    EXPECT_EQ(fixtures.GetWidth(), 256);
    EXPECT_EQ(parts.GetLeft(), fixtures.GetLeft() + 256 + 4);
    EXPECT_EQ(parts.GetWidth(), 256);
    const CRect add = Placed(m_window->GetClass());
    EXPECT_EQ(add.GetLeft(), parts.GetLeft() + 256 + 4);
    EXPECT_EQ(add.GetWidth(), 60);
    EXPECT_LT(m_window->GetClass()->GetTop(), m_window->GetOdd()->GetTop());
    EXPECT_LT(m_window->GetOdd()->GetTop(), m_window->GetEven()->GetTop());
    EXPECT_LT(m_window->GetEven()->GetTop(), m_window->GetSelection()->GetTop());
    const CRect remove = Placed(m_window->GetRemove());
    const CRect close = Placed(m_window->GetClose());
    EXPECT_EQ(remove.GetLeft(), 1024 - 100);
    EXPECT_EQ(remove.GetTop(), 0);
    EXPECT_EQ(close.GetLeft(), 1024 - 100);
    EXPECT_EQ(close.GetBottom(), 300);
    EXPECT_EQ(members.GetLeft(), add.GetLeft() + 60 + 4);
    EXPECT_EQ(members.GetRight(), close.GetLeft() - 4);
    EXPECT_EQ(m_window->GetMemberGrid()->GetCaption(0), "MEMBERS");
    EXPECT_EQ(m_window->GetFixtureGrid()->GetCaption(0), "FIXTURES");
    EXPECT_EQ(m_window->GetPartGrid()->GetCaption(0), "SUBS");
    EXPECT_TRUE(m_window->GetCaptionBar()->GetColourPen() == CWindowGroup::c_colour_caption);
    EXPECT_EQ(m_window->GetOdd()->GetLabel(), "Odd >>");
    EXPECT_EQ(m_window->GetEven()->GetLabel(), "Even >>");
    EXPECT_EQ(m_window->GetClass()->GetLabel(), ">>");
}

TEST_F(WindowGroupTest, WithoutAGroupOnlyCloseIsEnabled) {
    FiveFixtures();
    // Fixtures and a selection are present on purpose, so the empty grids and disabled buttons can
    // only come from the missing group.
    Select({m_fixtures[0]});
    EXPECT_EQ(m_window->GetGroup(), nullptr);
    for (CAreaGrid* grid :
         {static_cast<CAreaGrid*>(m_window->GetMemberGrid()), static_cast<CAreaGrid*>(m_window->GetFixtureGrid()),
          static_cast<CAreaGrid*>(m_window->GetPartGrid())}) {
        EXPECT_EQ(grid->GetRows(), 0u);
    }
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "");
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false, false, false}));
    // Nothing is sent by the buttons without a group.
    for (CAreaButtonSoft* button : {m_window->GetClass(), m_window->GetOdd(), m_window->GetRemove()}) {
        // Calls the handler directly, past the disabled state of the buttons, so that the window's
        // own handling of a missing group is what gets tested. OnLongClick below does the same for
        // the path that would send Clear.
        m_window->OnChange(button);
    }
    m_window->OnLongClick(m_window->GetRemove());
    Carry(2);
    EXPECT_TRUE(SentOf(TCmdCommand::Add).empty());
    EXPECT_TRUE(SentOf(TCmdCommand::Clear).empty());
}

TEST_F(WindowGroupTest, ShowsTheSelectedGroupAndFollowsTheSelection) {
    FiveFixtures();
    // SetLabel is not followed by a notification of its own; the Notify in Members, called for
    // both groups, brings the labels across as well.
    Group(c_group)->SetLabel("Fronts");
    Group(5)->SetLabel("Backs");
    Members({Label(0), Label(3, 1), "Gone"});
    Members({Label(4)}, 5);
    Edit();
    ASSERT_EQ(m_window->GetGroup(), m_root->GetGroupManager()->GetItem(c_group));
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "Fronts");
    EXPECT_EQ(m_window->GetMemberGrid()->GetRows(), 3u);
    EXPECT_EQ(m_window->GetMemberList().GetCount(), 3u);
    // Every fixture and every part, each with its class glyph.
    EXPECT_EQ(m_window->GetFixtureGrid()->GetRows(), 5u);
    // Only the Quad contributes rows here. A fixture without separate parts appears in the fixture
    // grid alone, so row 2 of this grid is the Quad's part 2.
    EXPECT_EQ(m_window->GetPartGrid()->GetRows(), 4u);
    EXPECT_EQ(Cell(m_window->GetFixtureGrid(), 3).text, Label(3));
    EXPECT_EQ(Cell(m_window->GetPartGrid(), 2).text, Label(3, 2));
    EXPECT_EQ(Cell(m_window->GetPartGrid(), 2).icons, 1u);
    const SCell known = Cell(m_window->GetMemberGrid(), 1);
    EXPECT_EQ(known.text, Label(3, 1));
    EXPECT_EQ(known.icons, 1u);
    EXPECT_TRUE(known.colour == m_window->GetColourPen());
    // A member that names nothing is red, without a glyph, and still
    // selectable and removable.
    const SCell gone = Cell(m_window->GetMemberGrid(), 2);
    EXPECT_EQ(gone.text, "Gone");
    EXPECT_EQ(gone.icons, 0u);
    EXPECT_TRUE(gone.colour == CWindowGroup::c_colour_unknown);
    PressRow(m_window->GetMemberGrid(), 2);
    ASSERT_EQ(MemberSelection().GetCount(), 1u);
    EXPECT_TRUE(Cell(m_window->GetMemberGrid(), 2).highlighted);
    Click(m_window->GetRemove());
    EXPECT_EQ(EngineMembers(), (std::vector<std::string>{Label(0), Label(3, 1)}));
    EXPECT_EQ(m_window->GetMemberGrid()->GetRows(), 2u);
    // Another group selected elsewhere refills the grid and the caption.
    Edit(5);
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "Backs");
    EXPECT_EQ(m_window->GetMemberGrid()->GetRows(), 1u);
    EXPECT_EQ(Cell(m_window->GetMemberGrid(), 0).text, Label(4));
}

TEST_F(WindowGroupTest, ButtonsAddFixturesByPositionClassOrSelection) {
    FiveFixtures();
    Edit();
    // With nothing selected, the class and selection buttons have nothing to add, and Remove is
    // off because the group is still empty. Odd and Even depend only on the patched fixtures.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, true, true, false, false}));
    // Odd and even count positions from one: the first, third and fifth fixtures have the indexes
    // 0, 2 and 4, the second and fourth 1 and 3. A selected part is added as that part and not as
    // its whole fixture.
    const struct {
        const char* name;
        std::vector<CFixtureSub*> selected;
        CAreaButtonSoft* (CWindowGroup::*button)() const;
        std::vector<std::string> added;
    } cases[] = {
        {"odd", {}, &CWindowGroup::GetOdd, {Label(0), Label(2), Label(4)}},
        {"even", {}, &CWindowGroup::GetEven, {Label(1), Label(3)}},
        {"selection", {m_fixtures[1], m_fixtures[3]->GetItem(2)}, &CWindowGroup::GetSelection, {Label(1), Label(3, 2)}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case starts from an empty group, otherwise the members of the case before would
        // show up in the comparison.
        Group()->Clear();
        Group()->Notify(ncAll);
        Select(row.selected);
        // Drops the commands recorded so far, so that the counts below hold only what the click
        // sends.
        Sent();
        Click((m_window->*row.button)());
        const std::vector<SScreenSent> adds = SentOf(TCmdCommand::Add);
        std::vector<std::string> sent;
        for (const SScreenSent& item : adds) {
            sent.push_back(item.argument1);
        }
        // One Add is sent for each member, unlike the class button, which sends a single command.
        EXPECT_EQ(adds.size(), row.added.size());
        EXPECT_EQ(EngineMembers(), row.added);
    }
    // The class button shows and adds the class of the first selected part:
    // every Led fixture and part.
    Group()->Clear();
    Group()->Notify(ncAll);
    // The order of this selection matters: the Quad's part comes first and decides the class, not
    // the wash.
    Select({m_fixtures[3]->GetItem(0), m_fixtures[0]});
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_GT(m_window->GetClass()->GetIcon().GetWidth(), 0u);
    Sent();
    Click(m_window->GetClass());
    const std::vector<SScreenSent> classes = SentOf(TCmdCommand::ccAddClass);
    // The window sends only the class and leaves it to the engine to find the matching fixtures.
    // The argument is the class number written as text by CArg.
    ASSERT_EQ(classes.size(), 1u);
    const TFixtureClass led = m_root->GetFixtureManager()->GetItem(3, true)->GetItem(0)->GetPersonality().GetClass();
    EXPECT_EQ(classes[0].argument1, CArg(static_cast<unsigned>(led)).SaveToString());
    EXPECT_FALSE(EngineMembers().empty());
}

TEST_F(WindowGroupTest, EvenNeedsTwoFixtures) {
    // The wash alone.
    Fixtures().Notify(ncAll);
    Carry();
    Edit();
    // A single fixture has position one, so Odd has something to add and Even has not.
    EXPECT_TRUE(m_window->GetOdd()->GetEnabled());
    EXPECT_FALSE(m_window->GetEven()->GetEnabled());
}

TEST_F(WindowGroupTest, RemoveTakesTheSelectedMembersAndALongPressAll) {
    FiveFixtures();
    Members({Label(0), Label(1), Label(2), Label(4)});
    Edit();
    // A short press with nothing selected removes nothing.
    Sent();
    Click(m_window->GetRemove());
    EXPECT_TRUE(SentOf(TCmdCommand::Remove).empty());
    // Rows 0 and 2 hold the labels 0 and 2, so 1 and 4 stay, in their old order. Each selected
    // member costs one Remove command.
    MemberSelection().Set(std::vector<CPrxGroupMember*>{Member(0), Member(2)});
    Click(m_window->GetRemove());
    EXPECT_EQ(SentOf(TCmdCommand::Remove).size(), 2u);
    EXPECT_EQ(EngineMembers(), (std::vector<std::string>{Label(1), Label(4)}));
    // Held half a second: the group is emptied in one Clear.
    m_window->GetRemove()->ClickDown();
    Carry(30);
    m_window->GetRemove()->ClickUp();
    Carry(2);
    EXPECT_EQ(SentOf(TCmdCommand::Clear).size(), 1u);
    EXPECT_TRUE(EngineMembers().empty());
    EXPECT_FALSE(m_window->GetRemove()->GetEnabled());
}

TEST_F(WindowGroupTest, GridGesturesEditTheirSelections) {
    FiveFixtures();
    Members({Label(0), Label(1), Label(2)});
    Edit();
    // A double click on a fixture of four parts selects those parts, one by
    // one, in place of the fixture.
    PressRow(m_window->GetFixtureGrid(), 3);
    EXPECT_EQ(EngineSelection(), (std::vector<std::string>{Label(3)}));
    Sent();
    m_window->OnDblClick(m_window->GetFixtureGrid(), 0, 3);
    Carry(2);
    EXPECT_EQ(SentOf(TCmdCommand::Add).size(), 4u);
    EXPECT_EQ(EngineSelection(), (std::vector<std::string>{Label(3, 0), Label(3, 1), Label(3, 2), Label(3, 3)}));
    EXPECT_TRUE(Cell(m_window->GetPartGrid(), 1).highlighted);
    EXPECT_FALSE(Cell(m_window->GetFixtureGrid(), 3).highlighted);
    // The part grid sets and toggles the fixture selection.
    PressRow(m_window->GetPartGrid(), 0);
    EXPECT_EQ(EngineSelection(), (std::vector<std::string>{Label(3, 0)}));
    SetCtrl(true);
    PressRow(m_window->GetPartGrid(), 2);
    SetCtrl(false);
    EXPECT_EQ(EngineSelection(), (std::vector<std::string>{Label(3, 0), Label(3, 2)}));
    // The member grid edits the GUI member selection only.
    Sent();
    PressRow(m_window->GetMemberGrid(), 1);
    SetCtrl(true);
    PressRow(m_window->GetMemberGrid(), 2);
    SetCtrl(false);
    EXPECT_EQ(MemberSelection().GetList(), (std::vector<CPrxGroupMember*>{Member(1), Member(2)}));
    // Unchanged from the part grid's last step, which shows that the presses on members did not
    // reach the engine's selection.
    EXPECT_EQ(EngineSelection(), (std::vector<std::string>{Label(3, 0), Label(3, 2)}));
    // Row 4 lies below the three members; a plain press on the empty area clears the member
    // selection.
    PressRow(m_window->GetMemberGrid(), 4);
    EXPECT_EQ(MemberSelection().GetCount(), 0u);
}

TEST_F(WindowGroupTest, DownAndUpStepTheSelectedMember) {
    FiveFixtures();
    Members({Label(0), Label(1), Label(2)});
    Edit();
    // Returns the result of the key release. It is false in each case below, even when the
    // selection moves, so the return value does not tell whether a step was made.
    const auto key_up = [this](int key) {
        KeyDown(key);
        return KeyUp(key);
    };
    // Nothing selected: nothing changes.
    EXPECT_FALSE(key_up(CWindowGroup::c_key_down));
    EXPECT_EQ(MemberSelection().GetCount(), 0u);
    // The steps stop at both ends instead of wrapping: down from row 2 of three stays at 2, and up
    // from row 0 stays at 0.
    const struct {
        unsigned from;
        int key;
        unsigned to;
    } cases[] = {
        {0, CWindowGroup::c_key_down, 1}, {1, CWindowGroup::c_key_down, 2}, {2, CWindowGroup::c_key_down, 2},
        {2, CWindowGroup::c_key_up, 1},   {0, CWindowGroup::c_key_up, 0},
    };
    for (const auto& row : cases) {
        MemberSelection().Set(Member(row.from), false);
        EXPECT_FALSE(key_up(row.key));
        EXPECT_EQ(MemberSelection().GetList(), (std::vector<CPrxGroupMember*>{Member(row.to)}))
            << row.from << " " << row.key;
    }
}

TEST_F(WindowGroupTest, SelectAllFollowsTheFocusedGrid) {
    FiveFixtures();
    Members({Label(0)});
    Edit();
    // The member grid takes the event as handled but selects nothing, in the engine or in the
    // member selection.
    const struct {
        CAreaGrid* grid;
        size_t selected;
    } cases[] = {
        {m_window->GetFixtureGrid(), 5},
        {m_window->GetPartGrid(), 4},
        {m_window->GetMemberGrid(), 0},
    };
    for (const auto& row : cases) {
        Select({});
        MemberSelection().Clear(false);
        // Row 5 is past the end of all three grids, which have 5, 4 and 1 rows, so the press picks
        // the grid without selecting a row. The selection is emptied again afterwards so that only
        // the event can fill it.
        PressRow(row.grid, 5);
        Select({});
        bool handled = false;
        m_top->UserEvent(CWindowGroup::c_event_select_all, handled);
        Carry(2);
        EXPECT_TRUE(handled);
        EXPECT_EQ(EngineSelection().size(), row.selected);
        EXPECT_EQ(MemberSelection().GetCount(), 0u);
    }
}

TEST_F(WindowGroupTest, RenameRequestOpensTheGroupsDialog) {
    Group(c_group)->SetLabel("Fronts");
    Group(c_group)->Notify(ncAll);
    Edit();
    // A request for another kind of object must leave this window without a dialog, even though
    // its index is a valid number.
    m_engine->GetDashboardDisplay()->Rename("palette", 0, -1);
    Carry(2);
    EXPECT_EQ(m_window->GetDialogRename(), nullptr);
    m_engine->GetDashboardDisplay()->Rename("group", static_cast<int>(c_group), -1);
    Carry(2);
    CDialogRename* dialog = m_window->GetDialogRename();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "RENAME GROUP");
    // The text is set from code, so UpdateControls is called to bring the dialog's buttons in line
    // with it before OK is pressed.
    dialog->GetNewField()->SetText("Wash", false, true);
    dialog->UpdateControls();
    Click(dialog->GetOkButton());
    // The window has let go of the dialog by now, so the pointer taken above must not be used from
    // here on.
    EXPECT_EQ(m_window->GetDialogRename(), nullptr);
    EXPECT_EQ(Group(c_group)->GetLabel(), "Wash");
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "Wash");
}

TEST_F(WindowGroupTest, HiddenOrReleasedItHoldsNoGroup) {
    FiveFixtures();
    Members({Label(0), Label(1)});
    Edit();
    // Kept to show that the window returns to the very same proxy once it is visible again.
    CPrxGroup* group = m_window->GetGroup();
    ASSERT_NE(group, nullptr);
    m_window->SetVisible(false);
    EXPECT_EQ(m_window->GetGroup(), nullptr);
    EXPECT_EQ(m_window->GetMemberList().GetCount(), 0u);
    // Both subscriptions have to end when the window is hidden: the one to the selection and the
    // one to the group itself.
    EXPECT_FALSE(m_window->IsSubject(m_root->GetSelectionGroup()));
    EXPECT_FALSE(m_window->IsSubject(group));
    m_window->SetVisible(true);
    ASSERT_EQ(m_window->GetGroup(), group);
    // The group lets go: nothing is held until the selection names a group
    // again.
    group->Notify(ncRelease);
    EXPECT_EQ(m_window->GetGroup(), nullptr);
    EXPECT_EQ(m_window->GetMemberList().GetCount(), 0u);
    EXPECT_EQ(m_window->GetMemberGrid()->GetRows(), 0u);
    // Painting without a group must work too, since the grids have just lost the members they
    // showed.
    Repaint();
    Edit(5);
    EXPECT_EQ(m_window->GetGroup(), m_root->GetGroupManager()->GetItem(5));
}

TEST_F(WindowGroupTest, GridsListAtMost2048Rows) {
    // 129 panels of 16 cells: 2064 parts.
    CPersModel* model = m_tiles->GetItem("Panel16");
    // Many small additions with a single Notify after the loop, so the proxies are brought up to
    // date once and not 129 times.
    for (unsigned i = 0; i < 129; ++i) {
        m_fixtures.push_back(Fixtures().Add(CPersonality(m_tiles, model, model->GetItem(0u)), std::string(), -1, true));
    }
    Fixtures().Notify(ncAll);
    Carry();
    Edit();
    ASSERT_EQ(m_root->GetFixtureManager()->GetCountSubOnly(), 2064u);
    EXPECT_EQ(m_window->GetPartGrid()->GetRows(), CAreaGrid::c_max_rows);
    // The wash and the 129 panels: this grid stays below the limit and shows all its rows.
    EXPECT_EQ(m_window->GetFixtureGrid()->GetRows(), 130u);
    // The last row shown: 2047 = 127 * 16 + 15, so it is part 15 of the panel with index 127,
    // which sits at 128 in m_fixtures because the wash comes first. The 16 parts of the last panel
    // are cut off.
    EXPECT_EQ(Cell(m_window->GetPartGrid(), 2047).text, Label(128, 15));
}

} // namespace window_group_test
