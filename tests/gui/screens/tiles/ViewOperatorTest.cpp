// The status view against the real engine's display: which grids show and
// where, and the rename dialog it opens on the engine's request.

#include "TilesTestSupport.h"

#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/group/WindowGroupManager.h"
#include "gui/screens/palette/WindowPaletteManager.h"
#include "gui/screens/tiles/ViewFixture.h"
#include "gui/screens/tiles/ViewOperator.h"
#include "gui/toolkit/AreaEditField.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

namespace tiles_test {
namespace {

// The tests switch tabs and ask for renames on the engine's dashboard display, pump, and then read
// the view's grids and popup.
class ViewOperatorTest : public TilesTest {
protected:
    // The width divides evenly with gaps of 3: three grids get (1203 - 6) / 3 = 399 each, two get
    // (1203 - 3) / 2 = 600 each.
    CViewOperator* View() {
        auto* view = Place(new CViewOperator(m_top.get(), m_root.get()), 0, 0, 1203, 600);
        Pump(2);
        return view;
    }
    CDashboardDisplay* Display() { return m_engine->GetDashboardDisplay(); }
    // The request starts in the engine and reaches the view only through Pump, so the dialog can
    // be read as soon as this returns.
    void Rename(const std::string& kind, int index) {
        Display()->Rename(kind, index, -1);
        Pump(2);
    }
};

TEST_F(ViewOperatorTest, TheShownGridsShareTheWidthInOrderThreePixelsApart) {
    CViewOperator* view = View();
    // The status view's tabs start with all three on.
    ASSERT_TRUE(view->GetGroupGrid()->GetVisible());
    ASSERT_TRUE(view->GetFixtureGrid()->GetVisible());
    ASSERT_TRUE(view->GetPaletteGrid()->GetVisible());
    Display()->SetOn(ddbTab1, false);
    Pump(2);
    EXPECT_FALSE(view->GetFixtureGrid()->GetVisible());
    const CRect groups = view->GetGroupGrid()->GetRect();
    const CRect palettes = view->GetPaletteGrid()->GetRect();
    EXPECT_EQ(palettes.GetLeft(), groups.GetRight() + 3);
    EXPECT_EQ(palettes.GetWidth(), groups.GetWidth());
    // A third of the view would be about 400 wide. More than 550 proves that the two remaining
    // grids took over the room of the hidden one.
    EXPECT_GT(groups.GetWidth(), 550);
    Display()->SetOn(ddbTab1, true);
    Pump(2);
    const CRect fixtures = view->GetFixtureGrid()->GetRect();
    EXPECT_TRUE(view->GetFixtureGrid()->GetVisible());
    // One pixel of difference is allowed for rounding when the width is shared out.
    EXPECT_NEAR(fixtures.GetWidth(), view->GetGroupGrid()->GetRect().GetWidth(), 1);
    EXPECT_EQ(fixtures.GetLeft(), view->GetGroupGrid()->GetRect().GetRight() + 3);
    EXPECT_EQ(view->GetPaletteGrid()->GetRect().GetLeft(), fixtures.GetRight() + 3);
    // All three off shows none. The engine keeps one of them on, so the
    // mirror is told directly, as the replies would tell it.
    for (TDashDisplayButton tab : {ddbTab0, ddbTab1, ddbTab2}) {
        // The first argument names the tab, the second carries its state. Receive is called on the
        // mirror itself, and the view must have reacted by the time it returns, as nothing is
        // pumped before the checks.
        CCmdItem reply(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetOn);
        reply.SetArgument1(CArg(static_cast<unsigned>(tab)));
        reply.SetArgument2(CArg(false));
        m_root->GetDashboardDisplay()->Receive(reply);
    }
    EXPECT_FALSE(view->GetGroupGrid()->GetVisible());
    EXPECT_FALSE(view->GetFixtureGrid()->GetVisible());
    EXPECT_FALSE(view->GetPaletteGrid()->GetVisible());
    // Hidden with the view, and the grids' tiles with them.
    view->SetVisible(false);
    EXPECT_FALSE(view->GetGroupGrid()->GetVisible());
}

TEST_F(ViewOperatorTest, ARenameRequestOpensOneDialogForTheObjectItNames) {
    CPrxFixture* dim = Patch("Dim");
    CViewOperator* view = View();
    // The palette mirror has to be filled before the table below reads the label of palette 2,
    // hence also the check for more than two entries.
    m_root->GetPaletteManager()->Receive(KitReport(TCmdRecepient::PaletteManager, {}, ncAll));
    Pump(3);
    ASSERT_GT(m_root->GetPaletteManager()->GetCount(), 2u);
    const int fixture = m_root->GetFixtureManager()->IndexOf(dim);
    // The last three rows must open nothing: a kind that the view has no dialog for, an index one
    // past the end of the full fixture list, and a negative index.
    const struct {
        const char* kind;
        int index;
        bool opens;
        std::string label;
    } cases[] = {
        {"group", 1, true, m_root->GetGroupManager()->GetItem(1)->GetLabel()},
        {"palette", 2, true, m_root->GetPaletteManager()->GetItem(2)->GetLabel()},
        {"fixture", fixture, true, dim->GetLabel()},
        {"cue", 0, false, ""},
        {"fixture", static_cast<int>(m_root->GetFixtureManager()->GetCount(true)), false, ""},
        {"fixture", -1, false, ""},
    };
    for (const auto& c : cases) {
        Rename(c.kind, c.index);
        CDialogRename* dialog = view->GetRenameDialog();
        // Null means a refused request here, not a leftover state, because each row that opens a
        // dialog closes it again at its end.
        if (!c.opens) {
            EXPECT_EQ(dialog, nullptr) << c.kind << " " << c.index;
            continue;
        }
        ASSERT_NE(dialog, nullptr) << c.kind;
        EXPECT_EQ(view->GetPopup(), dialog);
        EXPECT_EQ(dialog->GetCurrentField()->GetText(), c.label) << c.kind;
        // A second request replaces it; the first is forgotten.
        Rename(c.kind, c.index);
        // The new dialog is compared with the popup and not with `dialog`, which may point to a
        // destroyed object after the second request.
        EXPECT_NE(view->GetRenameDialog(), nullptr);
        EXPECT_EQ(view->GetPopup(), view->GetRenameDialog());
        // Closing the popup must also reset the view's own pointer to the dialog, or the next read
        // of it would return a closed one.
        view->ClosePopup();
        EXPECT_EQ(view->GetRenameDialog(), nullptr);
    }
}

} // namespace
} // namespace tiles_test
