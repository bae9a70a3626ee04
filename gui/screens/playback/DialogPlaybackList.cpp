/*
 * Builds and lays out a dialog around one list and passes the grid's callbacks on to the derived
 * class: a cell request ends in GetRow, a click in Choose. Clicks on the buttons go to EndOn, and
 * keys to PressForKey and ClickForKey, each with Ok and Cancel as the two candidates.
 */
#include "gui/screens/playback/DialogPlaybackList.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"

#include <algorithm>

namespace {

constexpr int c_playback_list_gap = 4;
constexpr int c_playback_list_button_width = 100;

CAreaButtonSoft* PlaybackListButton(CDialogPlaybackList* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogPlaybackList::WrapperButton);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogPlaybackList::CDialogPlaybackList(CArea2* parent, const char* class_name, const std::string& caption,
                                         unsigned rows)
    : CDialog(parent, c_width, c_height) {
    m_class_name = class_name;
    SetColourBrush(c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel(caption, true, true, true);
    AddArea(m_caption, false);
    m_ok = PlaybackListButton(this, "Ok");
    m_cancel = PlaybackListButton(this, "Cancel");
    m_list = new CAreaGrid(this, true, false);
    // The pointer goes in as a CDialogPlaybackList and the wrappers cast it back to that same
    // type, as a void pointer requires.
    m_list->SetOnGetCell(this, WrapperGetCell);
    m_list->SetOnClick(this, WrapperSelect);
    m_list->SetColumns(1);
    m_list->SetRows(rows);
    AddArea(m_list, false);
    // Comes last because the layout reads every part created above. During construction the call
    // reaches this class's OnResize, not an override in a derived class.
    OnResize();
}

CDialogPlaybackList::~CDialogPlaybackList() = default;

void CDialogPlaybackList::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                         CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)column;
    (void)icons;
    const auto* dialog = static_cast<const CDialogPlaybackList*>(self);
    if (dialog->GetRow(row, text, highlighted)) {
        colour = highlighted ? dialog->m_colour_brush : dialog->m_colour_pen;
    }
}

void CDialogPlaybackList::WrapperSelect(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    static_cast<CDialogPlaybackList*>(self)->Choose(row);
}

void CDialogPlaybackList::WrapperButton(void* self, CArea2* sender) {
    auto* dialog = static_cast<CDialogPlaybackList*>(self);
    dialog->EndOn(sender, dialog->m_ok, dialog->m_cancel);
}

void CDialogPlaybackList::OnKeyDown(int key, bool& handled) {
    // The call stands on the left so that it runs even when handled is already true, and an
    // earlier true is never reset.
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogPlaybackList::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogPlaybackList::OnResize() {
    // The list is the last part the constructor creates, so while it is null other parts may be
    // missing too.
    if (m_list == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_playback_list_gap;
    // At the default height of 300 each button is (300 - 16) / 5 = 56 high.
    const int height = std::max(0, (h - 16) / 5);
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    for (CAreaButtonSoft* button : {m_ok, m_cancel}) {
        button->SetWidth(static_cast<unsigned>(c_playback_list_button_width));
        button->SetHeight(static_cast<unsigned>(height));
    }
    Place(m_cancel, w - gap - c_playback_list_button_width, h - gap - height);
    // Ok is placed from Cancel's position, and the list's width below from Ok's left edge, so this
    // order matters. At 600 by 300 Cancel is at 496, 240 and Ok at 496, 180.
    Place(m_ok, m_cancel->GetLeft(), m_cancel->GetTop() - gap - height);
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    m_list->SetWidth(static_cast<unsigned>(std::max(0, m_ok->GetLeft() - gap - left)));
    m_list->SetHeight(static_cast<unsigned>(std::max(0, h - 2 * gap)));
    Place(m_list, left, gap);
    CDialog::OnResize();
}
