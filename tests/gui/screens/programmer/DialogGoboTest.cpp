/*
 * Checks CDialogGobo, which picks a gobo in two steps, a library on the left and then a cell in
 * its gobo grid, and hands the choice over as a text made of library prefix and gobo label. The
 * fixture writes three libraries to disk, loads them through the gobo manager and opens the dialog
 * under an owner that stores result and text in OnClose. The tests choose by text, press, key or
 * selection rectangle, and then compare Get, GetLibrary and GetGobo. Several expectations rest on
 * the grid's three columns, with cells numbered row by row.
 */
#include "GoboPickerTestSupport.h"
#include "gui/screens/ScreenTestSupport.h"

#include "app/AppTestSupport.h"
#include "gui/screens/programmer/DialogGobo.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/fixture/PrxGoboLibrary.h"

namespace dialog_gobo_test {

using namespace gobo_picker_support;

class CGoboTestOwner : public CArea2 {
public:
    explicit CGoboTestOwner(CArea2* parent) : CArea2(parent, false, 1024u, 768u) {}
    // Stores the text whatever the result is, so a cancelled dialog leaves an entry as well.
    void OnClose(CArea2* popup, TModalResult result) override {
        results.push_back(result);
        texts.push_back(static_cast<CDialogGobo*>(popup)->Get());
    }
    std::vector<TModalResult> results;
    std::vector<std::string> texts;
};

// Three libraries in the test's resources folder: "1 Standard" (prefix
// "STD_", 6 gobos, "circle" first), "2 Shapes" ("SHP_", 7) and "3 Big"
// ("BIG_", 48).
class DialogGoboTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        // The paths are set to the test's home folder first, then the library files are written,
        // and Load comes last because it reads what is there by then. The count check stops a test
        // early if the libraries did not arrive.
        m_platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
        WriteGoboLibrary("1 Standard", "STD_", {"circle", "dots", "gate", "ring", "star", "wave"});
        WriteGoboLibrary("2 Shapes", "SHP_", GoboLabels("shape", 7));
        WriteGoboLibrary("3 Big", "BIG_", GoboLabels("big", 48));
        m_root->GetGoboManager()->Load();
        ASSERT_EQ(m_root->GetGoboManager()->GetCount(), 3u);
        m_owner = Place(new CGoboTestOwner(m_top.get()), 0, 0, 1024, 768);
    }
    CDialogGobo* Open(const std::string& text) {
        m_dialog = new CDialogGobo(m_owner, m_root.get());
        // The text is set before the dialog becomes a popup, so it already holds its choice when
        // it is first shown.
        m_dialog->Set(text);
        m_owner->AddPopup(m_dialog, false);
        Pump();
        return m_dialog;
    }
    // The middle of a row of the library list as it shows now.
    static CPoint RowPoint(CAreaGrid* grid, unsigned row) {
        const CRect rect = grid->GetRectAbsolute();
        const int top =
            rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + CAreaGrid::c_frame_gutter - grid->GetScroll();
        return CPoint(rect.GetLeft() + 40,
                      top + grid->GetRowHeight() * static_cast<int>(row) + grid->GetRowHeight() / 2);
    }
    // Presses and releases on the same point. The point is worked out anew for each click, because
    // it depends on the grid's scroll position.
    void ClickLibrary(unsigned row) {
        const CPoint point = RowPoint(m_dialog->GetLibraryGrid(), row);
        PressAt(point);
        ReleaseAt(point);
        Pump();
    }
    void Key(int key) {
        EXPECT_TRUE(KeyDown(key));
        Pump();
        // The dialog may close on the release of the key and not on the press. Since this looks at
        // all stored results, a test has to clear them before it uses Key for a second dialog.
        EXPECT_TRUE(m_owner->results.empty());
        EXPECT_TRUE(KeyUp(key));
        Pump();
    }
    // The library name as the dialog's cell callback gives it, with a star added when the row is
    // highlighted.
    std::string LibraryText(unsigned row) const {
        std::string text;
        CColour8 colour;
        bool highlighted = false;
        std::vector<COrvelImage> icons;
        CDialogGobo::WrapperGetCell(m_dialog, m_dialog->GetLibraryGrid(), 0, row, text, colour, highlighted, icons);
        return text + (highlighted ? "*" : "");
    }
    CPrxGoboLibrary* Library(unsigned index) const { return m_root->GetGoboManager()->GetItem(index); }

    CGoboTestOwner* m_owner = nullptr;
    CDialogGobo* m_dialog = nullptr;
};

TEST_F(DialogGoboTest, RowsPerLibraryCaptionsAndCells) {
    Open("");
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Select Gobo", true));
    EXPECT_EQ(m_dialog->GetLibraryGrid()->GetCaption(0), CApp::Translate("Library", true));
    EXPECT_EQ(m_dialog->GetGoboGrid()->GetCaption(0), CApp::Translate("Gobo", true));
    EXPECT_EQ(m_dialog->GetLibraryGrid()->GetRows(), 3u);
    // An empty text leaves no library marked.
    EXPECT_EQ(m_dialog->GetLibrary(), nullptr);
    EXPECT_EQ(m_dialog->GetGoboGrid()->GetRows(), 0u);
    EXPECT_EQ(LibraryText(0), "1 Standard");
    const struct {
        unsigned library;
        unsigned rows;
    } cases[] = {{0, 3}, {1, 3}, {2, 17}};
    for (const auto& c : cases) {
        ClickLibrary(c.library);
        EXPECT_EQ(m_dialog->GetLibrary(), Library(c.library));
        EXPECT_EQ(m_dialog->GetGoboGrid()->GetRows(), c.rows) << c.library;
    }
    EXPECT_EQ(LibraryText(2), "3 Big*");
    std::string text;
    CColour8 colour;
    bool highlighted = false;
    std::vector<COrvelImage> icons;
    // Column 1 of row 2 is cell 2 * 3 + 1 = 7, the eighth gobo, whose label counts from 01.
    CDialogGobo::WrapperGetCell(m_dialog, m_dialog->GetGoboGrid(), 1, 2, text, colour, highlighted, icons);
    EXPECT_EQ(text, "big08");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].GetWidth(), 32u);
    // Emptied first, so that leftovers from the filled cell are not taken for content of the next
    // one.
    icons.clear();
    text.clear();
    // Cell 16 * 3 + 0 = 48 is one past the last gobo: it gives neither text nor icon.
    CDialogGobo::WrapperGetCell(m_dialog, m_dialog->GetGoboGrid(), 0, 16, text, colour, highlighted, icons);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(icons.empty());
}

TEST_F(DialogGoboTest, LayoutAt900By600) {
    Open("");
    ASSERT_EQ(m_dialog->GetCaptionBar()->GetWidth(), 50u);
    // The height is fixed by hand and the layout run again, so that the positions below are plain
    // sums.
    m_dialog->GetCancelButton()->SetHeight(40);
    m_dialog->Resize(true);
    EXPECT_EQ(m_dialog->GetWidth(), 900u);
    EXPECT_EQ(m_dialog->GetHeight(), 600u);
    CAreaGrid* libraries = m_dialog->GetLibraryGrid();
    CAreaGrid* gobos = m_dialog->GetGoboGrid();
    // The caption bar takes 50 and each gap 4. The library list runs from 54 to 204, the gobo grid
    // from 208 to 796, and the buttons take the last 100 from 800. From the bottom up, Cancel
    // covers 560 to 600 and Ok, after a gap of 4, covers 516 to 556.
    EXPECT_EQ(libraries->GetLeft(), 54);
    EXPECT_EQ(libraries->GetLeft() + static_cast<int>(libraries->GetWidth()), 204);
    EXPECT_EQ(libraries->GetHeight(), 600u);
    EXPECT_EQ(gobos->GetLeft(), 208);
    EXPECT_EQ(gobos->GetLeft() + static_cast<int>(gobos->GetWidth()), 796);
    for (CAreaButtonSoft* button : {m_dialog->GetOkButton(), m_dialog->GetCancelButton()}) {
        EXPECT_EQ(button->GetLeft(), 800);
        EXPECT_EQ(button->GetWidth(), 100u);
    }
    EXPECT_EQ(m_dialog->GetCancelButton()->GetTop(), 560);
    EXPECT_EQ(m_dialog->GetCancelButton()->GetBottom(), 600);
    EXPECT_EQ(m_dialog->GetOkButton()->GetTop(), 516);
    EXPECT_EQ(m_dialog->GetOkButton()->GetBottom(), 556);
}

TEST_F(DialogGoboTest, SetMarksLibraryAndGoboAndBadTextsMarkNothing) {
    Open("std_circle");
    EXPECT_EQ(m_dialog->GetLibrary(), Library(0));
    ASSERT_NE(m_dialog->GetGobo(), nullptr);
    EXPECT_EQ(m_dialog->GetGobo()->GetLabel(), "circle");
    // The text is matched without regard to case, and Get returns it in capitals.
    EXPECT_EQ(m_dialog->Get(), "STD_CIRCLE");
    EXPECT_EQ(LibraryText(0), "1 Standard*");
    m_dialog->Set("shp_SHAPE07");
    EXPECT_EQ(m_dialog->GetLibrary(), Library(1));
    EXPECT_EQ(m_dialog->Get(), "SHP_SHAPE07");
    // SHAPE07 is cell 6, which at three cells to a row is column 0 of row 2.
    EXPECT_EQ(m_dialog->GetGoboGrid()->GetSelectionRect().GetTop(), 2);
    // The first text follows a valid choice, so it also proves that the old marks are removed.
    // "STD_nothing" has a known prefix but no such gobo, and even then the library stays unmarked.
    for (const std::string text : {"", "circle", "XYZ_circle", "STD_nothing", "_", "STD_"}) {
        m_dialog->Set(text);
        EXPECT_EQ(m_dialog->GetLibrary(), nullptr) << text;
        EXPECT_EQ(m_dialog->GetGobo(), nullptr) << text;
        EXPECT_EQ(m_dialog->Get(), "") << text;
        EXPECT_EQ(m_dialog->GetGoboGrid()->GetRows(), 0u) << text;
        EXPECT_EQ(LibraryText(0), "1 Standard") << text;
    }
}

TEST_F(DialogGoboTest, AnotherLibraryEmptiesTheChoiceTheSameKeepsIt) {
    Open("std_gate");
    ClickLibrary(0);
    EXPECT_EQ(m_dialog->Get(), "STD_GATE");
    ClickLibrary(1);
    EXPECT_EQ(m_dialog->GetGobo(), nullptr);
    // Return closes with Ok although no gobo is chosen, so an opener can receive mrOk together
    // with an empty text.
    Key(CDialog::c_key_return);
    ASSERT_EQ(m_owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(m_owner->texts, std::vector<std::string>{""});
}

TEST_F(DialogGoboTest, DoubleClickTakesTheTopLeftCellOfTheSelection) {
    Open("std_circle");
    CRect rect;
    // Column 1, row 1, two cells wide. The top left cell is 1 * 3 + 1 = 4, the fifth gobo, "star".
    rect.Init(1, 1, 2, 1);
    m_dialog->GetGoboGrid()->SetSelectionRect(rect);
    EXPECT_EQ(m_dialog->Get(), "STD_STAR");
    // The cell passed in is 0, 0, which would be "circle". The choice has to come from the
    // selection instead.
    CDialogGobo::WrapperDblClick(m_dialog, m_dialog->GetGoboGrid(), 0, 0);
    EXPECT_EQ(m_dialog->Get(), "STD_STAR");
    Pump();
    ASSERT_EQ(m_owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(m_owner->texts, std::vector<std::string>{"STD_STAR"});

    // Past the last gobo: nothing chosen, still Ok.
    Open("std_circle");
    // Cell 2 * 3 + 0 = 6 lies in the empty last row, as the six gobos fill cells 0 to 5.
    rect.Init(0, 2, 1, 1);
    m_dialog->GetGoboGrid()->SetSelectionRect(rect);
    EXPECT_EQ(m_dialog->GetGobo(), nullptr);
    CDialogGobo::WrapperDblClick(m_dialog, m_dialog->GetGoboGrid(), 2, 1);
    Pump();
    // The results were not cleared after the first half of this test, so the second closing is
    // entry 1.
    ASSERT_EQ(m_owner->results.size(), 2u);
    EXPECT_EQ(m_owner->results[1], mrOk);
    EXPECT_EQ(m_owner->texts[1], "");
}

// Set's own framing of the gobo is no choice; a cell the operator picks is.
TEST_F(DialogGoboTest, OnlyAChoiceInTheGridMarksTheDialogEdited) {
    Open("std_circle");
    EXPECT_FALSE(m_dialog->GetEdited());
    ClickLibrary(1);
    EXPECT_FALSE(m_dialog->GetEdited());
    CRect rect;
    rect.Init(1, 0, 1, 1);
    m_dialog->GetGoboGrid()->SetSelectionRect(rect);
    EXPECT_TRUE(m_dialog->GetEdited());
    // Set also takes the edited mark back, which lets the next line show that a double click sets
    // it on its own.
    m_dialog->Set("std_gate");
    EXPECT_FALSE(m_dialog->GetEdited());
    CDialogGobo::WrapperDblClick(m_dialog, m_dialog->GetGoboGrid(), 0, 0);
    EXPECT_TRUE(m_dialog->GetEdited());
}

TEST_F(DialogGoboTest, EscapeGivesCancelAndReturnOkOnRelease) {
    Open("std_star");
    Key(CDialog::c_key_escape);
    ASSERT_EQ(m_owner->results, std::vector<TModalResult>{mrCancel});
    // Cancel does not empty the choice: the text is still there, so an opener has to look at the
    // result before using it.
    EXPECT_EQ(m_owner->texts, std::vector<std::string>{"STD_STAR"});
    // Key expects no stored results while a key is held, so the first closing has to be removed
    // here.
    m_owner->results.clear();
    Open("std_star");
    Key(CDialog::c_key_return);
    ASSERT_EQ(m_owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_FALSE(KeyDown('x'));
}

} // namespace dialog_gobo_test
