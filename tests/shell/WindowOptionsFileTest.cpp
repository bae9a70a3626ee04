// The file page against the real engine, its file manager and the mirrors,
// its dialogs browsing through the shell's view of the proxy.

#include "TestHostWithProxyBrowser.h"
#include "gui/screens/ScreenTestSupport.h"

#include "engine/common/Options.h"
#include "engine/core/FileManager.h"
#include "gui/screens/options/WindowOptionsFile.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/FileBrowserView.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "gui/toolkit/dialogs/DialogNotification.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/device/PrxFileManager.h"

#include <fstream>
#include <sstream>

namespace window_options_file_test {

namespace fs = std::filesystem;

class WindowOptionsFileTest : public CScreenTest {
protected:
    void SetUp() override {
        // The host is installed before the base's SetUp() and dropped after its TearDown(), so
        // whatever the base builds finds the proxy browser in place for its whole life.
        m_host = std::make_unique<CTestHostWithProxyBrowser>();
        CScreenTest::SetUp();
        // The browser offers only shows of a known program.
        m_application = CApp::i_application;
        CApp::i_application = apLantaraPro;
        // A folder of each test's own: the shows of one never list in another.
        std::string pattern = (fs::path(std::getenv("HOME")) / "shows-XXXXXX").string();
        // mkdtemp() fills in the X characters in place, so `pattern` holds the real folder name
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // The mirrors are filled before the page is built, so the page has the engine's options to
        // read from the start.
        Mirror();
        // The layout test relies on these sizes: 1024 is its right edge and 460 its height.
        m_page = Place(new CWindowOptionsFile(m_top.get(), m_root.get()), 0, 0, 1024, 460);
        // Becoming visible is what makes the page read the mirror, so it is hidden first to make
        // sure that the change happens.
        m_page->SetVisible(false);
        m_page->SetVisible(true);
        Pump();
        // Discards the commands sent while setting up, so each test counts just its own.
        Sent();
    }
    void TearDown() override {
        CApp::i_application = m_application;
        CScreenTest::TearDown();
        m_host.reset();
    }
    // Hands full reports of the options and the file manager straight to their mirrors. A test
    // that changes the engine directly calls it again to bring the GUI up to date.
    void Mirror() {
        m_root->GetOptions()->Receive(KitReport(TCmdRecepient::Options, {}, ncAll));
        m_root->GetFileManager()->Receive(KitReport(TCmdRecepient::FileManager, {}, ncAll));
        Settle();
    }
    static void Click(CAreaButtonSoft* button) {
        button->ClickDown();
        button->ClickUp();
    }
    // The commands of that kind the GUI sent since the last look.
    std::vector<SScreenSent> SentOf(std::initializer_list<TCmdCommand> commands) {
        std::vector<SScreenSent> found;
        // Sent() hands over what has gathered since its last call. Commands that do not match are
        // therefore dropped as well, and a second call does not find them. Matches keep the order
        // in which they were sent, which the import test depends on.
        for (const SScreenSent& item : Sent()) {
            for (const TCmdCommand command : commands) {
                if (item.recipient == static_cast<int>(TCmdRecepient::FileManager) &&
                    item.command == static_cast<int>(command)) {
                    found.push_back(item);
                }
            }
        }
        return found;
    }
    // Saves the show as that file through the engine and waits for it.
    void SavedAs(const fs::path& file) {
        m_engine->GetFileManager()->SaveAs(file);
        // The save must be finished before the pump, so that the new path is there to be reported
        // and the file can be listed.
        m_engine->GetFileManager()->WaitForSave();
        Pump(2);
    }
    // Clicks the dialog's row of that name, as the list does.
    void Choose(CDialogFile* dialog, const std::string& name) {
        // The list is filled from reports of the proxy, so it gets time to arrive before the rows
        // are read.
        Pump(2);
        for (unsigned row = 0; row < dialog->GetList()->GetRows(); ++row) {
            std::string text;
            CColour8 colour;
            bool highlighted = false;
            // A row matches when it ends in the name and has nothing but spaces before it. For
            // "kept.xml", a row of three spaces and the name has its first other character at 3,
            // which is 11 - 8. With "not kept.xml" after the spaces that character is still at 3,
            // but 15 - 8 is 7, so the row is passed over.
            dialog->OnGetCell(0, row, text, colour, highlighted);
            // The name stands behind the icon's room.
            if (text.size() >= name.size() && text.compare(text.size() - name.size(), name.size(), name) == 0 &&
                text.find_first_not_of(' ') == text.size() - name.size()) {
                dialog->OnCellClick(row);
                Pump(2);
                return;
            }
        }
        // Reached when no row matched. The rows are read again so that the failure shows what the
        // list did hold. ADD_FAILURE() does not end the test; the caller goes on with nothing
        // clicked.
        std::string rows;
        for (unsigned row = 0; row < dialog->GetList()->GetRows(); ++row) {
            std::string text;
            CColour8 colour;
            bool highlighted = false;
            dialog->OnGetCell(0, row, text, colour, highlighted);
            rows += text + "|";
        }
        ADD_FAILURE() << "no row " << name << " in " << rows << " path " << dialog->GetView().GetPath();
    }
    // Read in binary, so the comparison sees the exact bytes. A file that cannot be opened gives
    // an empty string.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_folder;
    CWindowOptionsFile* m_page = nullptr;
    TApplication m_application = apUnknown;
    std::unique_ptr<CTestHostWithProxyBrowser> m_host;
};

TEST_F(WindowOptionsFileTest, LabelsFieldAndLayout) {
    EXPECT_EQ(m_page->GetCaptionBar()->GetLabel(), "FILE MENU");
    EXPECT_EQ(m_page->GetNewButton()->GetLabel(), "New");
    EXPECT_EQ(m_page->GetOpenButton()->GetLabel(), "Open");
    EXPECT_EQ(m_page->GetImportButton()->GetLabel(), "Import");
    EXPECT_EQ(m_page->GetSaveAsButton()->GetLabel(), "Save as");
    EXPECT_EQ(m_page->GetField()->GetLabel(), "Current filename");
    // The show the engine started on.
    EXPECT_EQ(m_page->GetField()->GetText(), m_engine->GetOptions()->GetLastSaved().string());
    EXPECT_EQ(m_page->GetCaptionBar()->GetHeight(), 460u);
    // Six rows of (460 - 5 * 4) / 6 in a column 100 wide at the right edge.
    const CAreaButtonSoft* column[] = {m_page->GetNewButton(), m_page->GetOpenButton(), m_page->GetImportButton(),
                                       m_page->GetSaveAsButton()};
    int top = column[0]->GetTop();
    // The column fills the lower four of the six rows. With rows of 73 the first button stands at
    // 2 * (73 + 4) = 154, and the others follow at 231, 308 and 385.
    EXPECT_GT(top, 2 * 70);
    for (const CAreaButtonSoft* button : column) {
        EXPECT_EQ(button->GetLeft(), 1024 - 100);
        EXPECT_EQ(button->GetWidth(), 100u);
        EXPECT_EQ(button->GetTop(), top);
        // The next top comes from the button's actual height, so the check demands gaps of 4
        // without fixing how the height is rounded.
        top += static_cast<int>(button->GetHeight()) + 4;
    }
    // Rows of 73 end at 385 + 73 = 458. The tolerance takes up the fractions lost when 440 is
    // divided by six.
    EXPECT_NEAR(m_page->GetSaveAsButton()->GetBottom(), 460, 6);
    const CAreaEditField* field = m_page->GetField();
    // The field fills the top row from 4 pixels right of the caption bar to the page's right edge,
    // above the button column.
    EXPECT_EQ(field->GetLeft(),
              m_page->GetCaptionBar()->GetLeft() + static_cast<int>(m_page->GetCaptionBar()->GetWidth()) + 4);
    EXPECT_EQ(field->GetTop(), 0);
    EXPECT_EQ(field->GetLeft() + static_cast<int>(field->GetWidth()), 1024);
    EXPECT_EQ(field->GetHeight(), m_page->GetOpenButton()->GetHeight());
}

TEST_F(WindowOptionsFileTest, TheFieldShowsTheLastSavedPathOnceReported) {
    const fs::path file = m_folder / "first.xml";
    SavedAs(file);
    EXPECT_EQ(m_page->GetField()->GetText(), file.string());
    // Hidden, the page hears nothing; shown again, it reads the mirror.
    m_page->SetVisible(false);
    // SavedAs() pumps, so the report does reach the mirror here; the field keeps the first path
    // because the hidden page does not take it over.
    SavedAs(m_folder / "second.xml");
    EXPECT_EQ(m_page->GetField()->GetText(), file.string());
    m_page->SetVisible(true);
    EXPECT_EQ(m_page->GetField()->GetText(), (m_folder / "second.xml").string());
}

TEST_F(WindowOptionsFileTest, NewAsksFirstAndOnlyOkStartsANewShow) {
    // Cancel goes first, so the round with OK also shows that a refused question does not stop the
    // page from asking again.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        Click(m_page->GetNewButton());
        CDialogNotification* question = m_page->GetNewDialog();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(m_page->GetPopup(), question);
        EXPECT_EQ(question->GetCaptionBar()->GetLabel(), "NEW SHOW FILE");
        EXPECT_EQ(question->GetFirstLine()->GetLabel(), "This action cannot be undone");
        EXPECT_EQ(question->GetSecondLine()->GetLabel(), "Are you sure?");
        EXPECT_TRUE(question->GetCancelButton()->GetVisible());
        EXPECT_EQ(question->GetColourPen(), CWindowOptionsFile::c_colour_question);
        Click(ok ? question->GetOkButton() : question->GetCancelButton());
        // The click sets the dialog's result; the pump gives the page the frames in which it
        // removes the popup and acts on the answer.
        Pump();
        EXPECT_EQ(m_page->GetNewDialog(), nullptr);
        EXPECT_EQ(m_page->GetPopup(), nullptr);
        // SentOf() empties the record, so each round counts its own commands: none after Cancel,
        // one after OK.
        EXPECT_EQ(SentOf({TCmdCommand::New}).size(), ok ? 1u : 0u);
    }
}

TEST_F(WindowOptionsFileTest, OpenIsPresetWithTheLastSavedFileAndLoadsTheChoice) {
    Click(m_page->GetOpenButton());
    CDialogFile* dialog = m_page->GetOpenDialog();
    ASSERT_NE(dialog, nullptr);
    Pump();
    EXPECT_FALSE(dialog->GetSaveMode());
    EXPECT_FALSE(dialog->GetImportMode());
    // No show saved yet: nothing chosen.
    EXPECT_EQ(dialog->GetView().GetFilename(), fs::path());
    // Cancel must close the dialog without a Load, checked here while nothing has been chosen.
    Click(dialog->GetCancelButton());
    Pump();
    EXPECT_EQ(m_page->GetOpenDialog(), nullptr);
    EXPECT_TRUE(SentOf({TCmdCommand::Load}).empty());

    const fs::path file = m_folder / "kept.xml";
    SavedAs(file);
    Click(m_page->GetOpenButton());
    dialog = m_page->GetOpenDialog();
    Pump(2);
    // Once a show has been saved, the dialog opens with that file already set, before any row is
    // clicked.
    EXPECT_EQ(dialog->Get(), file);
    Choose(dialog, "kept.xml");
    Click(dialog->GetConfirmButton());
    Pump();
    const auto loads = SentOf({TCmdCommand::Load});
    ASSERT_EQ(loads.size(), 1u);
    // Searches for the name instead of comparing the whole argument, so the test does not depend
    // on how the path is written in the command.
    EXPECT_NE(loads[0].argument1.find("kept.xml"), std::string::npos);
    EXPECT_EQ(m_page->GetOpenDialog(), nullptr);
}

TEST_F(WindowOptionsFileTest, ImportStartsWithTheLastFilterAndSendsItBeforeTheImport) {
    // Gives the dialog a listed file to choose, in a folder that it opens by itself as the place
    // of the last save.
    SavedAs(m_folder / "other.xml");
    // The filter is set in the engine, so Mirror() must carry it over before the dialog opens and
    // sets its boxes from it.
    m_engine->GetFileManager()->SetImportFilter("fg");
    Mirror();
    Click(m_page->GetImportButton());
    CDialogFile* dialog = m_page->GetImportDialog();
    ASSERT_NE(dialog, nullptr);
    Pump();
    EXPECT_TRUE(dialog->GetImportMode());
    // Its buttons and boxes lie inside it, where they can be clicked.
    for (const CArea2* control : {static_cast<const CArea2*>(dialog->GetConfirmButton()),
                                  static_cast<const CArea2*>(dialog->GetFilterBox(CDialogFile::c_filter_boxes - 1))}) {
        EXPECT_LE(control->GetLeft() + static_cast<int>(control->GetWidth()), static_cast<int>(dialog->GetWidth()));
    }
    // Each letter has its own box, and with the filter "fg" just the boxes of f and g may be on.
    for (unsigned i = 0; i < CDialogFile::c_filter_boxes; ++i) {
        const char letter = CDialogFile::c_filter_letters[i];
        EXPECT_EQ(dialog->GetFilterBox(i)->GetOn(), letter == 'f' || letter == 'g') << letter;
    }
    // Box 1 is that of f. Clicking it turns it off, which leaves "g" as the filter expected below.
    dialog->GetFilterBox(1)->ClickDown();
    dialog->GetFilterBox(1)->ClickUp();
    Choose(dialog, "other.xml");
    Click(dialog->GetConfirmButton());
    Pump();
    const auto sent = SentOf({TCmdCommand::ccSetFilter, TCmdCommand::ccImport});
    // Both kinds are fetched with one call because their order matters: the engine must have the
    // new filter before the import that uses it.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, static_cast<int>(TCmdCommand::ccSetFilter));
    EXPECT_EQ(sent[0].argument1, "g");
    EXPECT_EQ(sent[1].command, static_cast<int>(TCmdCommand::ccImport));
    EXPECT_NE(sent[1].argument1.find("other.xml"), std::string::npos);
}

// The save goes out from the page's timer after the dialog is gone, never
// from the close itself.
TEST_F(WindowOptionsFileTest, SaveAsIsSentFromTheNextTimerAfterTheDialogIsGone) {
    Click(m_page->GetSaveAsButton());
    CDialogFile* dialog = m_page->GetSaveAsDialog();
    ASSERT_NE(dialog, nullptr);
    Pump();
    EXPECT_TRUE(dialog->GetSaveMode());
    dialog->GetNameField()->SetText((m_folder / "saved").string(), false, true);
    // OnClose() is called by hand, to look at the moment between the close and the timer. The save
    // may be noted as pending there but not yet sent.
    m_page->OnClose(dialog, mrOk);
    EXPECT_TRUE(m_page->GetSavePending());
    EXPECT_TRUE(SentOf({TCmdCommand::SaveAs}).empty());
    // Removing the popup must not lose the pending save.
    m_page->ClosePopup();
    EXPECT_TRUE(m_page->GetSavePending());
    // The timer enters at the top window and reaches the page from there, as it does in a running
    // frame.
    m_top->Timer(c_cycle);
    EXPECT_FALSE(m_page->GetSavePending());
    const auto saves = SentOf({TCmdCommand::SaveAs});
    ASSERT_EQ(saves.size(), 1u);
    // The command carries the path as typed, without an ending. The second half shows that the
    // file on disk gets one: "again" becomes again.xml.
    EXPECT_EQ(saves[0].argument1, (m_folder / "saved").string());

    // Through the dialog's own OK: one frame closes the dialog and sends.
    Click(m_page->GetSaveAsButton());
    dialog = m_page->GetSaveAsDialog();
    Pump();
    dialog->GetNameField()->SetText((m_folder / "again").string(), false, true);
    Click(dialog->GetConfirmButton());
    int frames = 0;
    std::vector<SScreenSent> again;
    // Steps single frames and stops at the first command. The limit of five keeps a save that
    // never comes from hanging the test, and the count must end at 1.
    while (again.empty() && frames < 5) {
        m_top->Timer(c_cycle);
        ++frames;
        again = SentOf({TCmdCommand::SaveAs});
        if (again.empty()) {
            // As long as nothing has been sent the dialog must still be open; closed without a
            // command would mean a lost save.
            EXPECT_NE(m_page->GetPopup(), nullptr);
        }
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(m_page->GetPopup(), nullptr);
    ASSERT_EQ(again.size(), 1u);
    m_engine->GetFileManager()->WaitForSave();
    Pump(2);
    // The file is checked on disk as well as in the field, so both the writing and the report of
    // the new name are covered.
    EXPECT_TRUE(fs::is_regular_file(m_folder / "again.xml"));
    EXPECT_EQ(m_page->GetField()->GetText(), (m_folder / "again.xml").string());
}

// Save: Save as onto the current file, which asks before it writes.
TEST_F(WindowOptionsFileTest, SaveAsOntoThePresetFileAsksAndThenWritesIt) {
    const fs::path current = m_folder / "current.xml";
    SavedAs(current);
    // Taken before the dialog opens. The show itself does not change, so a new write time is what
    // tells a second save from none.
    const auto written = fs::last_write_time(current);
    Click(m_page->GetSaveAsButton());
    CDialogFile* dialog = m_page->GetSaveAsDialog();
    Pump(2);
    EXPECT_EQ(dialog->Get(), current);
    Choose(dialog, "current.xml");
    // The file exists, so confirming raises the question and the dialog stays open beneath it.
    Click(dialog->GetConfirmButton());
    CDialogNotification* question = dialog->GetOverwriteQuestion();
    ASSERT_NE(question, nullptr);
    // Return reaches the question, not the name field beneath it.
    EXPECT_TRUE(KeyDown(CDialog::c_key_return));
    EXPECT_TRUE(KeyUp(CDialog::c_key_return));
    // The key sets the question's result at once, but the dialogs close in the frames that Pump()
    // runs next.
    EXPECT_EQ(question->GetModalResult(), mrOk);
    Pump();
    EXPECT_EQ(m_page->GetSaveAsDialog(), nullptr);
    const auto saves = SentOf({TCmdCommand::SaveAs});
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].argument1, current.string());
    m_engine->GetFileManager()->WaitForSave();
    EXPECT_NE(fs::last_write_time(current), written);
}

TEST_F(WindowOptionsFileTest, AFailedSaveAsKeepsThePreviousFileInTheField) {
    const fs::path current = m_folder / "current.xml";
    SavedAs(current);
    std::ofstream(m_folder / "plain") << "x";
    // Two ways for a save to fail: a parent folder that does not exist, and a path that leads
    // through a regular file as if it were a folder.
    for (const fs::path& nowhere : {m_folder / "no folder" / "copy.xml", m_folder / "plain" / "copy.xml"}) {
        SCOPED_TRACE(nowhere.string());
        Click(m_page->GetSaveAsButton());
        CDialogFile* dialog = m_page->GetSaveAsDialog();
        Pump();
        dialog->GetNameField()->SetText(nowhere.string(), false, true);
        Click(dialog->GetConfirmButton());
        Pump();
        // The outcome is known once the save has ended, so the test waits for it and then pumps,
        // giving a wrong new path the chance to reach the field.
        m_engine->GetFileManager()->WaitForSave();
        Pump(2);
        // For a path that runs through a regular file exists() returns false and does not throw,
        // so one check serves both cases.
        EXPECT_FALSE(fs::exists(nowhere));
        EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), current);
        EXPECT_EQ(m_page->GetField()->GetText(), current.string());
    }
}

// A listed show replaced by text that is not XML before OK: the engine
// keeps its show and current file, and nothing is written over.
TEST_F(WindowOptionsFileTest, OpeningAShowThatTurnedUnreadableKeepsTheCurrentFile) {
    const fs::path current = m_folder / "current.xml";
    const fs::path other = m_folder / "other.xml";
    SavedAs(other);
    // Saved last, so this one is the engine's current file while the other is just listed beside
    // it.
    SavedAs(current);
    Click(m_page->GetOpenButton());
    CDialogFile* dialog = m_page->GetOpenDialog();
    Choose(dialog, "other.xml");
    // The file is still a valid show when the row is chosen and is replaced before OK, so the
    // failure falls to the engine's load and not to the list.
    std::ofstream(other, std::ios::binary | std::ios::trunc) << "this is not a show";
    Click(dialog->GetConfirmButton());
    // More frames than elsewhere, so that the load has been tried and anything it reports has
    // arrived before the checks.
    Pump(20);
    // Unchanged text shows that the engine did not save its own show over the file it failed to
    // read.
    EXPECT_EQ(Read(other), "this is not a show");
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), current);
    EXPECT_EQ(m_page->GetField()->GetText(), current.string());
}

} // namespace window_options_file_test
