/*
 * Places a column of buttons at the right edge and gives the rest of the width to one monitor
 * item. Clicks arrive through WrapperChange at OnChange, which picks a monitor, toggles the input
 * or output side, or clears the history. The on state of the two side buttons is the only record
 * here of which sides are shown, and SetMonitor passes it to each monitor it installs.
 */
#include "gui/screens/monitor/ViewMonitor.h"

#include "gui/screens/monitor/ViewMonitorItem.h"
#include "gui/toolkit/AreaButtonSoft.h"

#include <algorithm>

namespace {

constexpr unsigned c_column_narrow = 40;
constexpr unsigned c_column_middle = 60;
constexpr unsigned c_column_wide = 100;
// Both limits are inclusive: a view 800 wide gets a column of 40 and 801 gets 60; 1100 still gets
// 60 and 1101 gets 100.
constexpr unsigned c_narrow_up_to = 800;
constexpr unsigned c_middle_up_to = 1100;

} // namespace

CViewMonitor::CViewMonitor(CArea2* parent, CProxyLantara* proxy) : CArea2(parent, false, 700u, 300u), m_proxy(proxy) {
    m_class_name = "CViewMonitor";
    for (unsigned i = 0; i < c_index_max; ++i) {
        auto* button = new CAreaButtonSoft(this, false);
        button->SetOnClick(this, &CViewMonitor::WrapperChange);
        // Buttons start disabled, and OnVisible shows only enabled ones, so each stays hidden
        // there until it is enabled.
        button->SetEnabled(false);
        AddArea(button, false);
        m_buttons.push_back(button);
    }
    m_buttons[c_index_inputs]->SetLabel("Inputs", false, false, false);
    m_buttons[c_index_inputs]->SetOn(true);
    m_buttons[c_index_outputs]->SetLabel("Outputs", false, false, false);
    m_buttons[c_index_outputs]->SetOn(true);
    m_buttons[c_index_clear]->SetLabel("Clear", false, false, false);
}

CViewMonitor::~CViewMonitor() = default;

CRect CViewMonitor::GetButtonRect() const {
    const unsigned width =
        m_width <= c_narrow_up_to ? c_column_narrow : (m_width <= c_middle_up_to ? c_column_middle : c_column_wide);
    // Keeps the unsigned subtraction below from wrapping: a view 30 wide gets a column of 30
    // starting at 0.
    const unsigned shown = std::min(width, m_width);
    CRect rect;
    rect.Init(static_cast<int>(m_width - shown), 0, static_cast<int>(shown), static_cast<int>(m_height));
    return rect;
}

void CViewMonitor::OnKeyDown(int key, bool& handled) {
    // Without a monitor the key stays unhandled.
    if (key != c_key_clear || m_monitor == nullptr) {
        return;
    }
    handled = true;
    m_monitor->FlushHistory();
}

void CViewMonitor::OnResize() {
    const CRect column = GetButtonRect();
    ArrangeControls(std::vector<CArea2*>(m_buttons.begin(), m_buttons.end()), column, 1, 0);
    if (m_monitor != nullptr) {
        CRect rect;
        // The monitor ends where the column begins: a view 1000 wide has a column of 60 and a
        // monitor of 940.
        rect.Init(0, 0, column.GetLeft(), static_cast<int>(m_height));
        m_monitor->SetRect(rect);
    }
}

void CViewMonitor::OnVisible() {
    for (CAreaButtonSoft* button : m_buttons) {
        button->SetVisible(GetVisible() && button->GetEnabled());
    }
}

void CViewMonitor::UpdateControls() {}

void CViewMonitor::SetActiveMonitor(unsigned index) {
    // An index out of range selects monitor 0 instead of being ignored.
    if (index >= c_monitor_max) {
        index = 0;
    }
    if (index == m_active) {
        return;
    }
    m_active = index;
    for (unsigned i = 0; i < c_monitor_max; ++i) {
        // The monitor buttons act as a radio group, with just the chosen one on.
        m_buttons[i]->SetOn(i == index);
    }
    CreateMonitor();
    // Comes after CreateMonitor so that the monitor then set gets its rectangle.
    OnResize();
}

void CViewMonitor::CreateMonitor() {}

void CViewMonitor::OnChange(CArea2* button) {
    // The first c_monitor_max buttons choose monitors, so a button's position is also its monitor
    // index.
    for (unsigned i = 0; i < c_monitor_max; ++i) {
        if (button == m_buttons[i]) {
            SetActiveMonitor(i);
        }
    }
    if (button == m_buttons[c_index_inputs]) {
        ToggleSide(c_index_inputs, c_index_outputs);
    } else if (button == m_buttons[c_index_outputs]) {
        ToggleSide(c_index_outputs, c_index_inputs);
    } else if (button == m_buttons[c_index_clear] && m_monitor != nullptr) {
        m_monitor->FlushHistory();
    }
    UpdateControls();
}

void CViewMonitor::WrapperChange(void* user, CArea2* button) {
    // The user pointer has to be the CViewMonitor given to SetOnClick in the constructor, as the
    // cast from void checks nothing.
    static_cast<CViewMonitor*>(user)->OnChange(button);
}

void CViewMonitor::SetMonitor(CViewMonitorItem* monitor) {
    if (m_monitor != nullptr) {
        // The previous monitor leaves the area tree before its pointer is overwritten.
        RemoveArea(m_monitor);
    }
    m_monitor = monitor;
    if (m_monitor == nullptr) {
        return;
    }
    AddArea(m_monitor, false);
    // A new monitor takes over the sides chosen for the one before it.
    m_monitor->ShowInput(m_buttons[c_index_inputs]->GetOn());
    m_monitor->ShowOutput(m_buttons[c_index_outputs]->GetOn());
}

void CViewMonitor::ToggleSide(unsigned index, unsigned other) {
    // With no monitor the buttons keep their state too, so they never show a choice that was not
    // applied.
    if (m_monitor == nullptr) {
        return;
    }
    auto show = [this](unsigned side, bool on) {
        if (side == c_index_inputs) {
            m_monitor->ShowInput(on);
        } else {
            m_monitor->ShowOutput(on);
        }
    };
    const bool on = !m_buttons[index]->GetOn();
    m_buttons[index]->SetOn(on);
    show(index, on);
    // At least one side stays shown. With Inputs on and Outputs off, a press on Inputs turns it
    // off and then turns Outputs on; with both on, it only turns Inputs off.
    if (!on && !m_buttons[other]->GetOn()) {
        m_buttons[other]->SetOn(true);
        show(other, true);
    }
}
