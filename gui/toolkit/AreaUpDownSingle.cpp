/*
 * Combines a counter with two repeating buttons that change it. The counter holds the value and
 * its range, and this class forwards to it and refreshes the buttons afterwards. A click travels
 * from the button through WrapperButton to the virtual OnButtonChange and on to Step, which
 * changes the value, updates the buttons and calls the owner. Values set by code skip Step and so
 * don't call the owner from here.
 */
#include "gui/toolkit/AreaUpDownSingle.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCounter.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"

namespace {

constexpr unsigned c_updown_icon_size = 32;
constexpr unsigned c_updown_length = 120;

CRect UpDownRect(int left, int top, unsigned width, unsigned height) {
    CRect rect;
    rect.Init(left, top, static_cast<int>(width), static_cast<int>(height));
    return rect;
}

} // namespace

CAreaUpDownSingle::CAreaUpDownSingle(CArea2* parent, TOrientation orientation)
    : CArea2(parent, false), m_orientation(orientation) {
    m_class_name = "CAreaUpDownSingle";
    m_counter = new CAreaCounter(this, true);
    m_counter->SetMin(1);
    m_counter->SetMax(512);
    m_up = MakeButton(orientation == 1 ? "right" : "up");
    m_down = MakeButton(orientation == 1 ? "left" : "down");
    AddArea(m_counter, false);
    AddArea(m_up, false);
    AddArea(m_down, false);
    // Only orientation 1 is horizontal; any other value gives the vertical form.
    if (orientation == 1) {
        SetWidthAndHeight(c_updown_length, c_size, false);
    } else {
        SetWidthAndHeight(c_size, c_updown_length, false);
    }
}

CAreaUpDownSingle::~CAreaUpDownSingle() = default;

CAreaButtonSoft* CAreaUpDownSingle::MakeButton(const char* icon) {
    auto* button = new CAreaButtonSoft(this, false);
    button->SetIcon(CToolkitPages::i_glyph_man.Get("display", icon, c_updown_icon_size));
    // The button hands this object back as the user pointer, which is what makes the cast in
    // WrapperButton valid. Derived classes that make buttons here get their clicks in their own
    // OnButtonChange.
    button->SetOnClick(this, WrapperButton);
    button->SetRepetition(true);
    return button;
}

unsigned CAreaUpDownSingle::ButtonSize() {
    return CApp::GetRetina() ? 2 * c_size : c_size;
}

unsigned CAreaUpDownSingle::GetValue() const {
    return m_counter->GetValue();
}
unsigned CAreaUpDownSingle::GetValueForced() const {
    return m_counter->GetValueForced();
}
unsigned CAreaUpDownSingle::GetMin() const {
    return m_counter->GetMin();
}
unsigned CAreaUpDownSingle::GetMax() const {
    return m_counter->GetMax();
}

void CAreaUpDownSingle::SetValue(unsigned value) {
    m_counter->SetValue(value);
    UpdateControls();
}

void CAreaUpDownSingle::SetMin(unsigned minimum) {
    m_counter->SetMin(minimum);
    UpdateControls();
}

void CAreaUpDownSingle::SetMax(unsigned maximum) {
    m_counter->SetMax(maximum);
    // The refresh matters to derived classes that enable their buttons by the range.
    UpdateControls();
}

void CAreaUpDownSingle::SetLoop(bool loop) {
    m_counter->SetLoop(loop);
}

void CAreaUpDownSingle::SetEnableUp(bool enable) {
    m_enable_up = enable;
    // UpdateControls leaves the buttons alone while m_automatic is set. The first explicit wish
    // clears it for good in this code, and from then on both stored wishes apply, not just the one
    // set here.
    m_automatic = false;
    UpdateControls();
}

void CAreaUpDownSingle::SetEnableDown(bool enable) {
    m_enable_down = enable;
    m_automatic = false;
    UpdateControls();
}

// The caller keeps `typed`, the number of digits so far, starting at 0. The first digit replaces
// the value and the next two are appended: 1, 2, 3 give 1, 12, 123, after which the count is 0
// again and a 4 starts a new number. With a maximum of 50 the third step would store 50.
void CAreaUpDownSingle::TypeDigit(unsigned digit, unsigned& typed) {
    const unsigned long long value =
        typed == 0 ? digit : static_cast<unsigned long long>(GetValueForced()) * 10 + digit;
    SetValue(value > GetMax() ? GetMax() : static_cast<unsigned>(value));
    typed = typed >= 2 ? 0 : typed + 1;
}

void CAreaUpDownSingle::Increment() {
    // Goes through the button's own click instead of calling Step, so a disabled button blocks the
    // change here too.
    if (m_up->GetEnabled()) {
        m_up->ClickDown();
        m_up->ClickUp();
    }
}

void CAreaUpDownSingle::Decrement() {
    if (m_down->GetEnabled()) {
        m_down->ClickDown();
        m_down->ClickUp();
    }
}

void CAreaUpDownSingle::WrapperButton(void* user, CArea2* button) {
    static_cast<CAreaUpDownSingle*>(user)->OnButtonChange(button);
}

void CAreaUpDownSingle::Step(int delta) {
    // A delta of 0, from an unknown button, leaves the value alone but still refreshes the buttons
    // and calls the owner.
    if (delta != 0) {
        m_counter->ChangeValue(delta);
    }
    UpdateControls();
    if (m_change_user != nullptr && m_on_change != nullptr) {
        m_on_change(m_change_user, this);
    }
}

void CAreaUpDownSingle::OnButtonChange(CArea2* button) {
    Step(button == m_up ? 1 : button == m_down ? -1 : 0);
}

void CAreaUpDownSingle::UpdateControls() {
    // The buttons may still be null while the constructor is creating the parts.
    if (m_up == nullptr || m_down == nullptr || m_automatic) {
        return;
    }
    m_up->SetEnabled(m_enable_up);
    m_down->SetEnabled(m_enable_down);
}

void CAreaUpDownSingle::OnMouseWheel(int amount) {
    if (!m_enabled) {
        return;
    }
    const int step = amount > 0 ? 1 : -1;
    // Moves one unit at a time, so an amount of 3 makes three separate changes in the counter; 0
    // makes none, although step is then -1.
    for (int i = 0; i < (amount > 0 ? amount : -amount); ++i) {
        m_counter->ChangeValue(step);
    }
    Invalidate();
}

// Fills the gap between the two areas, which must already be in place. With buttons 40 high in a
// height of 120 the counter gets top 40 and height 40; if the buttons overlap, its height is 0
// instead of a wrapped negative.
void CAreaUpDownSingle::PlaceCounter(const CArea2* above, const CArea2* below, int left, unsigned width) {
    const int top = above->GetTop() + static_cast<int>(above->GetHeight());
    const int height = below->GetTop() - top;
    m_counter->SetRect(UpDownRect(left, top, width, height > 0 ? static_cast<unsigned>(height) : 0));
}

void CAreaUpDownSingle::OnResize() {
    if (m_up == nullptr || m_down == nullptr) {
        return;
    }
    const unsigned b = ButtonSize();
    if (m_orientation == 1) {
        m_down->SetRect(UpDownRect(0, 0, b, m_height));
        m_up->SetRect(UpDownRect(static_cast<int>(m_width) - static_cast<int>(b), 0, b, m_height));
        return;
    }
    m_up->SetRect(UpDownRect(0, 0, m_width, b));
    m_down->SetRect(UpDownRect(0, static_cast<int>(m_height) - static_cast<int>(b), m_width, b));
    m_up->SetIconHeightRestriction(static_cast<int>(b / 2));
    m_down->SetIconHeightRestriction(static_cast<int>(b / 2));
    // Comes last because it reads the positions both buttons have just been given.
    PlaceCounter(m_up, m_down, m_down->GetLeft(), m_down->GetWidth());
}
