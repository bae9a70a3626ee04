/*
 * Drives the file dialog in its several modes against a folder of test files. A test opens a
 * dialog in the shared owner, steers it with row clicks, buttons or keys, and then checks the
 * modal result, the chosen path and what the list shows. The dialog asks a browser behind the
 * proxy for its entries, and the answers arrive only when the queues are settled, so a check made
 * straight after a click sees the state before the answer. Closing takes two steps: the modal
 * result is set at once, while the owner drops the popup and records the close on the next Frame.
 */
#include "FileDialogTestSupport.h"

#include "base/StdRegex.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "gui/toolkit/dialogs/DialogNotification.h"

#include <algorithm>

namespace dialog_file_test {

namespace fs = std::filesystem;

// One cell as the list asks for it.
struct SDialogFileCell {
    std::string text;
    CColour8 colour;
    bool highlighted = false;
};

// Row numbers depend on what the folder holds, so the tests look rows up by name after the listing
// has arrived. Once a closed file dialog has gone through Frame, the tests read the outcome from
// the owner and leave the old pointer alone.
class DialogFileTest : public CFileDialogTest {
public:
    // A dialog of the mode in the owner, browsing the test folder.
    CDialogFile* Open(const std::string& mode, const fs::path& select = {}) {
        auto* dialog = new CDialogFile(m_owner, m_proxy.get(), mode);
        // Without a file to select, a name that is not in the folder is given: the folder is still
        // browsed, but no row is picked by this call.
        dialog->Set(select.empty() ? m_folder / "none" : select);
        m_owner->AddPopup(dialog, false);
        Settle();
        return dialog;
    }
    static SDialogFileCell Cell(const CDialogFile& dialog, unsigned column, int row) {
        SDialogFileCell cell;
        // The odd colour is a marker: if OnGetCell leaves the cell alone, it comes back unchanged
        // and a test can tell.
        cell.colour = CColour8(1, 2, 3, 4);
        dialog.OnGetCell(column, static_cast<unsigned>(row), cell.text, cell.colour, cell.highlighted);
        return cell;
    }
    static void Click(CAreaButtonSoft* button) {
        button->ClickDown();
        button->ClickUp();
    }
    // Clicks a row as the list does, then lets the browser answer.
    void ClickRow(CDialogFile& dialog, const std::string& name) {
        // A name that is not listed gives a negative row, which the cast to unsigned would turn
        // into a huge one. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_GE(Row(name), 0) << name;
        dialog.OnCellClick(static_cast<unsigned>(Row(name)));
        Settle();
    }
    void DoubleClickRow(CDialogFile& dialog, const std::string& name) {
        ASSERT_GE(Row(name), 0) << name;
        dialog.OnCellDblClick(static_cast<unsigned>(Row(name)));
        Settle();
    }
};

// --- listing ---

TEST_F(DialogFileTest, ListsFoldersFirstThenFilesByNameWhateverTheCase) {
    // In plain byte order the capital B (66) comes before the small a (97), so this pair shows
    // that case is ignored: alpha.txt must precede Beta.txt. Both are written before the dialog
    // opens and reads the folder.
    Write(m_folder / "Beta.txt", "b");
    Write(m_folder / "alpha.txt", "a");
    CDialogFile* dialog = Open("Open");
    EXPECT_EQ(Names(), (std::vector<std::string>{"..", "sub", "alpha.txt", "Beta.txt", "foreign.xml", "kb.bin",
                                                 "mb.bin", "pic.png", "ro.xml", "show.xml"}));
    // The parent entry, one folder and eight files make ten rows, and each entry behind them is
    // observed.
    EXPECT_EQ(dialog->GetList()->GetRows(), 10u);
    EXPECT_EQ(dialog->GetView().GetObservedCount(), 10u);
    std::string caption;
    dialog->OnGetCaption(0, caption);
    EXPECT_EQ(fs::path(caption), m_folder);
    const std::vector<std::string> others = {"DATE", "TIME", "SIZE"};
    for (unsigned column = 1; column <= 3; ++column) {
        dialog->OnGetCaption(column, caption);
        EXPECT_EQ(caption, others[column - 1]);
    }
    EXPECT_EQ(dialog->GetList()->GetCaption(0), m_folder.string());
}

TEST_F(DialogFileTest, CellsShowNamesMarksDatesTimesAndSizes) {
    CDialogFile* dialog = Open("Open");
    struct SCase {
        std::string name;
        std::string first;
        std::string size;
        // The parent entry has no date of its own to show.
        bool dated;
    };
    const std::vector<SCase> cases = {
        {"show.xml", "   show.xml", "57", true}, {"ro.xml", "   ro.xml [read only]", "75", true},
        {"sub", "< sub >", "<DIR>", true},       {"..", "< .. >", "<DIR>", false},
        {"kb.bin", "   kb.bin", "1kB", true},    {"mb.bin", "   mb.bin", "2MB", true},
    };
    // File times differ from run to run, so only the shape is checked. regex_match needs the whole
    // text to fit: "14:05" passes, "14:05:30" does not.
    const std::regex date("[0-9]{4}-[0-9]{2}-[0-9]{2}");
    const std::regex time("[0-9]{2}:[0-9]{2}");
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = Row(c.name);
        ASSERT_GE(row, 0);
        EXPECT_EQ(Cell(*dialog, 0, row).text, c.first);
        if (c.name != "show.xml" && c.name != "ro.xml") {
            EXPECT_EQ(Cell(*dialog, 3, row).text, c.size);
        }
        if (!c.dated) {
            EXPECT_EQ(Cell(*dialog, 1, row).text, "");
            EXPECT_EQ(Cell(*dialog, 2, row).text, "");
            continue;
        }
        EXPECT_TRUE(std::regex_match(Cell(*dialog, 1, row).text, date)) << Cell(*dialog, 1, row).text;
        EXPECT_TRUE(std::regex_match(Cell(*dialog, 2, row).text, time)) << Cell(*dialog, 2, row).text;
    }
    // A row beyond the entries leaves the cell as the list gave it.
    const SDialogFileCell beyond = Cell(*dialog, 0, 500);
    EXPECT_EQ(beyond.text, "");
    EXPECT_EQ(beyond.colour, CColour8(1, 2, 3, 4));
}

// Which rows are dimmed depends on the mode; a selected row is written in the
// brush colour.
TEST_F(DialogFileTest, NonShowsAreDimmedOnlyWhereTheyCannotBeChosen) {
    struct SCase {
        std::string mode;
        bool dimmed;
    };
    // The last mode is no known one and is expected to dim like "Open". Only the two modes that
    // accept any file leave the other files undimmed.
    for (const SCase& c : {SCase{"Open", true}, SCase{"Select File", false}, SCase{"Save as", true},
                           SCase{"Select Program", false}, SCase{"anything", true}}) {
        SCOPED_TRACE(c.mode);
        // The browser keeps its selection from one dialog to the next: a
        // folder is selected here, so that no file row is.
        CDialogFile* dialog = Open(c.mode, m_folder / "sub");
        const CColour8 pen = dialog->GetColourPen();
        const CColour8 dim = pen.Dim(0.5f);
        // None of these three is a show: one is XML of another kind, the others are no XML at all.
        // The next loop holds the rows that keep the full pen colour in each mode, the parent
        // entry among them.
        for (const std::string name : {"foreign.xml", "pic.png", "kb.bin"}) {
            EXPECT_EQ(Cell(*dialog, 0, Row(name)).colour, c.dimmed ? dim : pen) << name;
        }
        for (const std::string name : {"show.xml", "ro.xml", ".."}) {
            EXPECT_EQ(Cell(*dialog, 0, Row(name)).colour, pen) << name;
        }
        ClickRow(*dialog, "pic.png");
        // The cell is read again after the click, since colour and highlight are worked out at
        // each request. The selection colour wins over dimming, so the expected value is the same
        // in each mode.
        const SDialogFileCell selected = Cell(*dialog, 0, Row("pic.png"));
        EXPECT_EQ(selected.colour, CColour8(48, 48, 48, 255));
        EXPECT_TRUE(selected.highlighted);
        // The focused name field keeps its empty text in "Save as".
        EXPECT_EQ(dialog->GetConfirmButton()->GetEnabled(), !c.dimmed);
        // Each pass closes its dialog and lets a frame remove it, so that the next mode starts
        // with an owner that has no popup.
        Press(*m_owner, CDialog::c_key_escape);
        EXPECT_EQ(dialog->GetModalResult(), mrCancel);
        Frame();
    }
}

TEST_F(DialogFileTest, SelectFileChoosesAPicture) {
    CDialogFile* dialog = Open("Select File");
    EXPECT_FALSE(dialog->GetConfirmButton()->GetEnabled());
    ClickRow(*dialog, "pic.png");
    EXPECT_TRUE(dialog->GetConfirmButton()->GetEnabled());
    EXPECT_EQ(dialog->Get(), m_folder / "pic.png");
    Press(*m_owner, CDialog::c_key_return);
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    Frame();
    // The owner notes a close only when the frame runs, and exactly one entry shows that the
    // dialog was not closed twice.
    ASSERT_EQ(m_owner->closes.size(), 1u);
    EXPECT_EQ(m_owner->closes[0].second, mrOk);
}

// The list's own pointer handling reaches the browser: a press selects, a
// double press on a show closes once the answer comes.
TEST_F(DialogFileTest, ThePointerOnTheListSteersTheBrowser) {
    CDialogFile* dialog = Open("Open");
    CAreaGrid* list = dialog->GetList();
    // Aims at the middle of a row, below the caption and the frame gutter. With rows 20 pixels
    // high, row 3 lies 3 * 20 + 10 = 70 pixels below the top of row 0. This holds only while the
    // list is not scrolled.
    const auto rowPoint = [list](int row) {
        return CPoint(60, static_cast<int>(list->GetCaptionHeight()) + CAreaGrid::c_frame_gutter +
                              row * list->GetRowHeight() + list->GetRowHeight() / 2);
    };
    // A row below the visible part could not be hit at the computed point, so this must hold
    // before the pointer is used.
    ASSERT_LT(Row("foreign.xml"), static_cast<int>(list->GetVisibleRows()));
    // The flag is passed by reference and may come back set, so it is cleared before each pointer
    // call.
    bool handled = false;
    list->OnMouseDown(rowPoint(Row("foreign.xml")), mbLeft, handled);
    handled = false;
    list->OnMouseUp(rowPoint(Row("foreign.xml")), handled);
    Settle();
    EXPECT_EQ(Browser()->GetSelected(), Row("foreign.xml"));
    handled = false;
    // This double press lands on a folder: the browser moves into it and the dialog stays open.
    // The row is computed before Settle, while the old listing still stands.
    list->OnMouseDblClick(rowPoint(Row("sub")), mbLeft, handled);
    Settle();
    EXPECT_EQ(fs::path(Browser()->GetPath()), m_folder / "sub");
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
}

// --- "Open" ---

TEST_F(DialogFileTest, OpenRefusesAForeignXmlFile) {
    CDialogFile* dialog = Open("Open");
    ClickRow(*dialog, "foreign.xml");
    EXPECT_FALSE(dialog->GetConfirmButton()->GetEnabled());
    // Return obeys the same rule as the confirm button: with the button disabled, the dialog stays
    // open. The read-only show further down proves that the key does work once the selection can
    // be opened.
    Press(*m_owner, CDialog::c_key_return);
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    ClickRow(*dialog, "ro.xml");
    EXPECT_TRUE(dialog->GetConfirmButton()->GetEnabled());
    Press(*m_owner, CDialog::c_key_return);
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    EXPECT_EQ(dialog->Get(), m_folder / "ro.xml");
}

TEST_F(DialogFileTest, ADoubleClickOnAShowClosesOnceTheBrowserAnswers) {
    CDialogFile* dialog = Open("Open");
    // The handler is called directly because DoubleClickRow settles the queues, and the armed
    // state between click and answer would then be gone.
    dialog->OnCellDblClick(static_cast<unsigned>(Row("show.xml")));
    // The answer has not come yet: nothing waits for the engine.
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    EXPECT_TRUE(dialog->GetCloseArmed());
    Settle();
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    EXPECT_EQ(dialog->Get(), m_folder / "show.xml");
}

TEST_F(DialogFileTest, ADoubleClickOnASelectedShowClosesAtOnce) {
    // The name is matched without regard to case, so SHOW.XML selects show.xml. As that row is
    // already selected when the double click comes, there is no answer to wait for and the dialog
    // closes without another Settle.
    CDialogFile* dialog = Open("Open", m_folder / "SHOW.XML");
    EXPECT_EQ(Browser()->GetSelected(), Row("show.xml"));
    dialog->OnCellDblClick(static_cast<unsigned>(Row("show.xml")));
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
}

TEST_F(DialogFileTest, ADoubleClickOnTheParentEntersItAndArmsNothing) {
    CDialogFile* dialog = Open("Open");
    DoubleClickRow(*dialog, "..");
    // Both paths are normalised so that only the folder counts and not its spelling: "a/./b"
    // equals "a/b".
    EXPECT_EQ(fs::path(Browser()->GetPath()).lexically_normal(), m_home.lexically_normal());
    EXPECT_FALSE(dialog->GetCloseArmed());
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    EXPECT_GE(Row("files"), 0);
    DoubleClickRow(*dialog, "files");
    EXPECT_EQ(fs::path(Browser()->GetPath()).lexically_normal(), m_folder.lexically_normal());
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
}

// Whether selected first or not, a foreign file's double click closes
// nothing, and neither does any later click.
TEST_F(DialogFileTest, ADoubleClickOnAForeignFileNeverCloses) {
    // The two passes take different ways: without a first click the selection changes through the
    // double click itself, with one the row is already selected when it comes.
    for (const bool selectedFirst : {false, true}) {
        SCOPED_TRACE(selectedFirst);
        CDialogFile* dialog = Open("Open");
        if (selectedFirst) {
            ClickRow(*dialog, "foreign.xml");
        }
        DoubleClickRow(*dialog, "foreign.xml");
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
        EXPECT_FALSE(dialog->GetConfirmButton()->GetEnabled());
        // If the refused double click had left the close armed, selecting a real show would now
        // trigger it.
        ClickRow(*dialog, "show.xml");
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
        EXPECT_FALSE(dialog->GetCloseArmed());
        Press(*m_owner, CDialog::c_key_escape);
        Frame();
    }
}

// --- "Save as" ---

TEST_F(DialogFileTest, SaveAsFocusesTheNameField) {
    CDialogFile* dialog = Open("Save as");
    ASSERT_NE(dialog->GetNameField(), nullptr);
    EXPECT_TRUE(dialog->GetNameField()->HasFocus());
    EXPECT_EQ(dialog->GetNameField()->GetLabel(), "Selected file");
    EXPECT_FALSE(dialog->GetConfirmButton()->GetEnabled());
    // A click copies a file's name, shows or not, but not a folder's.
    ClickRow(*dialog, "sub");
    EXPECT_EQ(dialog->GetNameField()->GetText(), "");
    // A focused field keeps its own text when a row is clicked, so the focus has to go before the
    // file's name can be copied into it.
    dialog->GetNameField()->ReleaseFocus();
    ClickRow(*dialog, "pic.png");
    EXPECT_EQ(dialog->GetNameField()->GetText(), "pic.png");
    EXPECT_TRUE(dialog->GetConfirmButton()->GetEnabled());
}

// Keys come through the root, which hands them to the focused name field
// first: the first Return there saves, or asks before it overwrites.
TEST_F(DialogFileTest, TheFirstReturnInTheNameFieldSaves) {
    CDialogFile* dialog = Open("Save as");
    ASSERT_TRUE(dialog->GetNameField()->HasFocus());
    // The letters go in at the root and not at the field, which also proves that the root passes
    // text to the focused area.
    for (const char* letter : {"n", "e", "w"}) {
        bool handled = false;
        m_root->TextInput(letter, handled);
    }
    EXPECT_EQ(dialog->GetNameField()->GetText(), "new");
    Press(*m_root, CDialog::c_key_return);
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    EXPECT_EQ(dialog->Get(), m_folder / "new.xml");
    Frame();

    // Here nothing is typed. The empty field falls back to the selected show, which exists, so the
    // same key asks instead of saving.
    dialog = Open("Save as", m_folder / "show.xml");
    ASSERT_TRUE(dialog->GetNameField()->HasFocus());
    ASSERT_TRUE(dialog->GetConfirmButton()->GetEnabled());
    Press(*m_root, CDialog::c_key_return);
    EXPECT_NE(dialog->GetOverwriteQuestion(), nullptr);
}

// The extension is added unless the name already ends in it, in any case, with something before
// the dot. So "a.Xml" stays, "xml" becomes "xml.xml", and ".xml" becomes ".xml.xml" because a
// leading dot starts a name, not an extension. Another extension is kept and added to: "a.txt"
// becomes "a.txt.xml".
TEST_F(DialogFileTest, TheExtensionRule) {
    struct SCase {
        std::string typed;
        std::string saved;
    };
    const std::vector<SCase> cases = {
        {"new", "new.xml"},     {"NEW.XML", "NEW.XML"},         {"a.b.xml", "a.b.xml"},
        {"xml", "xml.xml"},     {".xml", ".xml.xml"},           {"a.Xml", "a.Xml"},
        {"a.txt", "a.txt.xml"}, {"my show ü", "my show ü.xml"}, {"q\"b\\c", "q\"b\\c.xml"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CDialogFile::WithExtension(c.typed, "xml"), c.saved) << c.typed;
    }
    // The same table again through the whole dialog. The names must not exist in the folder, or
    // the overwrite question would come up and the result would not be mrOk.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        CDialogFile* dialog = Open("Save as");
        dialog->GetNameField()->SetValue(c.typed, false);
        // With no name and nothing selected the confirm button is disabled, so the controls are
        // brought up to date with the new text before the click.
        dialog->UpdateControls();
        Click(dialog->GetConfirmButton());
        EXPECT_EQ(dialog->GetNameField()->GetText(), c.saved);
        EXPECT_EQ(dialog->Get(), m_folder / c.saved);
        EXPECT_EQ(dialog->GetModalResult(), mrOk);
        Frame();
    }
}

TEST_F(DialogFileTest, AnExistingNameAsksFirst) {
    // The typed name lacks the extension while the file on disk has it, so the question comes up
    // only if the extension is added before the dialog looks for the file.
    Write(m_folder / "q\"b\\c.xml", "x");
    CDialogFile* dialog = Open("Save as");
    dialog->GetNameField()->SetValue("q\"b\\c", false);
    dialog->UpdateControls();
    Press(*m_owner, CDialog::c_key_return);
    CDialogNotification* question = dialog->GetOverwriteQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(dialog->GetPopup(), question);
    EXPECT_EQ(question->GetCaptionBar()->GetLabel(), "OVERWRITE?");
    // Quotes and backslashes in the name are escaped in the message: q"b\c.xml is shown as
    // q\"b\\c.xml.
    EXPECT_EQ(question->GetFirstLine()->GetLabel(), "The file \"q\\\"b\\\\c.xml\" already exists.");
    EXPECT_EQ(question->GetSecondLine()->GetLabel(), "Do you want to overwrite the existing file?");
    EXPECT_EQ(question->GetColourPen(), CColour8(255, 255, 0, 255));
    EXPECT_TRUE(question->GetCancelButton()->GetVisible());
    // Keys reach the question, not the file dialog.
    Press(*m_owner, CDialog::c_key_escape);
    EXPECT_EQ(question->GetModalResult(), mrCancel);
    Frame();
    EXPECT_EQ(dialog->GetOverwriteQuestion(), nullptr);
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    EXPECT_EQ(dialog->GetNameField()->GetText(), "q\"b\\c.xml");

    // The second try starts from the completed name that the cancelled question left in the field.
    // It ends in .xml already, so it stays as it is and the same file is asked about.
    Click(dialog->GetConfirmButton());
    ASSERT_NE(dialog->GetOverwriteQuestion(), nullptr);
    Click(dialog->GetOverwriteQuestion()->GetOkButton());
    // One frame closes the question, and the file dialog after it.
    Frame();
    ASSERT_EQ(m_owner->closes.size(), 1u);
    EXPECT_EQ(m_owner->closes[0].second, mrOk);
}

TEST_F(DialogFileTest, AnEmptyNameTakesTheSelectedShow) {
    CDialogFile* dialog = Open("Save as", m_folder / "show.xml");
    // The selected name is not copied into the focused field. Get falls back to the browser's
    // selection instead, which is why the button is enabled although the field is empty.
    EXPECT_EQ(dialog->GetNameField()->GetText(), "");
    EXPECT_TRUE(dialog->GetConfirmButton()->GetEnabled());
    EXPECT_EQ(dialog->Get(), m_folder / "show.xml");
    EXPECT_TRUE(dialog->AlreadyExists());
    Click(dialog->GetConfirmButton());
    ASSERT_NE(dialog->GetOverwriteQuestion(), nullptr);
    EXPECT_EQ(dialog->GetOverwriteQuestion()->GetFirstLine()->GetLabel(), "The file \"show.xml\" already exists.");
}

TEST_F(DialogFileTest, AnAbsoluteNameReplacesTheFolder) {
    CDialogFile* dialog = Open("Save as");
    const fs::path elsewhere = m_home / "elsewhere" / "x.xml";
    dialog->GetNameField()->SetValue(elsewhere.string(), false);
    // Joining paths with an absolute right-hand side drops the left one, while a relative name
    // lands in the browsed folder. Get reads the field at each call, so no update of the controls
    // is needed in between.
    EXPECT_EQ(dialog->Get(), elsewhere);
    dialog->GetNameField()->SetValue("inner.xml", false);
    EXPECT_EQ(dialog->Get(), m_folder / "inner.xml");
}

TEST_F(DialogFileTest, ADoubleClickedShowInSaveAsAsksBeforeItCloses) {
    CDialogFile* dialog = Open("Save as");
    DoubleClickRow(*dialog, "show.xml");
    ASSERT_NE(dialog->GetOverwriteQuestion(), nullptr);
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
}

// --- "Import" ---

TEST_F(DialogFileTest, ImportFilterBoxesFollowTheLetters) {
    CDialogFile* dialog = Open("Import");
    // Nine letters switch on eight boxes: the b belongs to none of them and must survive each
    // change to the filter.
    dialog->SetImportFilter("ufcamplbg");
    EXPECT_TRUE(dialog->GetImportMode());
    EXPECT_EQ(dialog->GetWidth(), 1000u);
    ASSERT_NE(dialog->GetFilterLabel(), nullptr);
    EXPECT_EQ(dialog->GetFilterLabel()->GetLabel(), CApp::Translate("Filter", true));
    // The order is that of the box indexes used below: 2 is Groups, 6 is Cues.
    const std::vector<std::string> labels = {"Universes", "Fixtures", "Groups", "Matrix",
                                             "Patterns",  "Palettes", "Cues",   "Actions"};
    for (unsigned i = 0; i < CDialogFile::c_filter_boxes; ++i) {
        ASSERT_NE(dialog->GetFilterBox(i), nullptr);
        EXPECT_EQ(dialog->GetFilterBox(i)->GetLabel(), labels[i]);
        EXPECT_TRUE(dialog->GetFilterBox(i)->GetOn()) << labels[i];
    }
    CAreaCheckbox* cues = dialog->GetFilterBox(6);
    // Switching a box off takes its letter out where it stands, and switching it on again appends
    // it at the end: "ufcamplbg" becomes "ufamplbg", then "ufamplbgc". Code that reads the filter
    // must not count on a fixed order.
    cues->ClickDown();
    cues->ClickUp();
    EXPECT_FALSE(cues->GetOn());
    EXPECT_EQ(dialog->GetImportFilter(), "ufamplbg");
    cues->ClickDown();
    cues->ClickUp();
    EXPECT_EQ(dialog->GetImportFilter(), "ufamplbgc");
    CAreaCheckbox* groups = dialog->GetFilterBox(2);
    // The box switches on the press, so the filter has changed before any release: the g goes and
    // "ufamplbc" remains.
    groups->ClickDown();
    EXPECT_EQ(dialog->GetImportFilter(), "ufamplbc");

    // A partial filter shows only its boxes on; the b stays untouched.
    CDialogFile* other = Open("Import");
    other->SetImportFilter("bc");
    for (unsigned i = 0; i < CDialogFile::c_filter_boxes; ++i) {
        EXPECT_EQ(other->GetFilterBox(i)->GetOn(), i == 6) << labels[i];
    }
    other->GetFilterBox(6)->ClickDown();
    EXPECT_EQ(other->GetImportFilter(), "b");
}

// --- layout ---

TEST_F(DialogFileTest, LayoutOfTheModes) {
    CDialogFile* open = Open("Open");
    EXPECT_EQ(open->GetWidth(), 900u);
    EXPECT_EQ(open->GetHeight(), 300u);
    EXPECT_EQ(open->GetColourBrush(), CColour8(48, 48, 48, 255));
    EXPECT_EQ(open->GetCaptionBar()->GetLabel(), CApp::Translate("Open", true));
    EXPECT_EQ(open->GetConfirmButton()->GetLabel(), "Open");
    EXPECT_EQ(open->GetCaptionBar()->GetHeight(), 300u);
    // The button column is 100 wide with a margin of 4 on its right: 796 + 100 + 4 = 900. The same
    // margin at the bottom gives 300 - 4 = 296.
    const int column = 900 - 104;
    for (CAreaButtonSoft* button : {open->GetFolderButton(), open->GetConfirmButton(), open->GetCancelButton()}) {
        EXPECT_EQ(button->GetLeft(), column);
        EXPECT_EQ(button->GetWidth(), 100u);
    }
    EXPECT_EQ(open->GetFolderButton()->GetTop(), 4);
    EXPECT_EQ(open->GetCancelButton()->GetBottom(), 296);
    // The folder button sits at the top and the other two are stacked at the bottom, so the first
    // gap is wider than 4 and the second exactly 4.
    EXPECT_LT(open->GetFolderButton()->GetBottom() + 4, open->GetConfirmButton()->GetTop());
    EXPECT_EQ(open->GetConfirmButton()->GetBottom() + 4, open->GetCancelButton()->GetTop());
    CAreaGrid* list = open->GetList();
    EXPECT_EQ(list->GetLeft(),
              open->GetCaptionBar()->GetLeft() + static_cast<int>(open->GetCaptionBar()->GetWidth()) + 4);
    EXPECT_EQ(list->GetTop(), 4);
    EXPECT_EQ(list->GetLeft() + static_cast<int>(list->GetWidth()) + 4, column);
    EXPECT_EQ(list->GetBottom(), 296);
    EXPECT_EQ(list->GetColumns(), 4u);
    EXPECT_FALSE(list->GetAutoWidth());
    EXPECT_EQ(list->GetCustomWidth(1), 100u);
    EXPECT_EQ(list->GetCustomWidth(2), 80u);
    EXPECT_EQ(list->GetCustomWidth(3), 80u);
    // The fixed columns take 100 + 80 + 80 = 260. The name column gets what is left beside the
    // scrollbar, so the four columns and the bar fill the list exactly.
    EXPECT_EQ(list->GetCustomWidth(0) + 260 + list->GetScrollbarWidth(), list->GetWidth());
    Press(*m_owner, CDialog::c_key_escape);
    Frame();

    CDialogFile* save = Open("Save as");
    CAreaEditField* name = save->GetNameField();
    EXPECT_EQ(name->GetLeft(), save->GetList()->GetLeft());
    EXPECT_EQ(name->GetWidth(), save->GetList()->GetWidth());
    EXPECT_EQ(name->GetBottom(), 296);
    // The name field takes the bottom edge that the list has in "Open", and the list ends 4 above
    // it.
    EXPECT_EQ(save->GetList()->GetBottom() + 4, name->GetTop());
    Press(*m_owner, CDialog::c_key_escape);
    Frame();

    CDialogFile* import = Open("Import");
    import->SetImportFilter("ufcamplbg");
    // "Import" is 1000 wide, but its buttons do not sit at the right edge: they end at 800, and
    // the filter column runs from 805 to 1000.
    EXPECT_EQ(import->GetConfirmButton()->GetLeft(), 700);
    EXPECT_EQ(import->GetList()->GetLeft() + static_cast<int>(import->GetList()->GetWidth()) + 4, 700);
    EXPECT_EQ(import->GetFilterLabel()->GetLeft(), 805);
    EXPECT_EQ(import->GetFilterLabel()->GetTop(), 4);
    EXPECT_EQ(import->GetFilterBox(7)->GetLeft(), 805);
    EXPECT_EQ(import->GetFilterBox(7)->GetLeft() + static_cast<int>(import->GetFilterBox(7)->GetWidth()), 1000);
    EXPECT_EQ(import->GetFilterBox(7)->GetBottom(), 296);
}

// --- keys and buttons ---

TEST_F(DialogFileTest, EscapeCancelsAndTheFolderButtonStaysOpen) {
    for (const std::string mode : {"Open", "Save as", "Import", "Select File", "Select Program"}) {
        SCOPED_TRACE(mode);
        CDialogFile* dialog = Open(mode, m_folder / "show.xml");
        EXPECT_EQ(dialog->GetFolderButton()->GetIcon().GetWidth(), 32);
        // Calls recorded so far are dropped, so the comparison below sees only what this click
        // caused.
        m_platform->calls.clear();
        Click(dialog->GetFolderButton());
        EXPECT_EQ(m_platform->calls, std::vector<std::string>{"OpenFolder "});
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
        Press(*m_owner, CDialog::c_key_escape);
        EXPECT_EQ(dialog->GetModalResult(), mrCancel);
        Frame();
        EXPECT_EQ(m_owner->GetPopup(), nullptr);
    }
}

// --- bad input ---

TEST_F(DialogFileTest, AMissingFolderLeavesTheBrowserWhereItWas) {
    CDialogFile* dialog = Open("Open");
    // Folder and name are handled apart: the missing folder is refused, yet the name is still
    // looked up, without regard to case, where the browser stands.
    dialog->Set(m_home / "missing" / "SHOW.xml");
    Settle();
    EXPECT_EQ(fs::path(Browser()->GetPath()), m_folder);
    // The same name in the current folder is selected.
    EXPECT_EQ(Browser()->GetSelected(), Row("show.xml"));
    EXPECT_TRUE(dialog->GetConfirmButton()->GetEnabled());
}

TEST_F(DialogFileTest, EmptyAndBrokenXmlFilesAreNotShows) {
    Write(m_folder / "empty.xml", "");
    Write(m_folder / "broken.xml", "<show application=\"LantaraPro\"");
    // This one is well-formed XML but has no application attribute, so parsing without error is
    // not enough to count as a show.
    Write(m_folder / "nameless.xml", "<show/>");
    CDialogFile* dialog = Open("Open");
    for (const std::string name : {"empty.xml", "broken.xml", "nameless.xml"}) {
        EXPECT_EQ(Cell(*dialog, 0, Row(name)).colour, dialog->GetColourPen().Dim(0.5f)) << name;
        ClickRow(*dialog, name);
        EXPECT_FALSE(dialog->GetConfirmButton()->GetEnabled()) << name;
    }
}

// Names that are no valid UTF-8, long ones, blanks and multi-byte letters
// are listed and painted fitted.
TEST_F(DialogFileTest, AwkwardNamesArePaintedWithoutHarm) {
    // The bytes ff and fe cannot occur in UTF-8, so the name must pass through the list as raw
    // bytes.
    const std::string invalid = std::string("bad\xff\xfe") + ".xml";
    // 251 letters and the 4 of ".xml" make 255 bytes, the usual longest file name on Linux file
    // systems.
    const std::string longest = std::string(251, 'n') + ".xml";
    Write(m_folder / invalid, "x");
    Write(m_folder / longest, "x");
    Write(m_folder / "blank name ü.xml", "x");
    CDialogFile* dialog = Open("Select File");
    for (const std::string& name : {invalid, longest, std::string("blank name ü.xml")}) {
        ASSERT_GE(Row(name), 0) << name;
        EXPECT_EQ(Cell(*dialog, 0, Row(name)).text, "   " + name);
    }
    ClickRow(*dialog, longest);
    EXPECT_EQ(dialog->Get(), m_folder / longest);
    const COrvelImage image = Paint(*dialog);
    EXPECT_EQ(image.GetWidth(), 900);
    // The list is painted once more by itself, on an image of its own size. No pixel is compared:
    // getting through the paint with these names is what counts.
    COrvelImage list(dialog->GetList()->GetWidth(), dialog->GetList()->GetHeight(), CColour8(0, 0, 0, 255));
    CTextureAdapter view(list);
    dialog->GetList()->OnPaint(view);
}

TEST_F(DialogFileTest, AVanishedFolderEmptiesTheList) {
    CDialogFile* dialog = Open("Open", m_folder / "show.xml");
    // Guards the test: a list that was empty from the start would pass the checks below without
    // proving anything.
    const unsigned before = Browser()->GetCount();
    ASSERT_GT(before, 0u);
    fs::remove_all(m_folder);
    dialog->GetView().Refresh();
    Settle();
    EXPECT_EQ(Browser()->GetCount(), 0u);
    EXPECT_EQ(dialog->GetList()->GetRows(), 0u);
    EXPECT_EQ(dialog->GetView().GetObservedCount(), 0u);
    EXPECT_FALSE(dialog->GetConfirmButton()->GetEnabled());
    (void)Paint(*dialog);
}

// Entries that go while observed tell 6 and are forgotten; the list never
// reads them again.
TEST_F(DialogFileTest, DeletedEntriesAreForgotten) {
    for (int i = 0; i < 20; ++i) {
        Write(m_folder / ("z" + std::to_string(100 + i) + ".xml"), "x");
    }
    CDialogFile* dialog = Open("Open");
    EXPECT_EQ(dialog->GetView().GetObservedCount(), Browser()->GetCount());
    for (int i = 0; i < 20; ++i) {
        fs::remove(m_folder / ("z" + std::to_string(100 + i) + ".xml"));
    }
    dialog->GetView().Refresh();
    Settle();
    // The ten entries of the first listing test less its two extra files leave eight, which is the
    // folder as the fixture fills it.
    EXPECT_EQ(Browser()->GetCount(), 10u - 2u);
    EXPECT_EQ(dialog->GetView().GetObservedCount(), Browser()->GetCount());
    EXPECT_EQ(dialog->GetList()->GetRows(), Browser()->GetCount());
    (void)Paint(*dialog);
}

TEST_F(DialogFileTest, ABigFolderShows2048RowsAndObservesEveryEntry) {
    const fs::path big = m_home / "big";
    fs::create_directories(big);
    // Numbers from 10000 up have the same length, so sorting by name is also sorting by number.
    // With the parent entry the browser counts 3001.
    for (int i = 0; i < 3000; ++i) {
        Write(big / ("f" + std::to_string(10000 + i) + ".txt"), "");
    }
    CDialogFile* dialog = Open("Open", big / "f10000.txt");
    EXPECT_EQ(Browser()->GetCount(), 3001u);
    EXPECT_EQ(dialog->GetList()->GetRows(), 2048u);
    EXPECT_EQ(dialog->GetView().GetObservedCount(), 3001u);
    // 2047 is the last row the list can show. Row 0 is the parent entry, so it holds f12046.txt.
    // Painting there checks the end of the capped range.
    dialog->GetList()->Goto(2047, true);
    (void)Paint(*dialog);
}

TEST_F(DialogFileTest, TheBrowsersEndLeavesAnEmptyDialog) {
    CDialogFile* dialog = Open("Open", m_folder / "show.xml");
    // The engine lets go of the proxy before it is destroyed, so it holds no dangling pointer. The
    // dialog stays open meanwhile and must drop its browser and entries by itself.
    m_engine->SetProxy(nullptr);
    m_proxy.reset();
    EXPECT_EQ(dialog->GetView().GetBrowser(), nullptr);
    EXPECT_EQ(dialog->GetView().GetObservedCount(), 0u);
    EXPECT_EQ(dialog->GetList()->GetRows(), 0u);
    EXPECT_EQ(dialog->Get(), fs::path());
    // The root goes while there is no proxy. Only then is a new one made, so that the fixture
    // holds a proxy again when the test ends.
    m_root.reset();
    m_proxy = std::make_unique<CProxyLantara>(m_engine.get());
}

} // namespace dialog_file_test
