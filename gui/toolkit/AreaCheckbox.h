#pragma once

#include "gui/toolkit/Area2.h"

#include <cstdint>
#include <string>

class CAreaLabel;

// 0 off, 1 on (a tick), 2 mixed (a dash, on to GetOn); 3 is shown as a bar.
using TCheckBoxState = int32_t;

// A square check box with a text label beside it and a change callback
// that fires when the operator toggles it. GUI thread only.
class CAreaCheckbox : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // 200 x 40 (200 x 80 on a high-density display). The label is a shown
    // child only with `addLabel`.
    CAreaCheckbox(CArea2* parent, bool addLabel);
    ~CAreaCheckbox() override;

    TCheckBoxState GetState() const { return m_state; }
    // Neither calls back; each repaints on a change.
    void SetState(TCheckBoxState state);
    // States 1 and 2 are on.
    bool GetOn() const { return m_state == 1 || m_state == 2; }
    void SetOn(bool on);

    std::string GetLabel() const;
    // Handed to the label unchanged.
    virtual void SetLabel(const std::string& text, bool translate, bool upperCase, bool fit);
    CAreaLabel* GetLabelArea() const { return m_label; }

    // Fires only while the user pointer is not null.
    void SetOnChange(void* user, TCallback callback) {
        m_change_user = user;
        m_on_change = callback;
    }
    // The largest side of the square; takes effect at the next layout.
    void SetCheckMaxWidth(unsigned width);
    // 0 puts the square at the left, any other value at the right; takes
    // effect at the next layout.
    void SetAlignment(TAlignment alignment);
    TAlignment GetAlignment() const { return m_alignment; }
    // The square in the area's coordinates, as laid out last.
    CRect GetCheckRect() const { return m_check_rect; }

    // A left press and a release at (0, 0), for keyboard operation.
    void ClickDown();
    void ClickUp();

    void OnPaint(CTexture& target) override;
    // Any button toggles: off becomes on, every other state off.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnResize() override;
    // The mark of the state inside the square.
    void OnPaintCheck(CTexture& target, const CRect& rect);

private:
    COrvelImage m_frame;
    TCheckBoxState m_state = 0;
    void* m_change_user = nullptr;
    TCallback m_on_change = nullptr;
    CRect m_check_rect;
    unsigned m_check_max_width;
    TAlignment m_alignment = 0;
    // Owned by the tree when it is a child, else by the check box.
    CAreaLabel* m_label;
};
