/*
 * Extends the single counter with a pair of buttons for steps of ten. Clicks on all four arrive in
 * OnButtonChange, which picks the delta and leaves the change and the callback to the base's Step.
 */
#include "gui/toolkit/AreaUpDownDual.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCounter.h"

#include <cstdint>

namespace {

constexpr unsigned c_dual_font_size = 50;

} // namespace

CAreaUpDownDual::CAreaUpDownDual(CArea2* parent) : CAreaUpDownSingle(parent, 0) {
    m_class_name = "CAreaUpDownDual";
    m_counter->SetDigits(2);
    m_up_ten = MakeButton("up");
    m_down_ten = MakeButton("down");
    AddArea(m_up_ten, false);
    AddArea(m_down_ten, false);
    SetFontSize(c_dual_font_size);
    UpdateControls();
    // Sized last, because OnResize does nothing until both ten buttons exist.
    SetWidthAndHeight(4 * c_size - 4, 4 * c_size, false);
}

CAreaUpDownDual::~CAreaUpDownDual() = default;

void CAreaUpDownDual::OnButtonChange(CArea2* button) {
    int delta = 0;
    if (button == m_up_ten) {
        delta = 10;
    } else if (button == m_up) {
        delta = 1;
    } else if (button == m_down_ten) {
        delta = -10;
    } else if (button == m_down) {
        delta = -1;
    }
    Step(delta);
}

void CAreaUpDownDual::UpdateControls() {
    // The base class creates its parts before these two buttons, so a call in between finds them
    // null.
    if (m_up_ten == nullptr || m_down_ten == nullptr) {
        return;
    }
    // Signed 64-bit values let value - 10 go below zero instead of wrapping. In a range of 1 to
    // 99, 95 disables only the upper ten button and 5 only the lower one.
    const int64_t value = GetValue();
    const int64_t minimum = GetMin();
    const int64_t maximum = GetMax();
    m_up_ten->SetEnabled(value + 10 <= maximum);
    m_up->SetEnabled(value < maximum);
    m_down->SetEnabled(value > minimum);
    m_down_ten->SetEnabled(value - 10 >= minimum);
}

void CAreaUpDownDual::OnResize() {
    if (m_up_ten == nullptr || m_down_ten == nullptr) {
        return;
    }
    CRect row;
    row.Init(0, 0, static_cast<int>(m_width), static_cast<int>(c_size));
    ArrangeControls({m_up_ten, m_up}, row, 0, 1);
    row.Init(0, static_cast<int>(m_height) - static_cast<int>(c_size), static_cast<int>(m_width),
             static_cast<int>(c_size));
    ArrangeControls({m_down_ten, m_down}, row, 0, 1);
    for (CAreaButtonSoft* button : {m_up_ten, m_up, m_down_ten, m_down}) {
        button->SetIconHeightRestriction(static_cast<int>(c_size / 2));
    }
    // Must follow both ArrangeControls calls, since the counter is fitted between the buttons' new
    // positions.
    PlaceCounter(m_up, m_down, m_up_ten->GetLeft(), 2 * m_down->GetWidth());
}
