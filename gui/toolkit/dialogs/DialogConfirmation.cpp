/*
 * Asks a question with two or three buttons and turns the clicked one into the modal result that
 * ends the dialog. Clicks arrive at OnButtonChange through the callback each button is given; keys
 * are passed on for the confirm and cancel buttons only, so "Don't Save" has none. The layout
 * starts from the cancel button at the bottom right and works leftwards, then gives the labels the
 * width beside the caption.
 */
#include "gui/toolkit/dialogs/DialogConfirmation.h"

#include "app/App.h"
#include "base/Connection.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaLabel.h"

namespace {

constexpr unsigned c_confirmation_width = 400;
constexpr unsigned c_confirmation_height = 200;
constexpr int c_confirmation_gap = 4;

// The dialog is bound as the callback's user pointer, so the click reaches this very instance. The
// caller still has to add the button to the dialog.
CAreaButtonSoft* ConfirmationButton(CDialogConfirmation* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogConfirmation::OnButtonChange>);
    return button;
}

} // namespace

CDialogConfirmation::CDialogConfirmation(CArea2* owner, bool withDontSave)
    : CDialog(owner, CApp::GetRetina() ? 2 * c_confirmation_width : c_confirmation_width,
              CApp::GetRetina() ? 2 * c_confirmation_height : c_confirmation_height),
      m_with_dont_save(withDontSave) {
    m_class_name = "CDialogConfirmation";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Are you sure?", true, true, true);
    AddArea(m_caption, false);
    m_confirm = ConfirmationButton(this, withDontSave ? "Save" : "Ok");
    AddArea(m_confirm, false);
    m_cancel = ConfirmationButton(this, "Cancel");
    AddArea(m_cancel, false);
    if (withDontSave) {
        m_dont_save = ConfirmationButton(this, "Don't Save");
        AddArea(m_dont_save, false);
    }
    m_first = new CAreaLabel(this, false, false);
    AddArea(m_first, false);
    m_second = new CAreaLabel(this, false, false);
    AddArea(m_second, false);
}

CDialogConfirmation::~CDialogConfirmation() = default;

void CDialogConfirmation::Set(const std::string& text, bool translate) {
    m_first->SetLabel(text, translate, false, false);
}

void CDialogConfirmation::SetSecondLine(const std::string& text, bool translate) {
    m_second->SetLabel(text, translate, false, false);
}

void CDialogConfirmation::OnButtonChange(CArea2* button) {
    // Needed before the comparisons: without a "Don't Save" button m_dont_save is null, and a null
    // sender would match it and answer mrNo.
    if (button == nullptr) {
        return;
    }
    if (button == m_confirm) {
        m_modal_result = mrOk;
    } else if (button == m_cancel) {
        m_modal_result = mrCancel;
    } else if (button == m_dont_save) {
        m_modal_result = mrNo;
    }
}

void CDialogConfirmation::OnKeyDown(int key, bool& handled) {
    // The call stands left of the || so that it runs even when the key is already handled, and an
    // earlier true is kept.
    handled = PressForKey(key, m_confirm, m_cancel) || handled;
}

void CDialogConfirmation::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_confirm, m_cancel) || handled;
}

void CDialogConfirmation::OnResize() {
    // The second label is created last, so once it exists the other children do too. A resize
    // before that lays out nothing and builds no background.
    if (m_second == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_confirmation_gap;
    m_caption->SetHeight(m_height);
    // For a 400 x 200 dialog and an 80 x 30 button this gives left 316 and top 166; the confirm
    // button, made the same size, then lands at left 232.
    Place(m_cancel, w - static_cast<int>(m_cancel->GetWidth()) - gap,
          h - static_cast<int>(m_cancel->GetHeight()) - gap);
    m_confirm->SetWidthAndHeight(m_cancel->GetWidth(), m_cancel->GetHeight(), false);
    Place(m_confirm, m_cancel->GetLeft() - static_cast<int>(m_confirm->GetWidth()) - gap, m_cancel->GetTop());
    if (m_dont_save != nullptr) {
        Place(m_dont_save, m_confirm->GetLeft() - static_cast<int>(m_dont_save->GetWidth()) - gap, m_confirm->GetTop());
    }
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    const int width = w - left - gap;
    // The first line alone is centred vertically and the second hangs below it: at height 200 with
    // labels 20 high, their tops are 90 and 114.
    Place(m_first, left, h / 2 - static_cast<int>(m_first->GetHeight()) / 2);
    // A caption wider than the dialog would make the width negative, so it stops at 0 before the
    // unsigned cast.
    m_first->SetWidth(width > 0 ? static_cast<unsigned>(width) : 0);
    m_second->SetWidth(m_first->GetWidth());
    Place(m_second, left, m_first->GetTop() + static_cast<int>(m_first->GetHeight()) + gap);
    CDialog::OnResize();
}

// The order is entirely that of CConnection's operator<, which must be a strict weak ordering if a
// standard sort is given this function.
bool SortLT(const CConnection& a, const CConnection& b) {
    return a < b;
}
