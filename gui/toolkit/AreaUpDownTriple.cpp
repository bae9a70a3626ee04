/*
 * Puts a row of three step buttons above a three-digit counter and a matching row below it. The
 * base class makes the counter and the unit buttons, and the constructor adds the hundreds and
 * tens. OnButtonChange turns the clicked button into a signed step for the base's Step, so these
 * clicks share its update and callback path.
 */
#include "gui/toolkit/AreaUpDownTriple.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCounter.h"

namespace {

constexpr unsigned c_triple_font_size = 50;

} // namespace

CAreaUpDownTriple::CAreaUpDownTriple(CArea2* parent) : CAreaUpDownSingle(parent, 0) {
    m_class_name = "CAreaUpDownTriple";
    m_counter->SetDigits(3);
    m_up_hundred = MakeButton("up");
    m_up_ten = MakeButton("up");
    m_down_hundred = MakeButton("down");
    m_down_ten = MakeButton("down");
    AddArea(m_up_hundred, false);
    AddArea(m_up_ten, false);
    AddArea(m_down_hundred, false);
    AddArea(m_down_ten, false);
    SetFontSize(c_triple_font_size);
    SetWidthAndHeight(6 * c_size - 4, 6 * c_size, false);
}

CAreaUpDownTriple::~CAreaUpDownTriple() = default;

void CAreaUpDownTriple::OnButtonChange(CArea2* button) {
    const struct {
        const CArea2* button;
        int delta;
    } steps[] = {{m_up_hundred, 100},    {m_up_ten, 10},    {m_up, 1},
                 {m_down_hundred, -100}, {m_down_ten, -10}, {m_down, -1}};
    // A button outside the table leaves the step at 0, and Step still runs with it.
    int delta = 0;
    for (const auto& step : steps) {
        if (button == step.button) {
            delta = step.delta;
        }
    }
    Step(delta);
}

void CAreaUpDownTriple::UpdateControls() {}

void CAreaUpDownTriple::OnResize() {
    // The layout needs all four added buttons; m_down_ten is made last, so once it is set the
    // others exist.
    if (m_up_hundred == nullptr || m_down_ten == nullptr) {
        return;
    }
    // At the initial height of 240 a row is 80 on a retina display and 40 otherwise.
    const unsigned row = CApp::GetRetina() ? m_height / 3 : c_size;
    CRect rect;
    rect.Init(0, 0, static_cast<int>(m_width), static_cast<int>(row));
    ArrangeControls({m_up_hundred, m_up_ten, m_up}, rect, 0, 1);
    rect.Init(0, static_cast<int>(m_height) - static_cast<int>(row), static_cast<int>(m_width), static_cast<int>(row));
    ArrangeControls({m_down_hundred, m_down_ten, m_down}, rect, 0, 1);
    for (CAreaButtonSoft* button : {m_up_hundred, m_up_ten, m_up, m_down_hundred, m_down_ten, m_down}) {
        button->SetIconHeightRestriction(static_cast<int>(row / 2));
    }
    PlaceCounter(m_up, m_down, m_up_hundred->GetLeft(), 3 * m_down->GetWidth());
}
