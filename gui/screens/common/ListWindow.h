#pragma once

#include "gui/screens/common/ListParts.h"

class CPrxDashboardDisplay;

// The base of the list windows: a grid or two with a column of buttons
// beside it, in which a held key holds the button it stands for
// (ButtonOfKey) and the window takes its other keys itself (OnOtherKey).
// TArea is the area the window is, CArea2 or CWindow. The parts the windows
// build from are CListParts. GUI thread only.
template <class TArea> class CListWindow : public TArea {
public:
    using TArea::TArea;

    // Presses the button of `key`, handled; a key without one goes to
    // OnOtherKey.
    void OnKeyDown(int key, bool& handled) override { OnKey(key, true, handled); }
    // Lets go of the button of `key`, handled; a key without one goes to
    // OnOtherKey.
    void OnKeyUp(int key, bool& handled) override { OnKey(key, false, handled); }

protected:
    // The button `key` stands for; null for none.
    virtual CAreaButtonSoft* ButtonOfKey(int key) const = 0;
    // A key no button stands for, pressed (down) or let go. Nothing here.
    virtual void OnOtherKey(int key, bool down, bool& handled) {
        (void)key;
        (void)down;
        (void)handled;
    }
    // What the close button does: the window ends with Ok and the display,
    // when there is one, closes it.
    void CloseWindow(CPrxDashboardDisplay* display) {
        this->m_modal_result = mrOk;
        CListParts::CloseOn(display);
    }

private:
    void OnKey(int key, bool down, bool& handled) {
        if (CAreaButtonSoft* button = ButtonOfKey(key)) {
            CListParts::ClickKey(button, down, handled);
        } else {
            OnOtherKey(key, down, handled);
        }
    }
};
