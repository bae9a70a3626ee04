#pragma once

#include "gui/toolkit/Area2.h"

#include <cstdint>

// The number of a full-screen window of the console; 13 is the main screen.
using TWindow = int32_t;

// The base of the full-screen windows that take the place of the main
// screen and remember to which window the display returns afterwards.
// GUI thread only.
class CWindow : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    static constexpr TWindow c_main_window = 13;

    // No copy of the background; returns to the main screen.
    CWindow(CArea2* parent, unsigned width, unsigned height);
    ~CWindow() override;

    void SetOnChange(void* user, TCallback callback) {
        m_change_user = user;
        m_on_change = callback;
    }
    TWindow GetReturnToWindow() const { return m_return_window; }
    // Stores the window, then calls back when a user pointer is bound.
    void SetReturnToWindowAndDoCallback(TWindow window);

private:
    void* m_change_user = nullptr;
    TCallback m_on_change = nullptr;
    TWindow m_return_window = c_main_window;
};
