/*
 * Fills chosen palette slots, opens the picker as a popup and checks its rows, columns, glyphs and
 * the pick it returns. Content() decides which slots appear as rows and normally runs before
 * Picker(), which leaves the open popup in m_picker for Cell() to question. Rows count only
 * palettes with content, so a row and a slot are different numbers, and most of the tests choose
 * slots that keep the two apart. Reports to the mirror stand in for engine changes where a palette
 * has to vanish.
 */
#include "gui/screens/tiles/TilesTestSupport.h"

#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "gui/screens/palette/DialogSelectPalette.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <set>

namespace tiles_test {
namespace {

class DialogSelectPaletteTest : public TilesTest {
protected:
    void SetUp() override {
        TilesTest::SetUp();
        m_rgb = Patch("Rgb");
        m_gobo = Patch("Gobo");
    }
    // Only the palettes in those slots have content.
    void Content(const std::set<unsigned>& slots) {
        CPaletteManager* palettes = m_engine->GetPaletteManager();
        for (unsigned i = 0; i < palettes->GetCount(); ++i) {
            // A label is enough to count as content. Slots outside the set get an empty one, so
            // whatever names the engine started with do not add rows.
            palettes->GetItem(i)->SetLabel(slots.count(i) != 0 ? "Look " + std::to_string(i) : std::string());
        }
        // A full report makes the mirror take in all the labels at once.
        m_root->GetPaletteManager()->Receive(KitReport(TCmdRecepient::PaletteManager, {}, ncAll));
        Carry();
    }
    // Takes the fixture as a label, so that a test can also store for a name no fixture has.
    void Store(unsigned slot, const std::string& fixture, TAttribute attribute, const CArg& value) {
        CPalette* palette = m_engine->GetPaletteManager()->GetItem(slot);
        CPaletteStream* stream = palette->GetItem(fixture);
        if (stream == nullptr) {
            stream = palette->Add(fixture, -1, false);
        }
        stream->Add(attribute, false)->SetArgument(value);
        Carry();
    }
    // Each call opens a new popup and replaces m_picker, so an earlier one has to be closed before
    // the next call.
    CDialogSelectPalette* Picker() {
        m_picker = new CDialogSelectPalette(m_top.get(), m_root.get());
        m_top->AddPopup(m_picker, false);
        Pump();
        return m_picker;
    }
    struct SCell {
        std::string text;
        bool selected = false;
        std::vector<COrvelImage> icons;
    };
    // Asks the picker directly, as its grid does when painting. What the picker leaves untouched
    // keeps the defaults of SCell: no text, not selected, no icons.
    SCell Cell(unsigned column, unsigned row) {
        SCell cell;
        CColour8 colour;
        m_picker->OnGetCell(m_picker->GetGrid(), column, row, cell.text, colour, cell.selected, cell.icons);
        return cell;
    }
    // The picker holds palettes of the mirror, so picks are compared with these and not with the
    // engine's.
    CPrxPalette* Mirror(unsigned slot) { return m_root->GetPaletteManager()->GetItem(slot); }

    CPrxFixture* m_rgb = nullptr;
    CPrxFixture* m_gobo = nullptr;
    CDialogSelectPalette* m_picker = nullptr;
};

TEST_F(DialogSelectPaletteTest, RowsArePalettesWithContentNumberedByTheirSlot) {
    Content({1, 5});
    CDialogSelectPalette* picker = Picker();
    EXPECT_EQ(picker->GetWidth(), 700u);
    EXPECT_EQ(picker->GetHeight(), 300u);
    ASSERT_EQ(picker->GetGrid()->GetRows(), 2u);
    // The index column counts from one: slot 1 shows "2" and slot 5 shows "6", though they stand
    // in rows 0 and 1.
    EXPECT_EQ(Cell(0, 0).text, "2");
    EXPECT_EQ(Cell(0, 1).text, "6");
    EXPECT_EQ(Cell(1, 1).text, "Look 5");
    // Row 2 is past the last palette and must give an empty cell instead of reading beyond the
    // list.
    EXPECT_EQ(Cell(0, 2).text, "");
    EXPECT_FALSE(picker->GetOkButton()->GetEnabled());
    picker->Set(Mirror(5));
    EXPECT_TRUE(picker->GetOkButton()->GetEnabled());
    // The first and the last column are both asked, because the whole row is marked and not one
    // cell.
    EXPECT_TRUE(Cell(0, 1).selected);
    EXPECT_TRUE(Cell(3, 1).selected);
    EXPECT_FALSE(Cell(0, 0).selected);
    // A click picks the row's palette, a row without one picks none.
    picker->OnSelect(picker->GetGrid(), 0, 0);
    EXPECT_EQ(picker->Get(), Mirror(1));
    // Only rows 0 and 1 exist. The click on row 7 clears the earlier pick, and OK goes dark with
    // it.
    picker->OnSelect(picker->GetGrid(), 0, 7);
    EXPECT_EQ(picker->Get(), nullptr);
    EXPECT_FALSE(picker->GetOkButton()->GetEnabled());
}

TEST_F(DialogSelectPaletteTest, PresettingScrollsToThePalettesRow) {
    std::set<unsigned> slots;
    for (unsigned i = 0; i < 60; ++i) {
        // Only even slots, so slot 80 stands in row 40. Scrolling to row 80 by mistake would point
        // past the 60 rows.
        slots.insert(2 * i);
    }
    Content(slots);
    CDialogSelectPalette* picker = Picker();
    ASSERT_EQ(picker->GetGrid()->GetRows(), 60u);
    picker->Set(Mirror(80));
    // The grid gets plenty of rounds to arrive before its visible rows are read.
    Pump(40);
    EXPECT_EQ(picker->Get(), Mirror(80));
    EXPECT_TRUE(picker->GetGrid()->IsVisible(40));
    EXPECT_FALSE(picker->GetGrid()->IsVisible(0));
}

TEST_F(DialogSelectPaletteTest, ColumnsAndTheirWidths) {
    Content({0});
    CDialogSelectPalette* picker = Picker();
    CAreaGrid* grid = picker->GetGrid();
    const char* captions[] = {"INDEX", "PALETTES", "ATTRIBUTES", "TARGETS"};
    for (unsigned column = 0; column < 4; ++column) {
        std::string caption;
        picker->OnGetCaption(grid, column, caption);
        EXPECT_EQ(caption, captions[column]);
    }
    EXPECT_EQ(grid->GetCustomWidth(0), 50u);
    // The fixed columns take 50 + 200 + 200 = 450, and 10 more are left free: a grid 600 wide
    // gives the labels 140.
    EXPECT_EQ(grid->GetCustomWidth(1), grid->GetWidth() - 460);
    EXPECT_EQ(grid->GetCustomWidth(2), 200u);
    EXPECT_EQ(grid->GetCustomWidth(3), 200u);
    EXPECT_EQ(picker->GetOkButton()->GetRect().GetLeft() - 4, grid->GetRect().GetLeft() + int(grid->GetWidth()));
    // Narrower than the fixed columns: the label column gets nothing.
    picker->SetWidth(400);
    // The width is unsigned, so taking 460 from a narrower grid would wrap to a huge number; it
    // has to stop at zero.
    EXPECT_EQ(grid->GetCustomWidth(1), 0u);
    EXPECT_GT(picker->GetCancelButton()->GetBottom(), picker->GetOkButton()->GetBottom());
}

TEST_F(DialogSelectPaletteTest, GlyphsShowAttributesAndFoundTargets) {
    Content({3});
    Store(3, m_rgb->GetLabel(), atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    Store(3, "Nobody", atGobo1, CArg(0.5f));
    CDialogSelectPalette* picker = Picker();
    // Both attributes count, Gobo1 too, although it is stored under a name no fixture has.
    EXPECT_EQ(Cell(2, 0).icons.size(), 2u);
    EXPECT_EQ(Cell(2, 0).text, "");
    // The label that names no fixture gives no glyph.
    ASSERT_EQ(Cell(3, 0).icons.size(), 1u);
    EXPECT_GT(Cell(3, 0).icons[0].GetWidth(), 0u);
    // Lets the grid paint, so that no row is still waiting when the next value arrives.
    Pump();
    ASSERT_FALSE(picker->GetGrid()->IsRowToRefresh(0));
    Store(3, m_gobo->GetLabel(), atDimmer, CArg(0.5f));
    // The open picker reads the palette anew for each cell: Dimmer is the third attribute, and the
    // second fixture is the second target found.
    EXPECT_EQ(Cell(2, 0).icons.size(), 3u);
    EXPECT_EQ(Cell(3, 0).icons.size(), 2u);
}

TEST_F(DialogSelectPaletteTest, AGainedAttributeRepaintsItsRow) {
    Content({3, 4});
    Store(4, m_rgb->GetLabel(), atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    CDialogSelectPalette* picker = Picker();
    Repaint();
    // Slot 4 is the second row. It has to be up to date first, or the mark checked at the end
    // could be an old one.
    ASSERT_FALSE(picker->GetGrid()->IsRowToRefresh(1));
    CPalette* palette = m_engine->GetPaletteManager()->GetItem(4);
    // Written straight to the engine, since Store() would end in Carry().
    palette->GetItem(m_rgb->GetLabel())->Add(atDimmer, false)->SetArgument(CArg(0.5f));
    // Only the mirror's report, without the frame's repaint.
    for (int i = 0; i < 4; ++i) {
        Settle();
        m_engine->OnClock(c_cycle);
    }
    // Takes in what the last engine cycle reported.
    Settle();
    EXPECT_TRUE(picker->GetGrid()->IsRowToRefresh(1));
    EXPECT_EQ(Cell(2, 1).icons.size(), 2u);
}

TEST_F(DialogSelectPaletteTest, ADoubleClickEndsWithOkEvenWithoutPalette) {
    Content({1});
    CDialogSelectPalette* picker = Picker();
    // Row 5 holds no palette, so the dialog ends with OK and an empty pick; a caller has to test
    // Get() for null even after mrOk.
    picker->OnDblClick(picker->GetGrid(), 0, 5);
    EXPECT_EQ(picker->GetModalResult(), mrOk);
    EXPECT_EQ(picker->Get(), nullptr);
}

// What releasing a key does: whether the picker takes it, and how the dialog stands afterwards.
struct SKeyCase {
    int key;
    bool up_handled;
    TModalResult result;
};

TEST_F(DialogSelectPaletteTest, KeysDownAreSwallowedEscapeCancelsOnRelease) {
    Content({1});
    // The plain letter shows the difference: its press is swallowed, but its release is passed on
    // and the dialog stays open.
    const SKeyCase cases[] = {
        {'x', false, mrOpen},
        {CArea2::c_key_escape, true, mrCancel},
        {CArea2::c_key_return, true, mrOk},
    };
    for (const SKeyCase& c : cases) {
        // A new picker for each key, because the modal result of the last one is already set.
        CDialogSelectPalette* picker = Picker();
        picker->Set(Mirror(1));
        bool handled = false;
        picker->OnKeyDown(c.key, handled);
        EXPECT_TRUE(handled) << c.key;
        // Pressing alone must not end the dialog, or the release would go to whatever lies beneath
        // it.
        EXPECT_EQ(picker->GetModalResult(), mrOpen) << c.key;
        // Cleared again, since the press has set it and would hide what the release does.
        handled = false;
        picker->OnKeyUp(c.key, handled);
        EXPECT_EQ(handled, c.up_handled) << c.key;
        EXPECT_EQ(picker->GetModalResult(), c.result) << c.key;
        m_top->ClosePopup();
        Pump();
    }
}

TEST_F(DialogSelectPaletteTest, AReleasedPickIsDropped) {
    Content({1, 2});
    CDialogSelectPalette* picker = Picker();
    picker->Set(Mirror(2));
    ASSERT_TRUE(picker->GetOkButton()->GetEnabled());
    // Only the mirror hears of the removal. The picker has to drop its pointer within this call,
    // as no pump follows before the checks.
    m_root->GetPaletteManager()->Receive(KitReport(TCmdRecepient::PaletteManager, {2}, ncRemoved));
    EXPECT_EQ(picker->Get(), nullptr);
    EXPECT_FALSE(picker->GetOkButton()->GetEnabled());
    EXPECT_EQ(picker->GetGrid()->GetRows(), 1u);
    Repaint();
    // The row left is slot 1, still numbered "2".
    EXPECT_EQ(Cell(0, 0).text, "2");
}

} // namespace
} // namespace tiles_test
