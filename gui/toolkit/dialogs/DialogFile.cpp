/*
 * Fronts a file browser view with a grid: the view holds folder, entries and selection, the grid
 * pulls its captions and cells through the static wrappers, and clicks go back to the view. The
 * view's answers arrive in UpdateObserver, which refreshes the controls and may finish a double
 * click that was waiting for them. Confirming by button or double click runs through OnConfirm,
 * which in save mode completes the extension and asks before an existing file is taken; OnClose
 * receives that answer. The result is left in m_modal_result, and the owner reads the path with
 * Get.
 */
#include "gui/toolkit/dialogs/DialogFile.h"

#include "app/App.h"
#include "app/BaseFile.h"
#include "app/BaseFileManager.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/FileBrowserView.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogNotification.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace {

// The list's columns.
enum TDFCColumn : unsigned { dfcName, dfcDate, dfcTime, dfcSize };
constexpr int c_dialog_file_gap = 4;
constexpr unsigned c_dialog_file_button_width = 100;
constexpr unsigned c_dialog_file_label_width = 120;
constexpr unsigned c_dialog_file_icon_size = 32;
constexpr unsigned c_dialog_file_columns = 4;
// Widths of columns 1 to 3; column 0 has no entry because OnResize gives it whatever the others
// leave.
constexpr std::array<unsigned, 3> c_dialog_file_widths = {100, 80, 80};
// Left edge, as the label's alignment numbers it.
constexpr TAlignment c_dialog_file_left_aligned = 0;

// The buttons share OnChange as their handler, which tells them apart by pointer. An empty label
// sets none, as for the folder button, which gets an icon instead.
CAreaButtonSoft* DialogFileButton(CDialogFile* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    if (!label.empty()) {
        button->SetLabel(label, true, false, false);
    }
    button->SetOnClick(dialog, AreaCallback<&CDialogFile::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

// Sizes are compared first because std::equal reads as many characters from the second text as the
// first one has. The casts to unsigned char are needed since tolower is undefined for negative
// char values.
bool DialogFileSameText(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

const std::array<const char*, CDialogFile::c_filter_boxes> CDialogFile::c_filter_labels = {
    "Universes", "Fixtures", "Groups", "Matrix", "Patterns", "Palettes", "Cues", "Actions"};
// Index i means the same section here, in c_filter_labels and in m_boxes, so a reordering must
// touch both tables. "Patterns" has 'p', which is why "Palettes" uses 'l'.
const std::array<char, CDialogFile::c_filter_boxes> CDialogFile::c_filter_letters = {'u', 'f', 'g', 'm',
                                                                                     'p', 'l', 'c', 'a'};

CDialogFile::CDialogFile(CArea2* owner, CProxyLantara* proxy, const std::string& mode)
    : CDialog(owner, c_width, c_height), m_save(mode == "Save as"), m_filter(CBaseFileManager::c_all_filter),
      m_view(CToolkitHost::Get().MakeFileBrowserView(this, proxy)) {
    m_class_name = "CDialogFile";
    m_colour_brush = c_colour_dialog;
    // Set ahead of the Refresh below, so that the folder is read with the filter in place.
    m_view->SetFilterExtension("xml");
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel(mode, true, true, true);
    AddArea(m_caption, false);
    m_confirm = DialogFileButton(this, mode);
    m_cancel = DialogFileButton(this, "Cancel");
    m_folder = DialogFileButton(this, "");
    m_folder->SetIcon(CToolkitPages::i_skin_man.Get(CApp::GetRetina() ? "folderr" : "folder", c_dialog_file_icon_size));
    m_list = new CAreaGrid(this, true, false);
    m_list->SetOnGetCaption(this, WrapperGetCaption);
    m_list->SetOnGetCell(this, WrapperGetCell);
    m_list->SetOnClick(this, WrapperClick);
    m_list->SetOnDblClick(this, WrapperDblClick);
    m_list->SetAutoWidth(false);
    m_list->SetColumns(c_dialog_file_columns);
    AddArea(m_list, false);
    // The name field exists in save mode alone, so a test for a null m_name elsewhere is also a
    // test for the mode.
    if (m_save) {
        m_name = new CAreaEditField(this, false, true);
        m_name->SetLabel("Selected file", true, false, false);
        m_name->SetLabelWidth(c_dialog_file_label_width);
        m_name->SetOnChange(this, AreaCallback<&CDialogFile::OnChange>);
        AddArea(m_name, false);
    } else if (mode == "Select Program" || mode == "Select File") {
        // These two modes accept entries that are not valid: OnGetCell stops dimming them and
        // Choosable lets them be confirmed.
        m_valid_only = false;
    }
    // The list and the buttons must exist by now, because UpdateObserver uses m_list and m_confirm
    // without a null check.
    m_view->Attach();
    m_view->Refresh();
    UpdateControls();
    // The name starts empty: selected, the field would take the first
    // Return only to end that selection of nothing, and the dialog would
    // save on the second.
    if (m_name != nullptr) {
        m_name->SetFocus();
    }
    OnResize();
}

// Defined here because the header only forward-declares CFileBrowserView, and unique_ptr needs the
// complete type to delete it.
CDialogFile::~CDialogFile() = default;

void CDialogFile::Set(const std::filesystem::path& path) {
    m_view->SetFilename(path);
}

void CDialogFile::Set(const std::string& path) {
    Set(std::filesystem::path(path));
}

std::filesystem::path CDialogFile::Get() const {
    // Typed text wins over the selection; with the field empty or absent the selected entry
    // counts. Folder "/shows" and text "a.xml" give "/shows/a.xml".
    if (m_name != nullptr && !m_name->GetText().empty()) {
        // An absolute text replaces the folder: operator/ does exactly that.
        return std::filesystem::path(m_view->GetPath()) / m_name->GetText();
    }
    return m_view->GetFilename();
}

bool CDialogFile::AlreadyExists() const {
    const std::filesystem::path path = Get();
    std::error_code error;
    // The error_code overload reports a failing lookup through error instead of throwing.
    return !path.empty() && std::filesystem::exists(path, error) && !error;
}

void CDialogFile::SetImportFilter(const std::string& filter) {
    m_filter = filter;
    m_import = true;
    // The label and the boxes are made on the first call; a further call reuses them and just
    // replaces the letters.
    if (m_filter_label == nullptr) {
        m_filter_label = new CAreaLabel(this, false, false);
        m_filter_label->SetLabel("Filter", true, true, false);
        m_filter_label->SetAlignment(c_dialog_file_left_aligned);
        AddArea(m_filter_label, false);
    }
    for (unsigned i = 0; i < c_filter_boxes; ++i) {
        if (m_boxes[i] == nullptr) {
            m_boxes[i] = new CAreaCheckbox(this, true);
            m_boxes[i]->SetLabel(c_filter_labels[i], true, false, false);
            m_boxes[i]->SetOnChange(this, AreaCallback<&CDialogFile::OnChange>);
            AddArea(m_boxes[i], false);
        }
    }
    SetWidth(c_import_width);
    // Must follow the loop: with m_import set, UpdateControls dereferences each box.
    UpdateControls();
    OnResize();
}

std::string CDialogFile::WithExtension(const std::string& name, const std::string& extension) {
    const size_t dot = name.rfind('.');
    // A name without a dot is never its own extension: "xml" would be saved
    // as a file that no dialog offers as a show.
    const bool none = dot == std::string::npos || dot == 0;
    // "show.XML" stays as it is, while "show.v2" becomes "show.v2.xml", because its last part is a
    // different extension.
    if (!none && DialogFileSameText(name.substr(dot + 1), extension.c_str())) {
        return name;
    }
    return name + "." + extension;
}

std::string CDialogFile::OverwriteLine(const std::filesystem::path& path) {
    std::string escaped;
    for (char c : path.filename().string()) {
        if (c == '"' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return "The file \"" + escaped + "\" already exists.";
}

// --- callbacks ---

void CDialogFile::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)grid;
    // The cast relies on the constructor having registered its own this as self.
    static_cast<CDialogFile*>(self)->OnGetCaption(column, caption);
}

void CDialogFile::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                 CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)icons;
    static_cast<CDialogFile*>(self)->OnGetCell(column, row, text, colour, highlighted);
}

void CDialogFile::WrapperClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    // The column is dropped: a click anywhere in a row means the entry of that row.
    static_cast<CDialogFile*>(self)->OnCellClick(row);
}

void CDialogFile::WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    static_cast<CDialogFile*>(self)->OnCellDblClick(row);
}

void CDialogFile::OnGetCaption(unsigned column, std::string& caption) const {
    // Column 0 is headed by the browsed folder's path, untranslated, so the words here belong to
    // columns 1 to 3: column 1 reads captions[0], "date".
    static constexpr std::array<const char*, 3> captions = {"date", "time", "size"};
    caption = column == 0                 ? m_view->GetPath()
              : column <= captions.size() ? CApp::Translate(captions[column - 1], true)
                                          : std::string();
}

void CDialogFile::OnGetCell(unsigned column, unsigned row, std::string& text, CColour8& colour,
                            bool& highlighted) const {
    const CBaseFile* entry = m_view->GetEntry(static_cast<int>(row));
    // A row without an entry leaves the output arguments as the grid passed them.
    if (entry == nullptr) {
        return;
    }
    const bool selected = static_cast<int>(row) == m_view->GetSelected();
    colour = m_colour_pen;
    if (m_valid_only && !entry->GetDirectory() && !entry->GetValid()) {
        colour = colour.Dim(0.5f);
    }
    // Comes after the dimming on purpose: a selected row takes the brush colour even if its entry
    // is not valid.
    if (selected) {
        colour = m_colour_brush;
        highlighted = true;
    }
    switch (column) {
    case dfcName:
        // Folders stand in angle brackets; files are indented by three spaces instead.
        text = entry->GetDirectory() ? "< " + entry->GetLabel() + " >" : "   " + entry->GetLabel();
        if (entry->GetReadOnly()) {
            text += " [read only]";
        }
        break;
    case dfcDate:
        // The link to the parent folder shows neither date nor time.
        text = entry->IsParentLink() ? std::string() : entry->GetDate().Save();
        break;
    case dfcTime:
        text = entry->IsParentLink() ? std::string() : entry->GetTime().GetLabel24(true, false, false);
        break;
    case dfcSize:
        text = entry->GetDirectory() ? "<DIR>" : entry->GetSize();
        break;
    default:
        break;
    }
}

void CDialogFile::OnCellClick(unsigned row) {
    const CBaseFile* entry = m_view->GetEntry(static_cast<int>(row));
    // Clicking a folder leaves a typed name alone, so one can browse on and still save under it.
    if (entry != nullptr && !entry->GetDirectory() && m_name != nullptr) {
        m_name->SetText(entry->GetLabel(), false, false);
    }
    // This picks up the name text just set. The new selection is not known yet; it is reported
    // through UpdateObserver after the Click below.
    UpdateControls();
    m_view->Click(static_cast<int>(row));
}

void CDialogFile::OnCellDblClick(unsigned row) {
    const int index = static_cast<int>(row);
    const CBaseFile* entry = m_view->GetEntry(index);
    if (entry == nullptr) {
        return;
    }
    // A valid file that is already selected needs no answer from the browser and is confirmed at
    // once.
    if (!entry->GetDirectory() && entry->GetValid()) {
        if (m_name != nullptr) {
            m_name->SetText(entry->GetLabel(), false, false);
        }
        UpdateControls();
        if (index == m_view->GetSelected()) {
            OnConfirm();
            return;
        }
    }
    // The close waits for the browser's answer, and only for this row.
    m_armed_row = entry->GetDirectory() ? -1 : index;
    m_view->DblClick(index);
}

void CDialogFile::OnChange(CArea2* sender) {
    // Needed for more than tidiness: m_name and the boxes are null in some modes and would match a
    // null sender below.
    if (sender == nullptr) {
        return;
    }
    if (sender == m_confirm) {
        OnConfirm();
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    } else if (sender == m_folder) {
        CApp::OpenFolder("");
    } else if (sender == m_name) {
        UpdateControls();
    } else {
        for (unsigned i = 0; i < c_filter_boxes; ++i) {
            if (sender == m_boxes[i]) {
                OnFilterBox(i);
            }
        }
    }
}

bool CDialogFile::Choosable(int row) const {
    const CBaseFile* entry = m_view->GetEntry(row);
    // A row without an entry is not choosable; an entry that is not valid is choosable only where
    // m_valid_only is off.
    return entry != nullptr && (entry->GetValid() || !m_valid_only);
}

void CDialogFile::UpdateControls() {
    // The grid takes at most c_max_rows rows, however many entries the folder holds.
    m_list->SetRows(std::min(m_view->GetCount(), CAreaGrid::c_max_rows));
    const bool typed = m_name != nullptr && !m_name->GetText().empty();
    // Typed text enables the button even when nothing choosable is selected. UpdateObserver relies
    // on this state when it decides whether an armed double click may confirm.
    m_confirm->SetEnabled(Choosable(m_view->GetSelected()) || typed);
    if (m_import) {
        for (unsigned i = 0; i < c_filter_boxes; ++i) {
            // m_filter is the one source for the boxes: their state is derived from its letters
            // each time, so "ug" turns on "Universes" and "Groups" and turns off the rest.
            m_boxes[i]->SetOn(m_filter.find(c_filter_letters[i]) != std::string::npos);
        }
    }
}

void CDialogFile::OnConfirm() {
    if (!m_save) {
        m_modal_result = mrOk;
        return;
    }
    // The extension goes into the field before the existence check, so that "show" is tested as
    // "show.xml" and Get later returns the same path to the owner. An empty field is left empty,
    // and the selected entry is used.
    if (!m_name->GetText().empty()) {
        m_name->SetValue(WithExtension(m_name->GetText(), "xml"), false);
    }
    if (AlreadyExists()) {
        AreYouSure();
    } else {
        m_modal_result = mrOk;
    }
}

void CDialogFile::AreYouSure() {
    // The name field beneath would keep the keys: Return and Escape are the
    // question's now.
    SetFocus(nullptr);
    // Kept so that OnClose can tell this popup from others; m_modal_result stays unset until the
    // answer arrives there.
    m_question = new CDialogNotification(this);
    m_question->SetEnableCancel(true);
    m_question->SetCaption("Overwrite?", true);
    m_question->SetMessage1(OverwriteLine(Get()), false);
    m_question->SetMessage2("Do you want to overwrite the existing file?", true);
    m_question->SetColourPen(c_colour_dialog_pen);
    AddPopup(m_question, false);
}

void CDialogFile::OnFilterBox(unsigned index) {
    const char letter = c_filter_letters[index];
    if (m_boxes[index]->GetOn()) {
        m_filter += letter;
    } else {
        // Removes each occurrence, so a letter given twice to SetImportFilter goes as well: "ufgf"
        // without 'f' is "ug".
        std::erase(m_filter, letter);
    }
    UpdateControls();
}

// --- the area's slots ---

void CDialogFile::UpdateObserver(CSubject* subject, unsigned code) {
    if (m_view->IsBrowser(subject)) {
        if (code == ncRelease) {
            // A close waiting for this browser can no longer be answered, so it is disarmed.
            m_armed_row = -1;
            m_view->Release();
            UpdateControls();
        } else if (code == ncSelection || code == ncFolder) {
            // The armed row is taken out and cleared first, so one double click can be completed
            // by the next selection or folder answer but not by a later one.
            const int armed = m_armed_row;
            m_armed_row = -1;
            m_list->Invalidate();
            UpdateControls();
            // UpdateControls has to run before this test, since it sets the enabled state read
            // here for the new selection.
            if (armed >= 0 && armed == m_view->GetSelected() && m_confirm->GetEnabled()) {
                OnConfirm();
            }
        } else if (code == ncModified) {
            // The armed row survives this code, as the answer it waits for is a selection or a
            // folder change.
            UpdateControls();
        } else {
            m_view->Rebuild();
            UpdateControls();
        }
        return;
    }
    // From here on the subject is not the browser but possibly one of the observed entries; on
    // release the view has to drop it.
    if (code == ncRelease) {
        m_view->Forget(subject);
        return;
    }
    const int index = m_view->IndexOfObserved(subject);
    if (index >= 0) {
        // A change in an entry may make it choosable or not, so the confirming button is updated
        // too, while just that one row is redrawn.
        UpdateControls();
        m_list->InvalidateRow(static_cast<unsigned>(index));
    }
}

void CDialogFile::OnKeyDown(int key, bool& handled) {
    // The call stands left of the || so that it runs even if the key is already handled, and an
    // earlier true is kept.
    handled = PressForKey(key, m_confirm, m_cancel) || handled;
}

void CDialogFile::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_confirm, m_cancel) || handled;
}

void CDialogFile::OnResize() {
    // The caption and the buttons are created before m_list, so a non-null list vouches for them;
    // m_name comes later and is tested on its own.
    if (m_list == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_dialog_file_gap;
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    // At 900 wide the buttons start at 900 - 100 - 4 = 796. Import mode fixes them at 700, so they
    // end at 800 and leave the space from 805 on to the filter boxes.
    const int buttons = m_import ? c_import_button_left : w - static_cast<int>(c_dialog_file_button_width) - gap;
    CRect column;
    column.Init(buttons, gap, static_cast<int>(c_dialog_file_button_width), h - 2 * gap);
    ArrangeControls({m_folder, nullptr, nullptr, m_confirm, m_cancel}, column, gap, 0);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    // Read after ArrangeControls has placed the confirming button, because the list and the name
    // field fill the space between caption and buttons.
    const int width = std::max(0, m_confirm->GetLeft() - left - gap);
    int bottom = h - gap;
    if (m_name != nullptr) {
        m_name->SetWidth(static_cast<unsigned>(width));
        Place(m_name, left, h - static_cast<int>(m_name->GetHeight()) - gap);
        // With a name field the list ends one gap above it instead of one gap above the lower
        // edge.
        bottom = m_name->GetTop() - gap;
    }
    CRect list;
    list.Init(left, gap, width, std::max(0, bottom - gap));
    m_list->SetRect(list);
    for (unsigned i = 0; i < c_dialog_file_widths.size(); ++i) {
        m_list->SetCustomWidth(i + 1, c_dialog_file_widths[i]);
    }
    // Column 0 comes last, since the remaining width depends on the three widths set just before.
    m_list->SetCustomWidth(0, m_list->GetColumnWidthLeft(0, 0));
    if (m_import) {
        CRect filter;
        filter.Init(c_filter_left, gap, std::max(0, w - c_filter_left), h - 2 * gap);
        std::vector<CArea2*> cells = {m_filter_label};
        cells.insert(cells.end(), m_boxes.begin(), m_boxes.end());
        ArrangeControls(cells, filter, gap, 0);
    }
    CDialog::OnResize();
}

void CDialogFile::OnClose(CArea2* popup, TModalResult result) {
    // The null check keeps a null popup from matching while no question is open. An answer other
    // than mrOk leaves the dialog open with the name still in its field.
    if (popup != nullptr && popup == m_question) {
        if (result == mrOk) {
            m_modal_result = mrOk;
        }
        m_question = nullptr;
    }
}
