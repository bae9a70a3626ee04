#pragma once

#include "gui/toolkit/Area2.h"

class CAreaButtonSoft;
class CAreaCounter;

// An unsigned number in a digit counter with a step-up and a step-down
// button; the counter and the buttons are children it owns and lays out.
// Holding a button repeats its step. GUI thread only.
class CAreaUpDownSingle : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // Row height of the dual and triple layouts and the unit of their sizes.
    static constexpr unsigned c_size = 40;

    // 1 .. 512 with wrap-around, value 1; 40 x 120, or 120 x 40 for
    // orientation 1 (buttons side by side).
    CAreaUpDownSingle(CArea2* parent, TOrientation orientation);
    ~CAreaUpDownSingle() override;

    // Raised to the minimum.
    unsigned GetValue() const;
    // As stored; may lie below the minimum.
    unsigned GetValueForced() const;
    // Each passes the value to the counter, then UpdateControls.
    void SetValue(unsigned value);
    void SetMin(unsigned minimum);
    void SetMax(unsigned maximum);
    unsigned GetMin() const;
    unsigned GetMax() const;
    void SetLoop(bool loop);
    // Store the wanted state, end the automatic mode for good, apply it.
    void SetEnableUp(bool enable);
    void SetEnableDown(bool enable);
    // Press and release the button in code, exactly as a click does; nothing
    // while that button is disabled.
    void Increment();
    void Decrement();
    // A digit typed on the keyboard: the first of up to three replaces the
    // value, the next ones are appended, and the value stops at the maximum.
    // `typed` counts the digits so far and starts again after the third.
    // The stored value may lie below the minimum: 0 then 7 gives 7.
    void TypeDigit(unsigned digit, unsigned& typed);
    void SetOnChange(void* user, TCallback callback) {
        m_change_user = user;
        m_on_change = callback;
    }
    // The click callback of every step button; `user` is the counter widget.
    static void WrapperButton(void* user, CArea2* button);

    CAreaCounter* GetCounter() const { return m_counter; }
    CAreaButtonSoft* GetUpButton() const { return m_up; }
    CAreaButtonSoft* GetDownButton() const { return m_down; }

    void OnResize() override;
    // The area's own wheel hook stays the base's.
    using CArea2::OnMouseWheel;
    // While enabled: |amount| steps of one towards the sign, then a repaint;
    // neither UpdateControls nor the callback.
    virtual void OnMouseWheel(int amount);
    // The step of the button, UpdateControls, then the callback.
    virtual void OnButtonChange(CArea2* button);
    // Applies the wanted states once the automatic mode ended.
    virtual void UpdateControls();

protected:
    // A soft step button with its icon, repetition on, added as a child.
    CAreaButtonSoft* MakeButton(const char* icon);
    // The counter takes the step, then UpdateControls and the callback.
    void Step(int delta);
    // The button's side in the single layout.
    static unsigned ButtonSize();
    // The counter between the bottom of `above` and the top of `below`.
    void PlaceCounter(const CArea2* above, const CArea2* below, int left, unsigned width);

    CAreaCounter* m_counter = nullptr;
    CAreaButtonSoft* m_up = nullptr;
    CAreaButtonSoft* m_down = nullptr;

private:
    void* m_change_user = nullptr;
    TCallback m_on_change = nullptr;
    bool m_automatic = true;
    bool m_enable_up = true;
    bool m_enable_down = true;
    TOrientation m_orientation;
};
