// The fixture picker against the real patch and fixture selection, with the
// engine drained by hand.

#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/common/DialogSelectFixture.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"

#include <string>
#include <vector>

namespace dialog_select_fixture_test {

// Runs the picker between two sides that hold the same fixtures: the engine's objects, kept in
// m_washes, and their proxies, which the dialog lists and selects. A change on one side reaches
// the other only after the queues are run, so the tests pump or settle before they compare.
class DialogSelectFixtureTest : public CScreenTest {
protected:
    // The order matters: the fixtures are patched, reported and settled before the dialog is
    // built, so it opens on a filled proxy list. Twenty washes make the fixture grid long enough
    // to need scrolling.
    void SetUp() override {
        CScreenTest::SetUp();
        for (unsigned i = 0; i < 20; ++i) {
            m_washes.push_back(AddWash(1, 1 + 20 * i));
        }
        // Its entries are internal fixtures.
        AddLayer("Layer");
        Reports();
        m_root->GetFixtureManager()->Receive(KitReport(TCmdRecepient::FixtureManager, {}, ncAll));
        Settle();
        Refresh();
        m_dialog = new CDialogSelectFixture(m_top.get(), m_root.get());
        m_top->AddPopup(m_dialog, false);
        Pump(2);
        Sent();
    }
    CPrxFixtureManager* Fixtures() const { return m_root->GetFixtureManager(); }
    CPrxSelectionFixture* Selection() const { return m_root->GetSelectionFixture(); }
    // Finds the proxy by label, so the labels must be unique for the match to be the right one.
    CPrxFixture* Mirror(const CFixture* fixture) const { return Fixtures()->GetItem(fixture->GetLabel()); }
    // Gives the centre of a row in column 0, in absolute coordinates. No scroll offset is taken
    // off, so the row counts from the top of an unscrolled grid. With a row height of 20, row 2
    // lies 2 * 20 + 10 = 50 below the top of the first row.
    static CPoint CellPoint(CAreaGrid* grid, int row) {
        const CRect area = grid->GetRectAbsolute();
        const CRect cell = grid->GetCellRect(0, 0);
        return CPoint(area.GetLeft() + CAreaGrid::c_frame_gutter + cell.GetLeft() + cell.GetWidth() / 2,
                      area.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 + row * grid->GetRowHeight() +
                          grid->GetRowHeight() / 2);
    }
    // Goes through a real press and release at a position, unlike the direct handler calls
    // elsewhere, and then pumps so that the new selection can reach the engine and come back.
    void ClickRow(CAreaGrid* grid, int row) {
        PressAt(CellPoint(grid, row));
        ReleaseAt(CellPoint(grid, row));
        Pump(2);
    }
    // Both results are stored before they are combined. Joining the calls with && would skip the
    // release whenever the press was refused, leaving the key down for the next step.
    bool Key(int key) {
        const bool down = KeyDown(key);
        const bool up = KeyUp(key);
        Pump(2);
        return down && up;
    }

    std::vector<CFixture*> m_washes;
    CDialogSelectFixture* m_dialog = nullptr;
};

TEST_F(DialogSelectFixtureTest, ListsEveryFixtureAndPart) {
    EXPECT_EQ(m_dialog->GetWidth(), 700u);
    EXPECT_EQ(m_dialog->GetHeight(), 300u);
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetLabel(), "SELECT FIXTURES");
    EXPECT_EQ(m_dialog->GetGrid()->GetCaption(0), CApp::Translate("Fixtures", true));
    EXPECT_EQ(m_dialog->GetGridSub()->GetCaption(0), CApp::Translate("Subs", true));
    EXPECT_EQ(m_dialog->GetGrid()->GetRows(), Fixtures()->GetCount(true));
    // The layer patched in SetUp makes the two counts differ. Without it, the row check above
    // could not tell whether internal fixtures are included.
    EXPECT_GT(Fixtures()->GetCount(true), Fixtures()->GetCount(false)) << "internal fixtures listed too";
    EXPECT_EQ(m_dialog->GetGridSub()->GetRows(), Fixtures()->GetCountSubOnly());
    EXPECT_EQ(m_dialog->GetGrid()->GetWidth(), 250u);
    EXPECT_EQ(m_dialog->GetFixtureList().GetCount(), Fixtures()->GetCount(true));
    // A row shows the fixture's label and class glyph.
    const int row = Fixtures()->IndexOf(Mirror(m_washes[0]));
    std::string text;
    CColour8 colour;
    bool highlighted = false;
    std::vector<COrvelImage> icons;
    m_dialog->OnGetCell(m_dialog->GetGrid(), 0, static_cast<unsigned>(row), text, colour, highlighted, icons);
    EXPECT_EQ(text, m_washes[0]->GetLabel());
    EXPECT_EQ(icons.size(), 1u);
    EXPECT_EQ(colour, m_dialog->GetColourPen());
}

TEST_F(DialogSelectFixtureTest, GesturesEditTheSelectionAtOnceAndCancelKeepsThem) {
    EXPECT_FALSE(m_dialog->GetOkButton()->GetEnabled());
    // Return is taken although nothing is selected, but it doesn't close the dialog.
    EXPECT_TRUE(Key(CArea2::c_key_return));
    EXPECT_EQ(m_dialog->GetModalResult(), mrOpen);
    ClickRow(m_dialog->GetGrid(), Fixtures()->IndexOf(Mirror(m_washes[2])));
    ASSERT_EQ(m_dialog->GetCount(), 1u);
    EXPECT_EQ(m_dialog->GetFixtureSub(), Mirror(m_washes[2]));
    EXPECT_EQ(m_dialog->GetFixtureSubs(), Selection());
    EXPECT_TRUE(m_dialog->GetOkButton()->GetEnabled());
    // The click has already changed the engine's selection while the dialog is still open.
    EXPECT_TRUE(m_engine->GetSelectionFixture()->IsSelected(m_washes[2]));
    // The Key helper would pump, and the popup is gone after that, so the two halves are sent bare
    // and the result is read first.
    KeyDown(CArea2::c_key_escape);
    KeyUp(CArea2::c_key_escape);
    EXPECT_EQ(m_dialog->GetModalResult(), mrCancel);
    Pump(2);
    EXPECT_EQ(m_top->GetPopup(), nullptr);
    // Cancel only closes the dialog; the selection made by the click is not rolled back.
    EXPECT_EQ(Selection()->GetItem(0), Mirror(m_washes[2]));
}

TEST_F(DialogSelectFixtureTest, KeysMoveFocusAndStepTheSelection) {
    // Every key is taken, those that do nothing too.
    EXPECT_TRUE(Key('a'));
    // Each entry starts from the focus the one before left, so the order counts. Tab alternates
    // between the grids, while the second Right shows that the arrow names a side and doesn't
    // toggle.
    const struct {
        int key;
        bool sub_focused;
    } focus[] = {{CDialogSelectFixture::c_key_tab, false},  {CDialogSelectFixture::c_key_tab, true},
                 {CDialogSelectFixture::c_key_tab, false},  {CDialogSelectFixture::c_key_right, true},
                 {CDialogSelectFixture::c_key_right, true}, {CDialogSelectFixture::c_key_left, false}};
    for (const auto& f : focus) {
        EXPECT_TRUE(Key(f.key));
        EXPECT_EQ(m_dialog->HasFocus(m_dialog->GetGridSub()), f.sub_focused) << f.key;
        EXPECT_EQ(m_dialog->HasFocus(m_dialog->GetGrid()), !f.sub_focused) << f.key;
    }

    // Down asks the engine and scrolls to what the mirror holds now.
    Selection()->Set(std::vector<CPrxFixtureSub*>{Mirror(m_washes[15])});
    Pump(3);
    Sent();
    // Selecting wash 15 from outside doesn't scroll the grid, so any scroll seen after the key
    // comes from the key.
    ASSERT_EQ(m_dialog->GetGrid()->GetScroll(), 0);
    // Sent without the pumping helper, so the scroll is checked before the engine has answered and
    // still aims at wash 15, not 16.
    KeyDown(CDialogSelectFixture::c_key_down);
    EXPECT_GT(m_dialog->GetGrid()->GetScroll(), 0);
    KeyUp(CDialogSelectFixture::c_key_down);
    // One press and release must ask for one step only; a second request would move the selection
    // past wash 16.
    EXPECT_EQ(SentOf(TCmdCommand::ccNextFixture).size(), 1u);
    Pump(3);
    EXPECT_TRUE(m_engine->GetSelectionFixture()->IsSelected(m_washes[16]));
}

TEST_F(DialogSelectFixtureTest, DoubleClickClosesAndADeletedFixtureLeaves) {
    const unsigned rows = m_dialog->GetGrid()->GetRows();
    m_engine->GetFixtureManager()->Remove(m_washes.back());
    // Drops the pointer to the removed fixture, so that no later step can use it.
    m_washes.pop_back();
    Settle();
    Pump(3);
    EXPECT_EQ(m_dialog->GetGrid()->GetRows(), rows - 1);
    EXPECT_EQ(m_dialog->GetFixtureList().GetCount(), rows - 1);
    // Draws the dialog once more after the removal, so a row still tied to the deleted fixture
    // would show up here.
    Repaint();

    // A double click on the part grid does nothing, on the fixture grid closes.
    m_dialog->OnDblClick(m_dialog->GetGridSub(), 0, 0);
    EXPECT_EQ(m_dialog->GetModalResult(), mrOpen);
    // Nothing was selected in this test, yet the dialog closes with mrOk: unlike Return, a double
    // click doesn't depend on a selection.
    m_dialog->OnDblClick(m_dialog->GetGrid(), 0, 0);
    EXPECT_EQ(m_dialog->GetModalResult(), mrOk);
}

} // namespace dialog_select_fixture_test
