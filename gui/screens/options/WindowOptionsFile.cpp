#include "gui/screens/options/WindowOptionsFile.h"

#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "gui/toolkit/dialogs/DialogNotification.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/device/PrxFileManager.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float c_file_proportion_open = 0.4f;
constexpr float c_file_proportion_import = 0.5f;

CAreaButtonSoft* OptionsFileButton(CWindowOptionsFile* page) {
    auto* button = new CAreaButtonSoft(page, false);
    button->SetOnClick(page, AreaCallback<&CWindowOptionsFile::OnChange>);
    page->AddArea(button, false);
    return button;
}

} // namespace

CWindowOptionsFile::CWindowOptionsFile(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 100u, 100u), m_new(nullptr), m_open(nullptr), m_import(nullptr), m_save_as(nullptr),
      m_field(nullptr), m_root(root), m_caption(new CAreaCaptionBar(this, false)),
      m_files(root == nullptr ? nullptr : root->GetFileManager()),
      m_options(root == nullptr ? nullptr : root->GetOptions()) {
    m_class_name = "CWindowOptionsFile";
    AddArea(m_caption, false);
    m_open = OptionsFileButton(this);
    m_import = OptionsFileButton(this);
    m_save_as = OptionsFileButton(this);
    m_new = OptionsFileButton(this);
    m_field = new CAreaEditField(this, false, true);
    m_field->SetLabelWidth(c_label_width);
    AddArea(m_field, false);
}

CWindowOptionsFile::~CWindowOptionsFile() {
    RemoveSubject(m_options);
}

void CWindowOptionsFile::UpdateControls() {
    if (m_options != nullptr) {
        m_field->SetText(m_options->GetLastSaved().string(), false, false);
    }
}

void CWindowOptionsFile::SetLabels() {
    m_caption->SetLabel("File menu", true, true, true);
    m_open->SetLabel("Open", true, false, false);
    m_import->SetLabel("Import", true, false, false);
    m_save_as->SetLabel("Save as", true, false, false);
    m_new->SetLabel("New", true, false, false);
    m_field->SetLabel("Current filename", true, false, false);
}

void CWindowOptionsFile::UpdateObserverOptions(unsigned code) {
    if (code == ncAll || code == ncFilename) {
        UpdateControls();
    }
    if (code == ncAll || code == ncLanguage) {
        SetLabels();
    }
}

void CWindowOptionsFile::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == m_options) {
        UpdateObserverOptions(code);
    }
}

void CWindowOptionsFile::OnChange(CArea2* button) {
    if (m_files == nullptr) {
        return;
    }
    if (button == m_new) {
        OpenNewQuestion();
    } else if (button == m_open) {
        m_dialog_open = OpenFileDialog("Open", c_file_proportion_open, false);
    } else if (button == m_import) {
        m_dialog_import = OpenFileDialog("Import", c_file_proportion_import, true);
    } else if (button == m_save_as) {
        m_dialog_save_as = OpenFileDialog("Save as", c_file_proportion_open, false);
    }
}

void CWindowOptionsFile::OpenNewQuestion() {
    auto* dialog = new CDialogNotification(this);
    dialog->SetEnableCancel(true);
    dialog->SetColourPen(c_colour_question);
    dialog->SetCaption("New Show File", true);
    dialog->SetMessage1("This action cannot be undone", true);
    dialog->SetMessage2("Are you sure?", true);
    m_dialog_new = dialog;
    AddPopup(dialog, false);
}

CDialogFile* CWindowOptionsFile::OpenFileDialog(const char* mode, float proportion, bool import) {
    auto* dialog = new CDialogFile(this, m_root, mode);
    dialog->ShrinkToProportion(proportion);
    if (import) {
        // The sections of the last import start ticked. The filter widens the
        // dialog to the column of its boxes and its buttons, which a shrink
        // afterwards would leave outside the dialog.
        dialog->SetImportFilter(m_files->GetImportFilter());
    }
    const std::filesystem::path last = m_options != nullptr ? m_options->GetLastSaved() : std::filesystem::path();
    if (!last.empty()) {
        dialog->Set(last);
    }
    AddPopup(dialog, false);
    return dialog;
}

void CWindowOptionsFile::OnClose(CArea2* popup, TModalResult result) {
    if (popup == nullptr) {
        return;
    }
    const bool ok = result == mrOk;
    if (popup == m_dialog_new) {
        if (ok) {
            m_files->New();
        }
        m_dialog_new = nullptr;
    } else if (popup == m_dialog_open) {
        if (ok) {
            m_files->Load(m_dialog_open->Get());
        }
        m_dialog_open = nullptr;
    } else if (popup == m_dialog_import) {
        if (ok) {
            m_files->SetImportFilter(m_dialog_import->GetImportFilter());
            m_files->Import(m_dialog_import->Get());
        }
        m_dialog_import = nullptr;
    } else if (popup == m_dialog_save_as) {
        // Saved from the next timer: the dialog still stands while this runs.
        if (ok) {
            m_pending_path = m_dialog_save_as->Get();
            m_save_pending = true;
            WakeTimers();
        }
        m_dialog_save_as = nullptr;
    }
}

void CWindowOptionsFile::OnTimer(float delta) {
    (void)delta;
    if (!m_save_pending) {
        TimerIdle();
        return;
    }
    m_save_pending = false;
    if (m_files != nullptr) {
        m_files->SaveAs(m_pending_path);
    }
    m_pending_path.clear();
}

void CWindowOptionsFile::OnKeyDown(int key, bool& handled) {
    (void)key;
    (void)handled;
}

void CWindowOptionsFile::OnResize() {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    CRect column;
    column.Init(width - c_button_width, 0, c_button_width, height);
    const std::vector<CArea2*> rows = {nullptr, nullptr, m_new, m_open, m_import, m_save_as};
    ArrangeControls(rows, column, c_gap, 0);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + static_cast<int>(c_gap);
    CRect field;
    field.Init(left, 0, std::max(0, width - left), static_cast<int>(m_open->GetHeight()));
    m_field->SetRect(field);
}

void CWindowOptionsFile::OnVisible() {
    if (!GetVisible() || m_options == nullptr) {
        RemoveSubject(m_options);
        return;
    }
    AddSubject(m_options);
    UpdateObserverOptions(ncAll);
}
