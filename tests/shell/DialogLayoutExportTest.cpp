#include "FileDialogTestSupport.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/dialogs/DialogLayoutExport.h"
#include "gui/toolkit/dialogs/DialogNotification.h"

namespace dialog_layout_export_test {

namespace fs = std::filesystem;

class DialogLayoutExportTest : public CFileDialogTest {
public:
    void SetUp() override {
        CFileDialogTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Write(m_folder / "layout.csv", "1,2\n");
        Write(m_folder / "OTHER.CSV", "1,2\n");
    }
    CDialogLayoutExport* Open(bool exporting, const fs::path& select = {}) {
        auto* dialog = new CDialogLayoutExport(m_owner, m_proxy.get(), exporting);
        dialog->Set(select.empty() ? m_folder / "none" : select);
        m_owner->AddPopup(dialog, false);
        Settle();
        return dialog;
    }
    std::string Cell(const CDialogLayoutExport& dialog, unsigned column, const std::string& name,
                     CColour8* colour = nullptr) {
        std::string text;
        CColour8 shade;
        bool highlighted = false;
        dialog.OnGetCell(column, static_cast<unsigned>(Row(name)), text, shade, highlighted);
        if (colour != nullptr) {
            *colour = shade;
        }
        return text;
    }
    static void Click(CAreaButtonSoft* button) {
        button->ClickDown();
        button->ClickUp();
    }
};

TEST_F(DialogLayoutExportTest, BuildsAndLaysOutFlushWithTheEdges) {
    for (const bool exporting : {true, false}) {
        SCOPED_TRACE(exporting);
        CDialogLayoutExport* dialog = Open(exporting);
        EXPECT_EQ(dialog->GetWidth(), 800u);
        EXPECT_EQ(dialog->GetHeight(), 300u);
        EXPECT_EQ(dialog->GetColourBrush(), CColour8(48, 48, 48, 255));
        EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(),
                  CApp::Translate(exporting ? "Export Matrix Layout" : "Import Matrix Layout", true));
        EXPECT_EQ(dialog->GetConfirmButton()->GetLabel(), exporting ? "Export" : "Import");
        EXPECT_EQ(dialog->GetNameField() != nullptr, exporting);
        for (CAreaButtonSoft* button : {dialog->GetConfirmButton(), dialog->GetCancelButton()}) {
            EXPECT_EQ(button->GetLeft(), 700);
            EXPECT_EQ(button->GetWidth(), 100u);
        }
        EXPECT_EQ(dialog->GetCancelButton()->GetBottom(), 300);
        CAreaGrid* list = dialog->GetList();
        EXPECT_EQ(list->GetTop(), 0);
        EXPECT_EQ(list->GetLeft() + static_cast<int>(list->GetWidth()) + 4, 700);
        EXPECT_EQ(list->GetCustomWidth(1), 80u);
        EXPECT_EQ(list->GetCustomWidth(2), 60u);
        EXPECT_EQ(list->GetCustomWidth(3), 60u);
        if (exporting) {
            EXPECT_EQ(dialog->GetNameField()->GetBottom(), 300);
            EXPECT_EQ(list->GetBottom() + 4, dialog->GetNameField()->GetTop());
            EXPECT_TRUE(dialog->GetNameField()->HasFocus());
        } else {
            EXPECT_EQ(list->GetBottom(), 300);
        }
        Press(*m_owner, CDialog::c_key_escape);
        EXPECT_EQ(dialog->GetModalResult(), mrCancel);
        Frame();
    }
}

TEST_F(DialogLayoutExportTest, CellsDimEverythingButCsvFilesAndFolders) {
    CDialogLayoutExport* dialog = Open(false, m_folder / "sub");
    CColour8 colour;
    const CColour8 pen = dialog->GetColourPen();
    EXPECT_EQ(Cell(*dialog, 0, "layout.csv", &colour), "layout.csv");
    EXPECT_EQ(colour, pen);
    EXPECT_EQ(Cell(*dialog, 0, "OTHER.CSV", &colour), "OTHER.CSV");
    EXPECT_EQ(colour, pen);
    EXPECT_EQ(Cell(*dialog, 0, "ro.xml", &colour), "ro.xml");
    EXPECT_EQ(colour, pen.Dim(0.5f));
    EXPECT_EQ(Cell(*dialog, 0, "..", &colour), "<..>");
    EXPECT_EQ(colour, pen);
    EXPECT_EQ(Cell(*dialog, 1, ".."), "");
    EXPECT_EQ(Cell(*dialog, 2, ".."), "");
    EXPECT_FALSE(Cell(*dialog, 1, "sub").empty());
    EXPECT_EQ(Cell(*dialog, 0, "sub", &colour), "<sub>");
    EXPECT_EQ(colour, CColour8(48, 48, 48, 255));
    EXPECT_EQ(Cell(*dialog, 3, "sub"), "<DIR>");
    EXPECT_EQ(Cell(*dialog, 3, "kb.bin"), "1kB");
    std::string caption;
    dialog->OnGetCaption(0, caption);
    EXPECT_EQ(fs::path(caption), m_folder);
}

TEST_F(DialogLayoutExportTest, ExportAppendsCsvAndAsksBeforeOverwriting) {
    struct SCase {
        std::string typed;
        std::string saved;
        bool exists;
    };
    for (const SCase& c :
         {SCase{"new", "new.csv", false}, SCase{"csv", "csv.csv", false}, SCase{"B.CsV", "B.CsV", false},
          SCase{"layout", "layout.csv", true}, SCase{"x.xml", "x.xml.csv", false}}) {
        SCOPED_TRACE(c.typed);
        CDialogLayoutExport* dialog = Open(true);
        dialog->GetNameField()->SetValue(c.typed, false);
        dialog->UpdateControls();
        EXPECT_TRUE(dialog->GetConfirmButton()->GetEnabled());
        Press(*m_owner, CDialog::c_key_return);
        EXPECT_EQ(dialog->GetNameField()->GetText(), c.saved);
        EXPECT_EQ(dialog->Get(), m_folder / c.saved);
        if (!c.exists) {
            EXPECT_EQ(dialog->GetModalResult(), mrOk);
            Frame();
            continue;
        }
        CDialogNotification* question = dialog->GetOverwriteQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->GetFirstLine()->GetLabel(), "The file \"layout.csv\" already exists.");
        Click(question->GetCancelButton());
        Frame();
        EXPECT_EQ(dialog->GetOverwriteQuestion(), nullptr);
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
        Press(*m_owner, CDialog::c_key_return);
        ASSERT_NE(dialog->GetOverwriteQuestion(), nullptr);
        Click(dialog->GetOverwriteQuestion()->GetOkButton());
        Frame();
        ASSERT_FALSE(m_owner->closes.empty());
        EXPECT_EQ(m_owner->closes.back().second, mrOk);
    }
}

TEST_F(DialogLayoutExportTest, AnEmptyNameTakesTheSelectedFile) {
    CDialogLayoutExport* dialog = Open(true, m_folder / "layout.csv");
    EXPECT_TRUE(dialog->GetConfirmButton()->GetEnabled());
    EXPECT_EQ(dialog->Get(), m_folder / "layout.csv");
    Click(dialog->GetConfirmButton());
    EXPECT_EQ(dialog->GetNameField()->GetText(), "");
    EXPECT_NE(dialog->GetOverwriteQuestion(), nullptr);
}

TEST_F(DialogLayoutExportTest, ImportNeedsASelectedCsvFile) {
    CDialogLayoutExport* dialog = Open(false);
    EXPECT_FALSE(dialog->GetConfirmButton()->GetEnabled());
    EXPECT_EQ(dialog->Get(), fs::path());
    for (const std::string name : {"sub", "ro.xml"}) {
        dialog->OnCellClick(static_cast<unsigned>(Row(name)));
        Settle();
        EXPECT_EQ(Browser()->GetSelected(), Row(name));
        EXPECT_FALSE(dialog->GetConfirmButton()->GetEnabled()) << name;
        Press(*m_owner, CDialog::c_key_return);
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    }
    dialog->OnCellClick(static_cast<unsigned>(Row("OTHER.CSV")));
    Settle();
    EXPECT_TRUE(dialog->GetConfirmButton()->GetEnabled());
    Press(*m_owner, CDialog::c_key_return);
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    EXPECT_EQ(dialog->Get(), m_folder / "OTHER.CSV");
}

// The first double click on a file not yet selected only selects it; the
// second chooses it.
TEST_F(DialogLayoutExportTest, ASecondDoubleClickChooses) {
    for (const bool exporting : {false, true}) {
        SCOPED_TRACE(exporting);
        CDialogLayoutExport* dialog = Open(exporting);
        const unsigned row = static_cast<unsigned>(Row("layout.csv"));
        dialog->OnCellDblClick(row);
        Settle();
        EXPECT_EQ(Browser()->GetSelected(), static_cast<int>(row));
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
        EXPECT_EQ(dialog->GetOverwriteQuestion(), nullptr);
        dialog->OnCellDblClick(row);
        if (exporting) {
            ASSERT_NE(dialog->GetOverwriteQuestion(), nullptr);
            Click(dialog->GetOverwriteQuestion()->GetOkButton());
            Frame();
            EXPECT_EQ(m_owner->closes.back().second, mrOk);
        } else {
            EXPECT_EQ(dialog->GetModalResult(), mrOk);
            Frame();
        }
        Browser()->Click(-1);
        Settle();
    }
}

TEST_F(DialogLayoutExportTest, OpeningScrollsToTheSelectedEntry) {
    const fs::path big = m_home / "layouts";
    fs::create_directories(big);
    for (int i = 0; i < 1600; ++i) {
        Write(big / ("l" + std::to_string(10000 + i) + ".csv"), "");
    }
    CDialogLayoutExport* first = Open(false, big / "l11498.csv");
    // ".." first, so the 1,500th file is row 1,499.
    ASSERT_EQ(Browser()->GetSelected(), 1499);
    EXPECT_FALSE(first->GetList()->IsVisible(1499));
    Press(*m_owner, CDialog::c_key_escape);
    Frame();
    // The next opening finds the browser where the last one left it.
    auto* dialog = new CDialogLayoutExport(m_owner, m_proxy.get(), false);
    m_owner->AddPopup(dialog, false);
    Settle();
    ASSERT_EQ(Browser()->GetSelected(), 1499);
    EXPECT_TRUE(dialog->GetList()->IsVisible(1499));
    EXPECT_FALSE(dialog->GetList()->IsVisible(0));
    EXPECT_TRUE(dialog->GetConfirmButton()->GetEnabled());
}

TEST_F(DialogLayoutExportTest, EscapeCancelsWhateverIsSelected) {
    CDialogLayoutExport* dialog = Open(false, m_folder / "layout.csv");
    Press(*m_owner, CDialog::c_key_escape);
    EXPECT_EQ(dialog->GetModalResult(), mrCancel);
    Frame();
    ASSERT_EQ(m_owner->closes.size(), 1u);
    EXPECT_EQ(m_owner->closes[0].second, mrCancel);
}

} // namespace dialog_layout_export_test
