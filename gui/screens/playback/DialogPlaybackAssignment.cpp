#include "gui/screens/playback/DialogPlaybackAssignment.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"

#include <algorithm>

namespace {

constexpr int c_playback_assignment_gap = 4;
constexpr int c_playback_assignment_button_width = 100;

CAreaButtonSoft* PlaybackAssignmentButton(CDialogPlaybackAssignment* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogPlaybackAssignment::WrapperButton);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogPlaybackAssignment::CDialogPlaybackAssignment(CArea2* parent, CProxyLantara* root)
    : CDialog(parent, c_width, c_height), m_root(root) {
    m_class_name = "CDialogPlaybackAssignment";
    SetColourBrush(c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Assign Playback", true, true, true);
    AddArea(m_caption, false);
    m_ok = PlaybackAssignmentButton(this, "Ok");
    m_cancel = PlaybackAssignmentButton(this, "Cancel");
    m_list = new CAreaGrid(this, true, false);
    m_list->SetOnGetCell(this, WrapperGetCell);
    m_list->SetOnClick(this, WrapperSelect);
    m_list->SetColumns(1);
    m_list->SetRows(std::min(m_root->GetCueManager()->GetCount(), CAreaGrid::c_max_rows));
    AddArea(m_list, false);
    OnResize();
}

CDialogPlaybackAssignment::~CDialogPlaybackAssignment() = default;

void CDialogPlaybackAssignment::Set(const CPrxPlayback* playback) {
    m_chosen = -1;
    if (playback == nullptr) {
        return;
    }
    const CPrxCueManager* cuelists = m_root->GetCueManager();
    for (unsigned i = 0; i < cuelists->GetCount(); ++i) {
        if (cuelists->GetItem(i)->GetLabel() == playback->GetLabel()) {
            m_chosen = static_cast<int>(i);
            m_list->Goto(i, false);
            break;
        }
    }
    m_list->Invalidate();
}

void CDialogPlaybackAssignment::Set(const std::vector<const CPrxPlayback*>& playbacks) {
    Set(playbacks.empty() ? nullptr : playbacks.front());
}

CPrxCuelist* CDialogPlaybackAssignment::Get() const {
    return m_chosen < 0 ? nullptr : m_root->GetCueManager()->GetItem(static_cast<unsigned>(m_chosen));
}

void CDialogPlaybackAssignment::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row,
                                               std::string& text, CColour8& colour, bool& highlighted,
                                               std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)column;
    (void)icons;
    const auto* dialog = static_cast<const CDialogPlaybackAssignment*>(self);
    const CPrxCuelist* cuelist = dialog->m_root->GetCueManager()->GetItem(row);
    if (cuelist == nullptr) {
        return;
    }
    text = cuelist->GetLabel();
    highlighted = static_cast<int>(row) == dialog->m_chosen;
    colour = highlighted ? dialog->m_colour_brush : dialog->m_colour_pen;
}

void CDialogPlaybackAssignment::WrapperSelect(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    auto* dialog = static_cast<CDialogPlaybackAssignment*>(self);
    if (dialog->m_root->GetCueManager()->GetItem(row) != nullptr) {
        dialog->m_chosen = dialog->m_chosen == static_cast<int>(row) ? -1 : static_cast<int>(row);
        dialog->m_list->Invalidate();
    }
}

void CDialogPlaybackAssignment::WrapperButton(void* self, CArea2* sender) {
    auto* dialog = static_cast<CDialogPlaybackAssignment*>(self);
    if (sender == dialog->m_ok) {
        dialog->m_modal_result = mrOk;
    } else if (sender == dialog->m_cancel) {
        dialog->m_modal_result = mrCancel;
    }
}

void CDialogPlaybackAssignment::OnKeyDown(int key, bool& handled) {
    CAreaButtonSoft* button = key == c_key_return ? m_ok : key == c_key_escape ? m_cancel : nullptr;
    if (button != nullptr) {
        button->ClickDown();
        handled = true;
    }
}

void CDialogPlaybackAssignment::OnKeyUp(int key, bool& handled) {
    CAreaButtonSoft* button = key == c_key_return ? m_ok : key == c_key_escape ? m_cancel : nullptr;
    if (button != nullptr) {
        button->ClickUp();
        handled = true;
    }
}

void CDialogPlaybackAssignment::OnResize() {
    if (m_list == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_playback_assignment_gap;
    const int height = std::max(0, (h - 16) / 5);
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    for (CAreaButtonSoft* button : {m_ok, m_cancel}) {
        button->SetWidth(static_cast<unsigned>(c_playback_assignment_button_width));
        button->SetHeight(static_cast<unsigned>(height));
    }
    Place(m_cancel, w - gap - c_playback_assignment_button_width, h - gap - height);
    Place(m_ok, m_cancel->GetLeft(), m_cancel->GetTop() - gap - height);
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    m_list->SetWidth(static_cast<unsigned>(std::max(0, m_ok->GetLeft() - gap - left)));
    m_list->SetHeight(static_cast<unsigned>(std::max(0, h - 2 * gap)));
    Place(m_list, left, gap);
    CDialog::OnResize();
}
