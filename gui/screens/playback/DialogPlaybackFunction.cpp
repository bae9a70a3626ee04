#include "gui/screens/playback/DialogPlaybackFunction.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"

#include <algorithm>

namespace {

constexpr int c_playback_function_gap = 4;
constexpr unsigned c_playback_function_button_width = 100;

CAreaButtonSoft* PlaybackFunctionButton(CDialogPlaybackFunction* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogPlaybackFunction::WrapperButton);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogPlaybackFunction::CDialogPlaybackFunction(CArea2* parent, unsigned user)
    : CDialog(parent, c_width, c_height), m_user(user) {
    m_class_name = "CDialogPlaybackFunction";
    SetColourBrush(c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Select Function", true, true, true);
    AddArea(m_caption, false);
    m_ok = PlaybackFunctionButton(this, "Ok");
    m_cancel = PlaybackFunctionButton(this, "Cancel");
    m_list = new CAreaGrid(this, true, false);
    m_list->SetOnGetCaption(this, WrapperGetCaption);
    m_list->SetOnGetCell(this, WrapperGetCell);
    m_list->SetOnClick(this, WrapperSelect);
    m_list->SetColumns(1);
    m_list->SetRows(c_rows);
    AddArea(m_list, false);
    m_ok->SetEnabled(true);
    OnResize();
}

CDialogPlaybackFunction::~CDialogPlaybackFunction() = default;

void CDialogPlaybackFunction::Set(TPlaybackFunction function) {
    m_selected = static_cast<int>(function);
    if (function < c_rows) {
        m_list->Goto(function, false);
    }
    m_list->Invalidate();
}

void CDialogPlaybackFunction::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)self;
    (void)grid;
    (void)column;
    caption = "FUNCTION";
}

void CDialogPlaybackFunction::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                             CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)column;
    (void)icons;
    const auto* dialog = static_cast<const CDialogPlaybackFunction*>(self);
    text = CBasePlayback::FunctionToString(static_cast<TPlaybackFunction>(row));
    highlighted = static_cast<int>(row) == dialog->m_selected;
    colour = highlighted ? dialog->m_colour_brush : dialog->m_colour_pen;
}

void CDialogPlaybackFunction::WrapperSelect(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    static_cast<CDialogPlaybackFunction*>(self)->OnSelect(row);
}

void CDialogPlaybackFunction::WrapperButton(void* self, CArea2* sender) {
    static_cast<CDialogPlaybackFunction*>(self)->OnButton(sender);
}

void CDialogPlaybackFunction::OnSelect(unsigned row) {
    m_selected = static_cast<int>(row);
    Invalidate();
    m_list->SetRows(c_rows);
    m_list->Invalidate();
    m_ok->SetEnabled(m_selected >= 0 && m_selected < static_cast<int>(c_rows));
}

void CDialogPlaybackFunction::OnButton(CArea2* sender) {
    EndOn(sender, m_ok, m_cancel);
}

void CDialogPlaybackFunction::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogPlaybackFunction::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogPlaybackFunction::OnResize() {
    if (m_list == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_playback_function_gap;
    const int button_width = static_cast<int>(c_playback_function_button_width);
    const int button_height = std::max(0, (h - 16) / 5);
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    m_cancel->SetWidth(static_cast<unsigned>(button_width));
    m_cancel->SetHeight(static_cast<unsigned>(button_height));
    Place(m_cancel, w - gap - button_width, h - gap - button_height);
    m_ok->SetWidth(static_cast<unsigned>(button_width));
    m_ok->SetHeight(static_cast<unsigned>(button_height));
    Place(m_ok, m_cancel->GetLeft(), m_cancel->GetTop() - gap - button_height);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    m_list->SetWidth(static_cast<unsigned>(std::max(0, m_ok->GetLeft() - gap - left)));
    m_list->SetHeight(static_cast<unsigned>(std::max(0, h - 2 * gap)));
    Place(m_list, left, gap);
    CDialog::OnResize();
}
