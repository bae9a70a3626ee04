/*
 * The progress bar itself is the clock: each timer tick advances its position by the elapsed time,
 * and the same tick asks the host to quit once the maximum is reached. Nothing here empties the
 * bar or listens for the key, so a hold is abandoned only by deleting the panel.
 */
#include "gui/toolkit/dialogs/DialogPower.h"

#include "app/App.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "gui/toolkit/ToolkitHost.h"

namespace {

constexpr unsigned c_power_width = 650;
constexpr unsigned c_power_height = 250;
// Fixed pixels on every display density.
constexpr int c_power_label_left = 75;
constexpr int c_power_first_top = 150;
constexpr int c_power_second_top = 190;

CAreaLabel* PowerLine(CDialogPower* dialog, const char* text) {
    auto* label = new CAreaLabel(dialog, false, false);
    label->SetAlignment(0);
    label->SetLabel(text, true, false, false);
    dialog->AddArea(label, false);
    return label;
}

} // namespace

// The bar is created last; OnResize relies on that when it tests m_bar before touching the caption
// and the two lines.
CDialogPower::CDialogPower(CArea2* owner) : CDialog(owner, c_power_width, c_power_height) {
    m_class_name = "CDialogPower";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("closing down", true, true, true);
    m_caption->SetColourPen(c_colour_dialog_pen);
    AddArea(m_caption, false);
    m_first = PowerLine(this, "Keep depressed for 4 seconds");
    m_second = PowerLine(this, "Release to cancel");
    m_bar = new CAreaProgressBar(this);
    AddArea(m_bar, false);
}

CDialogPower::~CDialogPower() = default;

void CDialogPower::OnTimer(float delta) {
    // The sum is kept in a local, so the test below does not depend on how the bar stores a
    // position past its end. A tick of 0.5 s adds 0.125.
    const float position = m_bar->GetPosition() + c_fill_rate * delta;
    m_bar->SetPosition(position);
    if (position >= m_bar->GetMax()) {
        CToolkitHost::Get().QuitApplication();
    }
}

void CDialogPower::OnResize() {
    if (m_bar == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    m_caption->SetHeight(m_height);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4;
    Place(m_bar, left, m_bar->GetTop());
    m_bar->SetWidth(w - left - 4 > 0 ? static_cast<unsigned>(w - left - 4) : 0);
    // The lines start at a fixed 75 rather than beside the caption; at a width of 650 that leaves
    // 571.
    const int width = w - c_power_label_left - 4;
    Place(m_first, c_power_label_left, c_power_first_top);
    m_first->SetWidth(width > 0 ? static_cast<unsigned>(width) : 0);
    Place(m_second, c_power_label_left, c_power_second_top);
    m_second->SetWidth(m_first->GetWidth());
    CDialog::OnResize();
}
