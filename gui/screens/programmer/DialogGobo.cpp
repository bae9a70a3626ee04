#include "gui/screens/programmer/DialogGobo.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/ProxyPersonality.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/fixture/PrxGoboLibrary.h"
#include "proxy/fixture/PrxGoboManager.h"

#include <algorithm>

namespace {

constexpr int c_gobo_gap = 4;
constexpr unsigned c_gobo_button_width = 100;
constexpr unsigned c_gobo_library_width = 150;

CAreaButtonSoft* GoboButton(CDialogGobo* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogGobo::WrapperChange);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogGobo::CDialogGobo(CArea2* parent, CProxyPersonality* root)
    : CArea2(parent, c_width, c_height), m_manager(root->GetGoboManager()),
      m_library_selection(std::make_unique<CSelection<CPrxGoboLibrary>>(c_selection_limit)),
      m_gobo_selection(std::make_unique<CSelection<CPrxGobo>>(c_selection_limit)) {
    m_class_name = "CDialogGobo";
    SetColourBrush(c_colour_brush);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Select Gobo", true, true, true);
    AddArea(m_caption, false);
    m_ok = GoboButton(this, "Ok");
    m_cancel = GoboButton(this, "Cancel");
    m_libraries = new CAreaGrid(this, true, false);
    m_libraries->SetColumns(1);
    m_libraries->SetOnGetCaption(this, AreaCallback<&CDialogGobo::OnGetCaption>);
    m_libraries->SetOnGetCell(this, WrapperGetCell);
    m_libraries->SetOnClick(this, AreaCallback<&CDialogGobo::OnSelect>);
    AddArea(m_libraries, false);
    m_gobos = new CAreaGrid(this, true, true);
    m_gobos->SetColumns(c_columns);
    m_gobos->SetOnGetCaption(this, AreaCallback<&CDialogGobo::OnGetCaption>);
    m_gobos->SetOnGetCell(this, WrapperGetCell);
    m_gobos->SetOnDblClick(this, WrapperDblClick);
    m_gobos->SetOnRectChanged(this, WrapperChange);
    AddArea(m_gobos, false);
    AddSubject(m_library_selection.get());
    AddSubject(m_gobo_selection.get());
    UpdateControls();
    m_library_selection->Set(m_manager->GetItem(0u), false);
    OnResize();
}

CDialogGobo::~CDialogGobo() {
    RemoveSubject(m_library_selection.get());
    RemoveSubject(m_gobo_selection.get());
}

// --- value ---

void CDialogGobo::Set(const std::string& text) {
    SetGobo(m_manager->StringToGobo(text));
}

void CDialogGobo::SetGobo(CPrxGobo* gobo) {
    m_library_selection->Clear(false);
    m_edited = false;
    if (gobo == nullptr || gobo->GetLibrary() == nullptr) {
        return;
    }
    m_library_selection->Set(gobo->GetLibrary(), false);
    m_gobo_selection->Set(gobo, false);
    const auto index = static_cast<unsigned>(std::max(0, gobo->GetIndex()));
    // The frame shows the chosen gobo; its report picks the same gobo again.
    CRect cell;
    cell.Init(static_cast<int>(index % c_columns), static_cast<int>(index / c_columns), 1, 1);
    m_gobos->SetSelectionRect(cell);
    m_libraries->Goto(static_cast<unsigned>(std::max(0, gobo->GetLibrary()->GetIndex())), false);
    m_gobos->Goto(index / c_columns, false);
    // The grid's report of the frame just set was no choice of the operator.
    m_edited = false;
}

std::string CDialogGobo::Get() const {
    return m_manager->GoboToString(GetGobo());
}

void CDialogGobo::UpdateControls() {
    m_libraries->SetRows(m_manager->GetCount());
    const CPrxGoboLibrary* library = GetLibrary();
    m_gobos->SetRows(library != nullptr ? library->GetCount() / c_columns + 1 : 0);
    m_libraries->Invalidate();
    m_gobos->Invalidate();
}

CPrxGobo* CDialogGobo::GoboAtSelection() const {
    const CPrxGoboLibrary* library = GetLibrary();
    const CRect& rect = m_gobos->GetSelectionRect();
    if (library == nullptr || rect.GetWidth() == 0 || rect.GetHeight() == 0 || rect.GetLeft() < 0 ||
        rect.GetTop() < 0) {
        return nullptr;
    }
    return library->GetItem(static_cast<unsigned>(rect.GetLeft()) + static_cast<unsigned>(rect.GetTop()) * c_columns);
}

// --- observers ---

void CDialogGobo::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == m_library_selection.get()) {
        UpdateObserverSelectionLibrary(code);
    } else if (subject == m_gobo_selection.get()) {
        UpdateObserverSelectionGobo(code);
    }
}

void CDialogGobo::UpdateObserverSelectionLibrary(unsigned code) {
    (void)code;
    m_gobo_selection->Clear(false);
    UpdateControls();
}

void CDialogGobo::UpdateObserverSelectionGobo(unsigned code) {
    (void)code;
    UpdateControls();
}

// --- grids ---

void CDialogGobo::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                 CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    static_cast<const CDialogGobo*>(self)->OnGetCell(grid, column, row, text, colour, highlighted, icons);
}

void CDialogGobo::WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    static_cast<CDialogGobo*>(self)->OnDblClick(grid, column, row);
}

void CDialogGobo::WrapperChange(void* self, CArea2* control) {
    static_cast<CDialogGobo*>(self)->OnChange(control);
}

void CDialogGobo::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (column != 0) {
        return;
    }
    if (grid == m_libraries) {
        caption = CApp::Translate("Library", true);
    } else if (grid == m_gobos) {
        caption = CApp::Translate("Gobo", true);
    }
}

void CDialogGobo::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                            bool& highlighted, std::vector<COrvelImage>& icons) const {
    if (grid == m_libraries) {
        CPrxGoboLibrary* library = m_manager->GetItem(row);
        if (library == nullptr) {
            return;
        }
        text = library->GetLabel();
        highlighted = m_library_selection->IsSelected(library);
        colour = highlighted ? m_colour_brush : m_colour_pen;
        return;
    }
    const CPrxGoboLibrary* library = GetLibrary();
    CPrxGobo* gobo = library != nullptr && column < c_columns ? library->GetItem(column + row * c_columns) : nullptr;
    if (gobo != nullptr) {
        text = gobo->GetLabel();
        icons.push_back(gobo->GetImage());
    }
}

void CDialogGobo::OnSelect(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    if (grid != m_libraries) {
        return;
    }
    if (CPrxGoboLibrary* library = m_manager->GetItem(row)) {
        m_library_selection->Set(library, false);
    }
}

void CDialogGobo::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    (void)row;
    if (grid != m_gobos || GetLibrary() == nullptr) {
        return;
    }
    m_gobo_selection->Set(GoboAtSelection(), false);
    m_edited = true;
    m_modal_result = mrOk;
}

void CDialogGobo::OnChange(CArea2* control) {
    if (control == m_ok) {
        m_modal_result = mrOk;
    } else if (control == m_cancel) {
        m_modal_result = mrCancel;
    } else if (control == m_gobos && GetLibrary() != nullptr) {
        m_gobo_selection->Set(GoboAtSelection(), false);
        m_edited = true;
    }
}

// --- keys and layout ---

void CDialogGobo::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogGobo::OnKeyUp(int key, bool& handled) {
    if (key == CDialog::c_key_escape) {
        m_cancel->ClickUp();
        handled = true;
    } else if (key == CDialog::c_key_return) {
        m_ok->ClickUp();
        handled = true;
    }
}

void CDialogGobo::OnResize() {
    if (m_gobos == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    m_cancel->SetWidth(c_gobo_button_width);
    CDialog::Place(m_cancel, w - static_cast<int>(c_gobo_button_width), h - static_cast<int>(m_cancel->GetHeight()));
    m_ok->SetWidth(c_gobo_button_width);
    m_ok->SetHeight(m_cancel->GetHeight());
    CDialog::Place(m_ok, m_cancel->GetLeft(), m_cancel->GetTop() - c_gobo_gap - static_cast<int>(m_ok->GetHeight()));
    const int libraries_left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + c_gobo_gap;
    m_libraries->SetWidth(c_gobo_library_width);
    m_libraries->SetHeight(m_height);
    CDialog::Place(m_libraries, libraries_left, 0);
    const int gobos_left = libraries_left + static_cast<int>(c_gobo_library_width) + c_gobo_gap;
    m_gobos->SetWidth(static_cast<unsigned>(std::max(0, m_ok->GetLeft() - c_gobo_gap - gobos_left)));
    m_gobos->SetHeight(m_height);
    CDialog::Place(m_gobos, gobos_left, 0);
}
