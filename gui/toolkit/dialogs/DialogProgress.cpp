/*
 * The owner drives this panel: it feeds positions through SetProgress and learns the end from
 * m_modal_result, which Close and the "Cancel" button set. Nothing closes by itself when the bar
 * is full. Colour, key codes and placement are borrowed from CDialog's static members, although
 * the class derives from CArea2 directly.
 */
#include "gui/toolkit/dialogs/DialogProgress.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "gui/toolkit/dialogs/Dialog.h"

namespace {

constexpr unsigned c_progress_dialog_width = 400;
constexpr unsigned c_progress_dialog_height = 150;
constexpr unsigned c_progress_cancel_width = 100;
constexpr unsigned c_progress_cancel_height = 40;

} // namespace

CDialogProgress::CDialogProgress(CArea2* owner, const std::string& caption, bool withCancel)
    : CArea2(owner, false, c_progress_dialog_width, c_progress_dialog_height) {
    m_class_name = "CDialogProgress";
    m_colour_brush = CDialog::c_colour_dialog;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel(caption, true, true, true);
    AddArea(m_caption, false);
    m_bar = new CAreaProgressBar(this);
    AddArea(m_bar, false);
    // Without the button m_cancel stays null, and the key handlers and OnResize test for that.
    if (withCancel) {
        m_cancel = new CAreaButtonSoft(this, false);
        m_cancel->SetLabel("Cancel", true, false, false);
        m_cancel->SetOnClick(this, AreaCallback<&CDialogProgress::OnChange>);
        AddArea(m_cancel, false);
    }
}

CDialogProgress::~CDialogProgress() = default;

void CDialogProgress::SetProgress(float position) {
    m_bar->SetPosition(position);
}

void CDialogProgress::Close() {
    m_modal_result = mrOk;
}

void CDialogProgress::OnChange(CArea2* button) {
    // The null test matters: in a panel without "Cancel", a null source would equal m_cancel and
    // count as a cancel.
    if (button != nullptr && button == m_cancel) {
        m_modal_result = mrCancel;
    }
}

void CDialogProgress::OnKeyDown(int key, bool& handled) {
    // Without the button Escape is left unhandled, so others may still act on it.
    if (key == CDialog::c_key_escape && m_cancel != nullptr) {
        m_cancel->ClickDown();
        handled = true;
    }
}

void CDialogProgress::OnKeyUp(int key, bool& handled) {
    if (key == CDialog::c_key_escape && m_cancel != nullptr) {
        m_cancel->ClickUp();
        handled = true;
    }
}

void CDialogProgress::OnResize() {
    // The caption is created before the bar, so a non-null m_bar vouches for both; "Cancel" comes
    // later and needs its own test.
    if (m_bar == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    m_caption->SetHeight(m_height);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4;
    CDialog::Place(m_bar, left, m_bar->GetTop());
    m_bar->SetWidth(w - left - 4 > 0 ? static_cast<unsigned>(w - left - 4) : 0);
    if (m_cancel != nullptr) {
        // At 400 x 150 the button lands at 300, 110, flush with the right and bottom edges.
        m_cancel->SetWidthAndHeight(c_progress_cancel_width, c_progress_cancel_height, false);
        CDialog::Place(m_cancel, w - static_cast<int>(c_progress_cancel_width),
                       static_cast<int>(m_height) - static_cast<int>(c_progress_cancel_height));
    }
}
