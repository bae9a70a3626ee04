/*
 * Picks a csv file to export a matrix layout to or import one from, using a file browser view
 * shown in a grid. The view owns folder, entries and selection; the grid stores no cells but asks
 * for them through the static wrappers. Clicks go to the view, and its changes come back through
 * UpdateObserver, which redraws and calls UpdateControls. The name field exists in export mode
 * alone, and a name typed there takes precedence over the selection. Before an existing file is
 * overwritten a question popup is opened, and its answer in OnClose decides whether the dialog
 * ends.
 */
#include "gui/toolkit/dialogs/DialogLayoutExport.h"

#include "app/App.h"
#include "app/BaseFile.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/FileBrowserView.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "gui/toolkit/dialogs/DialogNotification.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace {

// The list's columns.
enum TLECColumn : unsigned { lecName, lecDate, lecTime, lecSize };
constexpr int c_layout_export_gap = 4;
constexpr unsigned c_layout_export_button_width = 100;
constexpr unsigned c_layout_export_label_width = 120;
constexpr unsigned c_layout_export_columns = 4;
// Date, time and size; entry i belongs to column i + 1, as the name column gets the remaining
// width.
constexpr std::array<unsigned, 3> c_layout_export_widths = {80, 60, 60};

// Also adds the button to the dialog, so callers must not add it again.
CAreaButtonSoft* LayoutExportButton(CDialogLayoutExport* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogLayoutExport::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogLayoutExport::CDialogLayoutExport(CArea2* owner, CProxyLantara* proxy, bool exporting)
    : CDialog(owner, c_width, c_height), m_exporting(exporting),
      m_view(CToolkitHost::Get().MakeFileBrowserView(this, proxy)) {
    m_class_name = "CDialogLayoutExport";
    SetColourBrush(c_colour_dialog);
    m_view->SetFilterExtension("csv");
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel(exporting ? "Export Matrix Layout" : "Import Matrix Layout", true, true, true);
    AddArea(m_caption, false);
    m_confirm = LayoutExportButton(this, exporting ? "Export" : "Import");
    m_cancel = LayoutExportButton(this, "Cancel");
    m_list = new CAreaGrid(this, true, false);
    m_list->SetOnGetCaption(this, WrapperGetCaption);
    m_list->SetOnGetCell(this, WrapperGetCell);
    m_list->SetOnClick(this, WrapperClick);
    m_list->SetOnDblClick(this, WrapperDblClick);
    m_list->SetAutoWidth(false);
    m_list->SetColumns(c_layout_export_columns);
    AddArea(m_list, false);
    // For an import m_name stays null, which is why its other users test the pointer or
    // m_exporting first.
    if (exporting) {
        m_name = new CAreaEditField(this, false, true);
        m_name->SetLabel("Selected file", true, false, false);
        m_name->SetLabelWidth(c_layout_export_label_width);
        m_name->SetOnChange(this, AreaCallback<&CDialogLayoutExport::OnChange>);
        AddArea(m_name, false);
        m_name->SetFocus();
    }
    // Attached only now because notifications lead to UpdateObserver, which uses the list and
    // "Export" or "Import"; they must exist by then.
    m_view->Attach();
    m_view->Refresh();
    OnResize();
    // Sets the number of rows, which the jump to the selected row below relies on.
    UpdateControls();
    if (m_view->GetSelected() >= 0) {
        // The list is not shown yet, so its size has not reached its rows.
        m_list->SetVisibleRows();
        m_list->Goto(static_cast<unsigned>(m_view->GetSelected()), true);
    }
}

CDialogLayoutExport::~CDialogLayoutExport() = default;

void CDialogLayoutExport::Set(const std::filesystem::path& path) {
    m_view->SetFilename(path);
}

// A typed name is joined to the folder on view: "rig.csv" in "/shows" gives "/shows/rig.csv".
// Without one, or for an import, the view's own file name counts.
std::filesystem::path CDialogLayoutExport::Get() const {
    if (m_name != nullptr && !m_name->GetText().empty()) {
        return std::filesystem::path(m_view->GetPath()) / m_name->GetText();
    }
    return m_view->GetFilename();
}

bool CDialogLayoutExport::AlreadyExists() const {
    const std::filesystem::path path = Get();
    std::error_code error;
    // The overload with an error code does not throw; a check that fails counts as no existing
    // file, as does an empty path.
    return !path.empty() && std::filesystem::exists(path, error) && !error;
}

// The four wrappers turn the grid's plain callbacks into member calls; `self` is the dialog
// registered in the constructor.
void CDialogLayoutExport::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)grid;
    static_cast<CDialogLayoutExport*>(self)->OnGetCaption(column, caption);
}

void CDialogLayoutExport::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                         CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)icons;
    static_cast<CDialogLayoutExport*>(self)->OnGetCell(column, row, text, colour, highlighted);
}

void CDialogLayoutExport::WrapperClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    static_cast<CDialogLayoutExport*>(self)->OnCellClick(row);
}

void CDialogLayoutExport::WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    static_cast<CDialogLayoutExport*>(self)->OnCellDblClick(row);
}

void CDialogLayoutExport::OnGetCaption(unsigned column, std::string& caption) const {
    static constexpr std::array<const char*, 3> captions = {"date", "time", "size"};
    // Column 0 is headed by the current folder, so the captions are shifted by one: column 2 takes
    // captions[1], "time". Columns past the third get an empty caption.
    caption = column == 0                 ? m_view->GetPath()
              : column <= captions.size() ? CApp::Translate(captions[column - 1], true)
                                          : std::string();
}

void CDialogLayoutExport::OnGetCell(unsigned column, unsigned row, std::string& text, CColour8& colour,
                                    bool& highlighted) const {
    const CBaseFile* entry = m_view->GetEntry(static_cast<int>(row));
    // The grid may ask for a row the view no longer has; text, colour and highlight then stay as
    // the caller set them.
    if (entry == nullptr) {
        return;
    }
    colour = m_colour_pen;
    // Files the view marks as not valid are dimmed; folders keep the full colour.
    if (!entry->GetDirectory() && !entry->GetValid()) {
        colour = colour.Dim(0.5f);
    }
    // Comes after the dimming so that it wins: a selected row uses the dialog's brush colour for
    // its text, against the highlight.
    if (static_cast<int>(row) == m_view->GetSelected()) {
        colour = m_colour_brush;
        highlighted = true;
    }
    switch (column) {
    case lecName:
        // A folder named "old" shows as "<old>".
        text = entry->GetDirectory() ? "<" + entry->GetLabel() + ">" : entry->GetLabel();
        break;
    case lecDate:
        // The link to the parent folder has no date or time worth showing.
        text = entry->IsParentLink() ? std::string() : entry->GetDate().Save();
        break;
    case lecTime:
        text = entry->IsParentLink() ? std::string() : entry->GetTime().GetLabel24(true, false, false);
        break;
    case lecSize:
        text = entry->GetDirectory() ? "<DIR>" : entry->GetSize();
        break;
    default:
        break;
    }
}

void CDialogLayoutExport::OnCellClick(unsigned row) {
    const CBaseFile* entry = m_view->GetEntry(static_cast<int>(row));
    // A folder leaves the typed name alone, so the operator can change folders without losing it.
    if (entry != nullptr && !entry->GetDirectory() && m_name != nullptr) {
        m_name->SetText(entry->GetLabel(), false, false);
    }
    UpdateControls();
    // Last, because the click can change the view's selection and entries, after which `entry` may
    // no longer hold. A new selection comes back as ncSelection and runs UpdateControls again.
    m_view->Click(static_cast<int>(row));
}

void CDialogLayoutExport::OnCellDblClick(unsigned row) {
    const int index = static_cast<int>(row);
    const CBaseFile* entry = m_view->GetEntry(index);
    if (entry == nullptr) {
        return;
    }
    // A double click on a valid file that is already selected confirms it. Folders, files that are
    // not valid and files not yet selected go on to the view.
    if (!entry->GetDirectory() && entry->GetValid()) {
        if (m_name != nullptr) {
            m_name->SetText(entry->GetLabel(), false, false);
        }
        UpdateControls();
        if (index == m_view->GetSelected()) {
            if (m_exporting) {
                // No AlreadyExists check is needed: the name was just taken from a listed file, so
                // the question is asked directly.
                AreYouSure();
            } else {
                m_modal_result = mrOk;
            }
            return;
        }
    }
    m_view->DblClick(index);
}

void CDialogLayoutExport::OnChange(CArea2* sender) {
    // Needed because m_name is null for an import and would match a null sender.
    if (sender == nullptr) {
        return;
    }
    if (sender == m_confirm) {
        OnConfirm();
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    } else if (sender == m_name) {
        UpdateControls();
    }
}

bool CDialogLayoutExport::SelectedValid() const {
    const CBaseFile* entry = m_view->GetEntry(m_view->GetSelected());
    return entry != nullptr && entry->GetValid();
}

void CDialogLayoutExport::UpdateControls() {
    // The count is capped at what the grid can hold; entries beyond that are not listed.
    m_list->SetRows(std::min(m_view->GetCount(), CAreaGrid::c_max_rows));
    // An import needs a valid selected entry; for an export any typed name will do as well.
    m_confirm->SetEnabled(SelectedValid() || (m_name != nullptr && !m_name->GetText().empty()));
}

void CDialogLayoutExport::OnConfirm() {
    if (m_exporting && !m_name->GetText().empty()) {
        // The extension is applied before the check below, so AlreadyExists tests the same name
        // that Get returns to the caller.
        m_name->SetValue(CDialogFile::WithExtension(m_name->GetText(), "csv"), false);
    }
    if (m_exporting && AlreadyExists()) {
        AreYouSure();
    } else {
        m_modal_result = mrOk;
    }
}

// Returns at once; the dialog stays open until OnClose receives the answer. m_question is kept so
// that OnClose can recognise this popup.
void CDialogLayoutExport::AreYouSure() {
    m_question = new CDialogNotification(this);
    m_question->SetEnableCancel(true);
    m_question->SetCaption("Overwrite?", true);
    m_question->SetMessage1(CDialogFile::OverwriteLine(Get()), false);
    m_question->SetMessage2("Do you want to overwrite the existing file?", true);
    m_question->SetColourPen(c_colour_dialog_pen);
    AddPopup(m_question, false);
}

void CDialogLayoutExport::UpdateObserver(CSubject* subject, unsigned code) {
    // The browser as a whole is told apart from its single entries, as the same codes mean
    // different work for the two.
    if (m_view->IsBrowser(subject)) {
        if (code == ncRelease) {
            m_view->Release();
        } else if (code == ncSelection || code == ncFolder) {
            m_list->Invalidate();
        } else if (code != ncModified) {
            m_view->Rebuild();
        }
        UpdateControls();
        return;
    }
    // A subject being released must be forgotten before anything looks it up again.
    if (code == ncRelease) {
        m_view->Forget(subject);
        return;
    }
    const int index = m_view->IndexOfObserved(subject);
    // A subject that is not among the observed entries gives a negative index and is ignored;
    // otherwise its one row is redrawn.
    if (index >= 0) {
        UpdateControls();
        m_list->InvalidateRow(static_cast<unsigned>(index));
    }
}

void CDialogLayoutExport::OnKeyDown(int key, bool& handled) {
    // The press is tried before `handled` is looked at, so a key that was already handled still
    // reaches the buttons.
    handled = PressForKey(key, m_confirm, m_cancel) || handled;
}

void CDialogLayoutExport::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_confirm, m_cancel) || handled;
}

void CDialogLayoutExport::OnResize() {
    // Adding the buttons in the constructor may ask for a layout before the list exists. Once it
    // does, caption and buttons do too; m_name can still be null and is tested below.
    if (m_list == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_layout_export_gap;
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    CRect column;
    column.Init(w - static_cast<int>(c_layout_export_button_width), 0, static_cast<int>(c_layout_export_button_width),
                h);
    // The column is cut into five slots; the three nulls keep the upper ones free, so the two
    // buttons sit at the bottom.
    ArrangeControls({nullptr, nullptr, nullptr, m_confirm, m_cancel}, column, gap, 0);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    const int width = std::max(0, m_confirm->GetLeft() - left - gap);
    // Without a name field the list reaches down to the dialog's lower edge; with one it ends a
    // gap above the field.
    int bottom = h;
    if (m_name != nullptr) {
        m_name->SetWidth(static_cast<unsigned>(width));
        Place(m_name, left, h - static_cast<int>(m_name->GetHeight()));
        bottom = m_name->GetTop() - gap;
    }
    CRect list;
    list.Init(left, 0, width, std::max(0, bottom));
    m_list->SetRect(list);
    for (unsigned i = 0; i < c_layout_export_widths.size(); ++i) {
        m_list->SetCustomWidth(i + 1, c_layout_export_widths[i]);
    }
    // Must follow the loop: the name column takes what the three fixed columns, 200 together,
    // leave of the list's width.
    m_list->SetCustomWidth(0, m_list->GetColumnWidthLeft(0, 0));
    CDialog::OnResize();
}

void CDialogLayoutExport::OnClose(CArea2* popup, TModalResult result) {
    // The null test matters because m_question is null while no question is open, and two nulls
    // would compare equal.
    if (popup != nullptr && popup == m_question) {
        if (result == mrOk) {
            m_modal_result = mrOk;
        }
        // Cleared for any answer, as the popup is closing. After "Cancel" the dialog stays open
        // and another name can be chosen.
        m_question = nullptr;
    }
}
