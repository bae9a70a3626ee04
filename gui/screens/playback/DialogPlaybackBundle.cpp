#include "gui/screens/playback/DialogPlaybackBundle.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/cue/PrxPlayback.h"

#include <algorithm>

namespace {

constexpr int c_playback_bundle_gap = 4;
constexpr int c_playback_bundle_button_width = 100;

CAreaButtonSoft* PlaybackBundleButton(CDialogPlaybackBundle* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogPlaybackBundle::WrapperButton);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogPlaybackBundle::CDialogPlaybackBundle(CArea2* parent, CProxyLantara* root) : CDialog(parent, c_width, c_height) {
    (void)root;
    m_class_name = "CDialogPlaybackBundle";
    SetColourBrush(c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Playback Bundle", true, true, true);
    AddArea(m_caption, false);
    m_ok = PlaybackBundleButton(this, "Ok");
    m_cancel = PlaybackBundleButton(this, "Cancel");
    m_list = new CAreaGrid(this, true, false);
    m_list->SetOnGetCell(this, WrapperGetCell);
    m_list->SetOnClick(this, WrapperSelect);
    m_list->SetColumns(1);
    m_list->SetRows(c_bundles);
    AddArea(m_list, false);
    OnResize();
}

CDialogPlaybackBundle::~CDialogPlaybackBundle() = default;

void CDialogPlaybackBundle::Set(const CPrxPlayback* playback) {
    if (playback == nullptr) {
        return;
    }
    m_bundle = std::min(playback->GetBundle(), c_bundles - 1);
    m_list->Goto(m_bundle, false);
    m_list->Invalidate();
}

void CDialogPlaybackBundle::Get(CPrxPlayback* playback) const {
    if (playback != nullptr) {
        playback->SetBundle(m_bundle);
    }
}

void CDialogPlaybackBundle::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                           CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)column;
    (void)icons;
    const auto* dialog = static_cast<const CDialogPlaybackBundle*>(self);
    text = row == 0 ? "None" : std::to_string(row);
    highlighted = row == dialog->m_bundle;
    colour = highlighted ? dialog->m_colour_brush : dialog->m_colour_pen;
}

void CDialogPlaybackBundle::WrapperSelect(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    auto* dialog = static_cast<CDialogPlaybackBundle*>(self);
    if (row < c_bundles) {
        dialog->m_bundle = row;
        dialog->m_list->Invalidate();
    }
}

void CDialogPlaybackBundle::WrapperButton(void* self, CArea2* sender) {
    auto* dialog = static_cast<CDialogPlaybackBundle*>(self);
    if (sender == dialog->m_ok) {
        dialog->m_modal_result = mrOk;
    } else if (sender == dialog->m_cancel) {
        dialog->m_modal_result = mrCancel;
    }
}

void CDialogPlaybackBundle::OnKeyDown(int key, bool& handled) {
    CAreaButtonSoft* button = key == c_key_return ? m_ok : key == c_key_escape ? m_cancel : nullptr;
    if (button != nullptr) {
        button->ClickDown();
        handled = true;
    }
}

void CDialogPlaybackBundle::OnKeyUp(int key, bool& handled) {
    CAreaButtonSoft* button = key == c_key_return ? m_ok : key == c_key_escape ? m_cancel : nullptr;
    if (button != nullptr) {
        button->ClickUp();
        handled = true;
    }
}

void CDialogPlaybackBundle::OnResize() {
    if (m_list == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_playback_bundle_gap;
    const int height = std::max(0, (h - 16) / 5);
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    for (CAreaButtonSoft* button : {m_ok, m_cancel}) {
        button->SetWidth(static_cast<unsigned>(c_playback_bundle_button_width));
        button->SetHeight(static_cast<unsigned>(height));
    }
    Place(m_cancel, w - gap - c_playback_bundle_button_width, h - gap - height);
    Place(m_ok, m_cancel->GetLeft(), m_cancel->GetTop() - gap - height);
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    m_list->SetWidth(static_cast<unsigned>(std::max(0, m_ok->GetLeft() - gap - left)));
    m_list->SetHeight(static_cast<unsigned>(std::max(0, h - 2 * gap)));
    Place(m_list, left, gap);
    CDialog::OnResize();
}
