/*
 * Stores the return window before notifying, so the callback already reads the new value, even an
 * unchanged one.
 */
#include "gui/toolkit/Window.h"

CWindow::CWindow(CArea2* parent, unsigned width, unsigned height) : CArea2(parent, false, width, height) {
    m_class_name = "CWindow";
}

CWindow::~CWindow() = default;

void CWindow::SetReturnToWindowAndDoCallback(TWindow window) {
    m_return_window = window;
    if (m_change_user != nullptr && m_on_change != nullptr) {
        m_on_change(m_change_user, this);
    }
}
