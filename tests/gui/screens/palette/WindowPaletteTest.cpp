// The palette editor against the real palette manager, palettes, streams,
// changes and patched fixtures, with the engine drained by hand.

#include "gui/screens/ScreenTestSupport.h"

#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/Fx.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/common/DialogSelectAttribute.h"
#include "gui/screens/common/DialogSelectFixture.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/palette/WindowPalette.h"
#include "gui/screens/programmer/DialogFx.h"
#include "gui/screens/programmer/DialogGobo.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/dialogs/DialogCoordinate.h"
#include "gui/toolkit/dialogs/DialogFloat.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersonality.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxSelectionPalette.h"

#include <string>
#include <vector>

namespace window_palette_test {

// Drives the palette editor from selecting a palette to the values that end up in the engine.
// SetUp() fills palette 0 with four rows, brings the mirror level and shows the window without a
// palette; SelectPalette() then gives it one, and most tests start there. Rect() marks cells and
// tells the window, a click or key opens a dialog, and OK sends commands that Pump() carries to
// the engine. EngineValue() reads the result from the engine, while Shown() gives the mirror's
// palette that the window displays.
class WindowPaletteTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        // Both fixtures are added before any value is recorded, because the values below are
        // stored under their labels.
        m_mover = AddMover(0, 100);
        m_wash2 = AddWash(0, 40);
        // Rows: the wash, the mover, a label naming no fixture, a second wash.
        PaletteValue(0, m_wash->GetLabel(), atDimmer, CArg(0.5f));
        // A second value under the same label joins the row of the first. The eight values make
        // seven attributes, since Dimmer appears for the wash and for the ghost.
        PaletteValue(0, m_wash->GetLabel(), atColourRgb, CArg(CColour16(static_cast<unsigned char>(255), 0, 0, 255)));
        PaletteValue(0, m_mover->GetLabel(), atGobo1, CArg(std::string("STD_OPEN")));
        PaletteValue(0, m_mover->GetLabel(), atPosition, CArg(CCoordinate(0.5f, -0.5f)));
        PaletteValue(0, m_mover->GetLabel(), atShutter, CArg(true));
        // The mover now holds a gobo, a coordinate, a switch and an effect, and the wash a number
        // and a colour, so each kind of editor has a cell to open on.
        PaletteValue(0, m_mover->GetLabel(), atShape, CArg(CFx()));
        PaletteValue(0, "Ghost", atDimmer, CArg(0.25f));
        PaletteValue(0, m_wash2->GetLabel(), atZoom, CArg(0.1f));
        Palettes().GetItem(0)->SetLabel("Warm");
        Reports();
        Mirror();
        m_window = Place(new CWindowPalette(m_top.get(), m_root.get()), 0, 0, 1024, 768);
        // Hiding and showing takes the window through its showing steps once more, now that it has
        // its place and size.
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        Pump();
        // Drops what the set-up itself sent, so the tests count only their own commands.
        Sent();
    }
    // Full reports bring the mirror level with things made directly in the engine. A test that
    // patches further fixtures has to call this again.
    void Mirror() {
        m_root->GetFixtureManager()->Receive(KitReport(TCmdRecepient::FixtureManager, {}, ncAll));
        m_root->GetPaletteManager()->Receive(KitReport(TCmdRecepient::PaletteManager, {}, ncAll));
        Settle();
        Refresh();
    }
    CPrxPalette* Shown(unsigned index = 0) { return m_root->GetPaletteManager()->GetItem(index); }
    // The window follows the palette selection and is never handed a palette directly. The
    // commands of the selecting itself are dropped at the end.
    void SelectPalette(unsigned index = 0) {
        m_root->GetSelectionPalette()->Set(Shown(index));
        Pump(3);
        Sent();
    }
    CAreaGridAttribute* Grid() const { return m_window->GetGrid(); }
    // Left and width count columns, top and height count rows, and column 0 holds the labels. The
    // window is told by hand, so its buttons match the new selection at once.
    void Rect(int left, int top, int width, int height) {
        Grid()->SetSelectionRect(RectOf(left, top, width, height));
        m_window->OnChange(Grid());
    }
    // Column 0 is the label column, so the attribute at index 2 stands in column 3. A result of 0
    // means the palette lacks the attribute.
    unsigned ColumnOf(TAttribute attribute) {
        for (unsigned i = 0; i < Shown()->GetCountAttribute(); ++i) {
            if (Shown()->GetItemAttribute(i) == attribute) {
                return i + 1;
            }
        }
        return 0;
    }
    // The engine's value in the stream of that row, type Unknown for none.
    CArg EngineValue(unsigned row, TAttribute attribute) const {
        const CPalette* palette = m_engine->GetPaletteManager()->GetItem(0);
        // A row that has gone gives an empty value instead of an access past the end, so tests can
        // ask for rows they have just removed.
        const CPaletteStream* stream = row < palette->GetCount() ? palette->GetItem(row) : nullptr;
        const CPaletteChange* change = stream == nullptr ? nullptr : stream->GetItemByAttribute(attribute);
        return change == nullptr ? CArg() : change->GetArgument();
    }
    unsigned EngineStreams() const { return m_engine->GetPaletteManager()->GetItem(0)->GetCount(); }
    void Click(CArea2* area) {
        Press(area);
        Release(area);
        // The rounds let a command reach the engine and its report return, so callers can check
        // both sides straight away.
        Pump(3);
    }
    // Sends press and release together, so it does not matter on which of the two the window acts.
    void Key(int key) {
        KeyDown(key);
        KeyUp(key);
        Pump(3);
    }
    // Ends the open popup with OK as its own button would.
    void Confirm(CArea2* popup) {
        // The window reads the edited value from the popup here, so this has to come before the
        // popup is closed.
        m_window->OnClose(popup, mrOk);
        m_window->ClosePopup();
        Pump(3);
    }

    CFixture* m_mover = nullptr;
    CFixture* m_wash2 = nullptr;
    CWindowPalette* m_window = nullptr;
};

TEST_F(WindowPaletteTest, WithoutAPaletteOnlyCloseWorks) {
    EXPECT_EQ(m_window->GetPalette(), nullptr);
    EXPECT_EQ(Grid()->GetRows(), 0u);
    // The label column stays even when there is no palette.
    EXPECT_EQ(Grid()->GetColumns(), 1u);
    for (CAreaButtonSoft* button : {m_window->GetAddFixture(), m_window->GetRemoveFixture(),
                                    m_window->GetAddAttribute(), m_window->GetDelete(), m_window->GetChange()}) {
        EXPECT_FALSE(button->GetEnabled());
    }
    EXPECT_TRUE(m_window->GetClose()->GetEnabled());
    // The double click and Insert would each open something if a palette were shown; here both
    // must pass without effect.
    m_window->OnDblClick(Grid(), 1, 0);
    Key(CWindowPalette::c_key_insert);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    Key(CWindowPalette::c_key_escape);
    // Escape ends the editor with OK, not with Cancel: changes are written as they are made, so
    // there is nothing to take back.
    EXPECT_EQ(m_window->GetModalResult(), mrOk);
    EXPECT_EQ(SentOf(TCmdCommand::ccClose).size(), 1u);
}

TEST_F(WindowPaletteTest, GridShowsTheStreamsAndAttributes) {
    SelectPalette();
    ASSERT_EQ(m_window->GetPalette(), Shown());
    EXPECT_EQ(Grid()->GetRows(), 4u);
    EXPECT_EQ(Grid()->GetColumns(), Shown()->GetCountAttribute() + 1);
    // Seven attributes and the label column.
    EXPECT_EQ(Grid()->GetColumns(), 8u);
    EXPECT_EQ(Grid()->GetCaption(0), "Warm");
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "WARM");
    EXPECT_EQ(m_window->GetCaptionBar()->GetColourPen(), CColour8(0, 255, 0, 255));
    // The lists of watched objects: one stream per row and one change per stored value, 2 + 4 + 1
    // + 1 = 8. That this equals the number of columns is chance.
    EXPECT_EQ(m_window->GetStreamList().GetCount(), 4u);
    EXPECT_EQ(m_window->GetChangeList().GetCount(), 8u);

    // Labels: a fixture's carries its class icon, one naming none is red.
    const struct {
        unsigned row;
        std::string label;
        bool red;
    } rows[] = {{0, m_wash->GetLabel(), false}, {1, m_mover->GetLabel(), false}, {2, "Ghost", true}};
    for (const auto& r : rows) {
        std::string text;
        CColour8 colour;
        bool highlighted = false;
        std::vector<COrvelImage> icons;
        // Asks for the label cell as the grid does when painting; the ghost's red text without an
        // icon marks a row that reaches no fixture.
        m_window->OnGetCell(Grid(), 0, r.row, text, colour, highlighted, icons);
        EXPECT_EQ(text, r.label);
        EXPECT_EQ(colour == CColour8(255, 0, 0, 255), r.red) << r.label;
        EXPECT_EQ(icons.size(), r.red ? 0u : 1u) << r.label;
    }

    // Cells: the change's value, the row's personality, never a palette number.
    TAttribute attribute = atParked;
    CArg value;
    bool selected = false;
    CPrxPersonality personality;
    int palette = -1;
    m_window->OnGetArgument(Grid(), ColumnOf(atPosition), 1, attribute, value, selected, personality, palette);
    EXPECT_EQ(attribute, atPosition);
    EXPECT_EQ(value.GetType(), arCoordinate);
    EXPECT_NE(personality, CPrxPersonality());
    // The editor shows the palette's own values, so a cell does not refer to yet another palette
    // and -1 stays.
    EXPECT_EQ(palette, -1);
    EXPECT_FALSE(selected);
    // A fresh value, since the one above still holds the mover's coordinate and would hide a cell
    // left unfilled. The ghost has no Position.
    CArg none;
    m_window->OnGetArgument(Grid(), ColumnOf(atPosition), 2, attribute, none, selected, personality, palette);
    EXPECT_EQ(none.GetType(), arUnknown);
    Repaint();
}

TEST_F(WindowPaletteTest, AttributePickersAddAndRemoveAttributes) {
    SelectPalette();
    // Insert offers every attribute; OK with Iris adds it to every stream.
    Key(CWindowPalette::c_key_insert);
    CDialogSelectAttribute* add = m_window->GetDialogAdd();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->GetList().size(), 60u);
    // The full list runs in the order of the attribute numbers, so the number of Iris is also its
    // row.
    add->OnClick(add->GetGrid(), 0, static_cast<unsigned>(atIris));
    Click(add->GetOkButton());
    EXPECT_EQ(m_window->GetDialogAdd(), nullptr);
    EXPECT_EQ(SentOf(TCmdCommand::AddAttribute).size(), 1u);
    // The ghost gets Iris as well: streams count here, whether or not a fixture stands behind
    // them.
    for (unsigned row = 0; row < EngineStreams(); ++row) {
        EXPECT_NE(m_engine->GetPaletteManager()->GetItem(0)->GetItem(row)->GetItemByAttribute(atIris), nullptr) << row;
    }
    // A double click below the last row closes with 60 chosen: nothing is sent.
    Click(m_window->GetAddAttribute());
    add = m_window->GetDialogAdd();
    ASSERT_NE(add, nullptr);
    add->OnClick(add->GetGrid(), 0, 70);
    add->OnDblClick(add->GetGrid(), 0, 70);
    Pump(3);
    EXPECT_EQ(m_window->GetDialogAdd(), nullptr);
    // The window has to turn down 60 itself, because the dialog still closes with it and valid
    // attributes end at 59.
    EXPECT_TRUE(SentOf(TCmdCommand::AddAttribute).empty());

    // Delete offers only the palette's own; OK removes it from every stream.
    Key(CWindowPalette::c_key_delete);
    CDialogSelectAttribute* remove = m_window->GetDialogDelete();
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->GetList(), Shown()->GetListAttribute());
    // The list has no label column, so its row is one less than the grid column: column 7 is row
    // 6.
    remove->OnClick(remove->GetGrid(), 0, ColumnOf(atZoom) - 1);
    EXPECT_EQ(remove->GetAttribute(), atZoom);
    // Clears earlier commands so that the count after OK is the removal's own.
    Sent();
    Click(remove->GetOkButton());
    EXPECT_EQ(SentOf(TCmdCommand::RemoveAttribute).size(), 1u);
    // Row 3, the second wash, was the one row with Zoom.
    EXPECT_EQ(EngineValue(3, atZoom).GetType(), arUnknown);
    Pump(2);
    // After the mirror has followed, the whole column is gone, which ColumnOf() reports as 0.
    EXPECT_EQ(ColumnOf(atZoom), 0u);
}

TEST_F(WindowPaletteTest, AddFixtureAddsAStreamPerSelectedFixtureAndStopsAt256) {
    CFixture* fresh = AddWash(0, 60);
    CFixture* other = AddWash(0, 80);
    Reports();
    // The new fixtures came after the set-up, and the picker can offer them only once the mirror
    // knows them.
    Mirror();
    SelectPalette();
    Click(m_window->GetAddFixture());
    CDialogSelectFixture* picker = m_window->GetDialogFixture();
    ASSERT_NE(picker, nullptr);
    // Nothing is selected yet, so OK has nothing to add.
    EXPECT_FALSE(picker->GetOkButton()->GetEnabled());
    CPrxFixtureManager* fixtures = m_root->GetFixtureManager();
    // The picker takes its choice from the shared fixture selection, so selecting there replaces
    // clicking in its list.
    m_root->GetSelectionFixture()->Set(
        std::vector<CPrxFixtureSub*>{fixtures->GetItemAll(fresh->GetLabel()), fixtures->GetItemAll(other->GetLabel())});
    Pump(3);
    ASSERT_TRUE(picker->GetOkButton()->GetEnabled());
    Click(picker->GetOkButton());
    EXPECT_EQ(m_window->GetDialogFixture(), nullptr);
    // One stream for each of the two fixtures: 4 + 2 = 6.
    EXPECT_EQ(EngineStreams(), 6u);
    EXPECT_EQ(Grid()->GetRows(), Shown()->GetCountFixture());

    // Cancel adds nothing.
    Click(m_window->GetAddFixture());
    ASSERT_NE(m_window->GetDialogFixture(), nullptr);
    Click(m_window->GetDialogFixture()->GetCancelButton());
    EXPECT_EQ(EngineStreams(), 6u);

    CPalette* full = m_engine->GetPaletteManager()->GetItem(0);
    // Filled directly in the engine, as picking 250 fixtures would be slow. The growing count
    // keeps the labels apart, from "Row 6" to "Row 255".
    while (full->GetCount() < static_cast<unsigned>(CBasePalette::c_max_stream)) {
        full->Add("Row " + std::to_string(full->GetCount()), -1, true);
    }
    Reports();
    // Makes the mirror's palette read all its streams anew after the direct filling.
    Shown()->Receive(KitReport(TCmdRecepient::Palette, {0}, ncAll));
    Pump(4);
    EXPECT_EQ(Shown()->GetCount(), 256u);
    EXPECT_FALSE(m_window->GetAddFixture()->GetEnabled());
    // A full palette blocks only adding; rows can still be taken out.
    EXPECT_TRUE(m_window->GetRemoveFixture()->GetEnabled());
}

TEST_F(WindowPaletteTest, RemoveFixtureTakesTheRowsOfTheLabelColumnInOneUndo) {
    SelectPalette();
    // In an attribute column nothing goes.
    Rect(1, 1, 1, 3);
    Click(m_window->GetRemoveFixture());
    EXPECT_EQ(EngineStreams(), 4u);
    Rect(0, 1, 1, 3);
    Click(m_window->GetRemoveFixture());
    // Three of four rows go and the wash in row 0 stays.
    ASSERT_EQ(EngineStreams(), 1u);
    EXPECT_EQ(Grid()->GetRows(), 1u);
    // One undo restores all three rows, so they have to be removed as a single step and not one by
    // one.
    m_root->Undo();
    Pump(4);
    EXPECT_EQ(EngineStreams(), 4u);

    // Held, it empties the palette.
    ASSERT_TRUE(m_window->GetRemoveFixture()->GetEnabled());
    // Holding the button ignores which rows are marked and takes them all.
    m_window->OnLongClick(m_window->GetRemoveFixture());
    Pump(3);
    EXPECT_EQ(EngineStreams(), 0u);
    EXPECT_FALSE(m_window->GetRemoveFixture()->GetEnabled());
    // With the last stream gone there are no attributes left to delete either.
    EXPECT_FALSE(m_window->GetDelete()->GetEnabled());
}

TEST_F(WindowPaletteTest, ChangeGivesEveryRowOfTheColumnTheValue) {
    SelectPalette();
    const int dimmer = static_cast<int>(ColumnOf(atDimmer));
    // A missing Dimmer would give 0 and quietly turn the selections below into the label column.
    ASSERT_GT(dimmer, 0);
    // No Dimmer in the top row (the mover): nothing opens.
    Rect(dimmer, 1, 1, 2);
    // The button looks only at the shape of the selection; whether the top cell has a value is
    // found out on the click.
    ASSERT_TRUE(m_window->GetChange()->GetEnabled());
    Click(m_window->GetChange());
    EXPECT_EQ(m_window->GetPopup(), nullptr);

    // Rows 0 to 2 are the wash with 0.5, the mover without Dimmer and the ghost with 0.25. The
    // dialog starts from the top row.
    Rect(dimmer, 0, 1, 3);
    Click(m_window->GetChange());
    CDialogFloat* dialog = m_window->GetDialogFloat();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "SET DIMMER");
    EXPECT_FLOAT_EQ(dialog->GetValue(), 0.5f);
    // The limits come from the stored value too, so the dialog cannot offer more than the
    // attribute allows.
    EXPECT_FLOAT_EQ(dialog->GetMin(), EngineValue(0, atDimmer).GetMin());
    EXPECT_FLOAT_EQ(dialog->GetMax(), EngineValue(0, atDimmer).GetMax());
    dialog->SetValue(0.75f);
    Press(dialog->GetOkButton());
    Release(dialog->GetOkButton());
    // One tick lets the window act on the dialog's OK; the commands are counted before the engine
    // gets to run.
    m_top->Timer(c_cycle);
    unsigned set = 0;
    for (const SScreenSent& item : Sent()) {
        set += item.command == static_cast<int>(TCmdCommand::ccSetArgument) ? 1 : 0;
    }
    EXPECT_EQ(set, 2u) << "the wash's and the ghost's";
    Pump(3);
    // The mover in row 1 had no Dimmer and is not among the two counted, yet it ends with 0.75
    // like the others.
    for (unsigned row = 0; row < 3; ++row) {
        EXPECT_FLOAT_EQ(static_cast<float>(EngineValue(row, atDimmer)), 0.75f) << row;
    }

    // Two columns wide or the label column: no Change.
    for (const CRect& rect : {RectOf(dimmer, 0, 2, 1), RectOf(0, 0, 1, 1)}) {
        // The first rectangle spans two attributes, which have no common value to edit; the second
        // covers a label.
        Grid()->SetSelectionRect(rect);
        m_window->OnChange(Grid());
        EXPECT_FALSE(m_window->GetChange()->GetEnabled());
    }
}

TEST_F(WindowPaletteTest, EachValueTypeOpensItsEditorAndWritesBack) {
    SelectPalette();
    // A Bool flips at once.
    const unsigned shutter = ColumnOf(atShutter);
    // The mover's shutter was stored as true, so a single flip has to leave false.
    Rect(static_cast<int>(shutter), 1, 1, 1);
    m_window->OnDblClick(Grid(), shutter, 1);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    Pump(3);
    EXPECT_FALSE(static_cast<bool>(EngineValue(1, atShutter)));

    // Names the open editor by asking for each dialog in turn, so a wrong dialog fails with a
    // readable name; "none" means that none of the five is open.
    const auto editor = [this] {
        return m_window->GetDialogGobo() != nullptr         ? "gobo"
               : m_window->GetDialogColour() != nullptr     ? "colour"
               : m_window->GetDialogCoordinate() != nullptr ? "coordinate"
               : m_window->GetDialogFx() != nullptr         ? "fx"
               : m_window->GetDialogFloat() != nullptr      ? "float"
                                                            : "none";
    };
    // The last two cases are the wash's cells for Position and Zoom, which hold no value: a double
    // click there must open nothing.
    const struct {
        TAttribute attribute;
        unsigned row;
        const char* editor;
    } cases[] = {
        {atGobo1, 1, "gobo"}, {atColourRgb, 0, "colour"}, {atPosition, 1, "coordinate"},
        {atShape, 1, "fx"},   {atPosition, 0, "none"},    {atZoom, 0, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AttributeToString(c.attribute) + " row " + std::to_string(c.row));
        const unsigned column = ColumnOf(c.attribute);
        // Column 0 would mean the attribute is missing, and the double click would land on a
        // label.
        ASSERT_GT(column, 0u);
        Rect(static_cast<int>(column), static_cast<int>(c.row), 1, 1);
        m_window->OnDblClick(Grid(), column, c.row);
        EXPECT_EQ(std::string(editor()), c.editor);
        CArg expected;
        if (CDialogGobo* gobo = m_window->GetDialogGobo(); gobo != nullptr) {
            // Setting the selection from code is followed by the dialog's own change handler,
            // called by hand with the dialog as user and the grid as sender.
            gobo->GetGoboGrid()->SetSelectionRect(RectOf(1, 0, 1, 1));
            CDialogGobo::WrapperChange(gobo, gobo->GetGoboGrid());
            // An empty name would make the later comparison pass without a gobo having been
            // chosen.
            ASSERT_FALSE(gobo->Get().empty());
            expected = CArg(gobo->Get());
        } else if (CDialogProgrammerColour* colour = m_window->GetDialogColour(); colour != nullptr) {
            // The level moves first and the handler second, since the handler reads the fader to
            // build the new colour.
            colour->GetFader(0)->SetLevel(0.5f);
            CDialogProgrammerColour::WrapperChange(colour, colour->GetFader(0));
            expected = CArg(colour->Get());
        } else if (CDialogCoordinate* coordinate = m_window->GetDialogCoordinate(); coordinate != nullptr) {
            // Opens with the stored coordinate, which shows that the cell's value was handed to
            // the dialog before it is replaced.
            EXPECT_FLOAT_EQ(coordinate->GetValue().GetX(), 0.5f);
            coordinate->SetValue(CCoordinate(-0.25f, 0.25f));
            expected = CArg(coordinate->GetValue());
        } else if (CDialogFx* fx = m_window->GetDialogFx(); fx != nullptr) {
            // The effect editor also has to know for which attribute it works.
            EXPECT_EQ(fx->GetAttribute(), atShape);
            fx->GetSizeFader()->SetLevel(0.25f);
            CDialogFx::WrapperChange(fx, fx->GetSizeFader());
            expected = CArg(fx->Get());
        }
        // Cells without a value have opened no popup, so there is nothing to confirm and no value
        // to compare.
        if (m_window->GetPopup() != nullptr) {
            Confirm(m_window->GetPopup());
            // Compares with what the dialog itself returned, so rounding inside an editor does not
            // matter.
            EXPECT_EQ(EngineValue(c.row, c.attribute), expected);
        }
        EXPECT_EQ(m_window->GetPopup(), nullptr);
    }
}

TEST_F(WindowPaletteTest, LanguageRenameReleaseAndVisibility) {
    SelectPalette();
    // The language change relabels the six buttons.
    for (CAreaButtonSoft* button :
         {m_window->GetAddFixture(), m_window->GetRemoveFixture(), m_window->GetAddAttribute(), m_window->GetDelete(),
          m_window->GetChange(), m_window->GetClose()}) {
        // A wrong label on purpose: without it the check below would pass even if the language
        // report did nothing.
        button->SetLabel("stale", false, false, false);
    }
    // Sends the report directly, so the language itself stays as it was.
    m_window->UpdateObserver(m_root->GetOptions(), ncLanguage);
    const char* labels[] = {"Add Fixture", "Remove Fixture", "Add Attribute", "Delete", "Change", "Close"};
    const CAreaButtonSoft* buttons[] = {m_window->GetAddFixture(),   m_window->GetRemoveFixture(),
                                        m_window->GetAddAttribute(), m_window->GetDelete(),
                                        m_window->GetChange(),       m_window->GetClose()};
    for (unsigned i = 0; i < 6; ++i) {
        // Compared with the translation and not with the English text, so the test holds in
        // whatever language is set.
        EXPECT_EQ(buttons[i]->GetLabel(), CApp::Translate(labels[i], false)) << labels[i];
    }

    // A rename request for a palette opens the rename dialog on the palette shown.
    m_engine->GetDashboardDisplay()->Rename("group", 0, -1);
    Pump(3);
    EXPECT_EQ(m_window->GetDialogRename(), nullptr);
    m_engine->GetDashboardDisplay()->Rename("palette", 0, -1);
    Pump(3);
    ASSERT_NE(m_window->GetDialogRename(), nullptr);
    EXPECT_EQ(m_window->GetDialogRename()->GetCaptionBar()->GetLabel(), "RENAME PALETTE");
    // Closed without OnClose(), and still the window must forget its dialog, or the getter would
    // return a deleted one.
    m_window->ClosePopup();
    Pump(2);
    EXPECT_EQ(m_window->GetDialogRename(), nullptr);

    // Hidden, it keeps no palette and observes nothing.
    m_window->SetVisible(false);
    EXPECT_EQ(m_window->GetPalette(), nullptr);
    EXPECT_EQ(m_window->GetStreamList().GetCount(), 0u);
    m_window->SetVisible(true);
    Pump(2);
    // The selection has outlived the hiding, so showing alone brings the palette back without a
    // new choice.
    EXPECT_EQ(m_window->GetPalette(), Shown());

    // Another palette selected is shown; the palette released leaves it.
    SelectPalette(1);
    EXPECT_EQ(m_window->GetPalette(), Shown(1));
    SelectPalette(0);
    // Marks a cell with a value, so that the calls after the release have something they could act
    // on by mistake.
    Rect(1, 0, 1, 1);
    // Only the report is given while the palette lives on in the mirror, so the window has to let
    // go because of the report alone.
    m_window->UpdateObserver(Shown(), ncRelease);
    EXPECT_EQ(m_window->GetPalette(), nullptr);
    EXPECT_EQ(m_window->GetStreamList().GetCount(), 0u);
    EXPECT_EQ(Grid()->GetRows(), 0u);
    // These three handlers work on the palette shown, and after the release each has to return
    // without one.
    m_window->OnChange(m_window->GetChange());
    m_window->OnDblClick(Grid(), 1, 0);
    m_window->OnLongClick(m_window->GetRemoveFixture());
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    Sent();
    Pump(2);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetArgument).empty());
    // The emptied grid is painted once more, which would touch any row or stream still held.
    Repaint();
}

} // namespace window_palette_test
