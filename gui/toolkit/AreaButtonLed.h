#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

// A key of the console sections: a fixed skin image pair (plain, wide or
// menu), a label, an icon and a red indicator LED. It has only a pressed
// state and press and release callbacks; the press also works while
// disabled. GUI thread only.
class CAreaButtonLed : public CArea2 {
public:
    using TDownCallback = void (*)(void* user, CArea2* sender, int button);
    using TUpCallback = void (*)(void* user, CArea2* sender);

    // The area takes the size of the pressed image.
    CAreaButtonLed(CArea2* parent, bool wide, bool menu);
    ~CAreaButtonLed() override;

    // Translated when asked; the second flag has no effect. Repaints when the
    // label changed.
    void SetLabel(const std::string& text, bool translate, bool unused);
    std::string GetLabel() const { return m_label; }
    // The LED lights red or goes dark; none shows before the first call.
    void SetOn(bool on);
    // The pressed look without sound or callback.
    void SetDown(bool down);
    bool GetDown() const { return m_down; }
    virtual void SetIcon(const COrvelImage& icon);

    // Each fires only while its user pointer is not null.
    void SetOnDown(void* user, TDownCallback callback) {
        m_down_user = user;
        m_on_down = callback;
    }
    void SetOnUp(void* user, TUpCallback callback) {
        m_up_user = user;
        m_on_up = callback;
    }

    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    // Nothing to lay out: the face is stretched when painted.
    void OnResize() override;

private:
    // The skin face of the pressed state at the area's size.
    const COrvelImage& Face();

    void* m_down_user = nullptr;
    TDownCallback m_on_down = nullptr;
    void* m_up_user = nullptr;
    TUpCallback m_on_up = nullptr;
    std::string m_label;
    COrvelImage m_icon;
    COrvelImage m_image_up;
    COrvelImage m_image_down;
    COrvelImage m_image_led_on;
    COrvelImage m_image_led_off;
    // The faces stretched to the area's size, made when first painted there.
    COrvelImage m_stretched_up;
    COrvelImage m_stretched_down;
    bool m_down = false;
    // All four bytes 0 until the first SetOn: no LED is drawn.
    CColour8 m_led_colour = CColour8(0, 0, 0, 0);
};
