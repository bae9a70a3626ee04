#include "gui/toolkit/dialogs/DialogMessage.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/dialogs/Dialog.h"

namespace {

constexpr unsigned c_message_width = 650;
constexpr unsigned c_message_height = 200;

CAreaButtonSoft* MessageButton(CDialogMessage* dialog, const char* label, bool hidden) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogMessage::OnButtonChange>);
    dialog->AddArea(button, hidden);
    return button;
}

} // namespace

CDialogMessage::CDialogMessage(CArea2* owner) : CArea2(owner, false, c_message_width, c_message_height) {
    m_class_name = "CDialogMessage";
    m_colour_brush = CDialog::c_colour_dialog;
    m_colour_pen = CDialog::c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_ok = MessageButton(this, "Ok", false);
    m_cancel = MessageButton(this, "Cancel", true);
    m_first = new CAreaLabel(this, false, false);
    m_first->SetAlignment(0);
    AddArea(m_first, false);
    m_second = new CAreaLabel(this, false, false);
    m_second->SetAlignment(0);
    AddArea(m_second, false);
}

CDialogMessage::~CDialogMessage() = default;

void CDialogMessage::SetLabel(const std::string& text, bool translate) {
    m_caption->SetLabel(text, translate, true, true);
}

void CDialogMessage::SetMessage1(const std::string& text, bool translate) {
    m_first->SetLabel(text, translate, false, false);
}

void CDialogMessage::SetMessage2(const std::string& text, bool translate) {
    m_second->SetLabel(text, translate, false, false);
}

void CDialogMessage::SetEnableCancel(bool enable) {
    m_cancel_enabled = enable;
    m_cancel->SetVisible(enable && m_visible);
}

void CDialogMessage::SetLink2(const std::string& link) {
    m_link = link;
    m_second->SetLink(!m_link.empty());
}

void CDialogMessage::OnButtonChange(CArea2* button) {
    EndOn(button, m_ok, m_cancel);
}

void CDialogMessage::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    (void)handled;
    if (!m_link.empty() && m_second->Contains(point)) {
        CApp::OpenBrowser(m_link);
    }
}

void CDialogMessage::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogMessage::OnKeyUp(int key, bool& handled) {
    if (key == CDialog::c_key_return) {
        m_ok->ClickUp();
        handled = true;
    } else if (key == CDialog::c_key_escape) {
        m_cancel->ClickUp();
        handled = true;
    }
}

void CDialogMessage::OnVisible() {
    // Showing the dialog showed every child; "Cancel" only while enabled.
    m_cancel->SetVisible(m_cancel_enabled && m_visible);
}

void CDialogMessage::OnResize() {
    if (m_second == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    CDialog::Place(m_cancel, w - static_cast<int>(m_cancel->GetWidth()), h - static_cast<int>(m_cancel->GetHeight()));
    if (m_cancel_enabled) {
        CDialog::Place(m_ok, m_cancel->GetLeft() - static_cast<int>(m_ok->GetWidth()) - 4, m_cancel->GetTop());
    } else {
        CDialog::Place(m_ok, m_cancel->GetLeft(), m_cancel->GetTop());
    }
    // The lines start one bar width further right than in the other dialogs.
    const int left = m_caption->GetLeft() + 2 * static_cast<int>(m_caption->GetWidth()) + 4;
    const int width = w - left - 4;
    CDialog::Place(m_first, left, h / 3);
    m_first->SetWidth(width > 0 ? static_cast<unsigned>(width) : 0);
    m_second->SetWidth(m_first->GetWidth());
    CDialog::Place(m_second, left, static_cast<int>(h / 3 + 1.5 * m_second->GetHeight()));
}
