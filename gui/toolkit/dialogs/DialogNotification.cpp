#include "gui/toolkit/dialogs/DialogNotification.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaLabel.h"

namespace {

constexpr unsigned c_notification_width = 400;
constexpr unsigned c_notification_height = 200;
// Room for two lines of the standard label height.
constexpr unsigned c_notification_first_height = 30;
constexpr int c_notification_gap = 4;

CAreaButtonSoft* NotificationButton(CDialogNotification* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogNotification::OnButtonChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogNotification::CDialogNotification(CArea2* owner)
    : CDialog(owner, CApp::GetRetina() ? 2 * c_notification_width : c_notification_width,
              CApp::GetRetina() ? 2 * c_notification_height : c_notification_height) {
    m_class_name = "CDialogNotification";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Warning", true, true, true);
    AddArea(m_caption, false);
    m_ok = NotificationButton(this, "OK");
    m_cancel = NotificationButton(this, "Cancel");
    m_first = new CAreaLabel(this, false, false);
    m_first->SetMultiline(true);
    AddArea(m_first, false);
    m_second = new CAreaLabel(this, false, false);
    AddArea(m_second, false);
    m_cancel->SetVisible(false);
    OnResize();
}

CDialogNotification::~CDialogNotification() = default;

void CDialogNotification::SetCaption(const std::string& text, bool translate) {
    m_caption->SetLabel(text, translate, true, true);
}

void CDialogNotification::SetMessage1(const std::string& text, bool translate) {
    m_first->SetLabel(text, translate, false, true);
}

void CDialogNotification::SetMessage2(const std::string& text, bool translate) {
    m_second->SetLabel(text, translate, false, true);
    // Whether the second line is empty decides where the first one sits.
    OnResize();
}

void CDialogNotification::SetEnableCancel(bool enable) {
    m_cancel_enabled = enable;
    m_cancel->SetVisible(m_visible && m_cancel_enabled);
    OnResize();
}

void CDialogNotification::SetLink2(const std::string& link) {
    m_link = link;
    m_second->SetLink(!m_link.empty());
}

void CDialogNotification::SetVisible(bool visible) {
    CDialog::SetVisible(visible);
    m_cancel->SetVisible(visible && m_cancel_enabled);
}

void CDialogNotification::OnButtonChange(CArea2* button) {
    EndOn(button, m_ok, m_cancel);
}

void CDialogNotification::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    (void)handled;
    if (!m_link.empty() && m_second->Contains(point)) {
        CApp::OpenBrowser(m_link);
    }
}

void CDialogNotification::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogNotification::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogNotification::OnResize() {
    if (m_second == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_notification_gap;
    m_caption->SetHeight(m_height);
    int x = w - static_cast<int>(m_cancel->GetWidth()) - gap;
    int y = h - static_cast<int>(m_cancel->GetHeight()) - gap;
    if (m_cancel_enabled) {
        Place(m_cancel, x, y);
        x = m_cancel->GetLeft() - static_cast<int>(m_ok->GetWidth()) - gap;
        y = m_cancel->GetTop();
    }
    Place(m_ok, x, y);
    m_first->SetHeight(CApp::GetRetina() ? 2 * c_notification_first_height : c_notification_first_height);
    const int firstHeight = static_cast<int>(m_first->GetHeight());
    const int top = m_second->GetLabel().empty() ? h / 2 - firstHeight / 2 : h / 2 - firstHeight;
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    const int width = w - left - gap;
    Place(m_first, left, top);
    m_first->SetWidth(width > 0 ? static_cast<unsigned>(width) : 0);
    m_second->SetWidth(m_first->GetWidth());
    Place(m_second, left, m_first->GetTop() + firstHeight);
    CDialog::OnResize();
}
