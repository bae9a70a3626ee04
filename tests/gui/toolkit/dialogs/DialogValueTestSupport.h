#pragma once

#include "gui/toolkit/WidgetTestSupport.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <SDL_keycode.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// An owner that opens one value dialog as its popup and reads it in OnClose,
// as the screens do: the test's reader runs there, while the dialog lives.
class CValueDialogOwner : public CArea2 {
public:
    CValueDialogOwner(CArea2* parent, unsigned width, unsigned height) : CArea2(parent, false, width, height) {}
    void OnClose(CArea2* popup, TModalResult result) override {
        results.push_back(result);
        if (popup == dialog && reader) {
            reader(result);
        }
        dialog = nullptr;
    }
    CArea2* dialog = nullptr;
    std::function<void(TModalResult)> reader;
    std::vector<TModalResult> results;
};

class CValueDialogTest : public CWidgetTest {
public:
    CValueDialogOwner* MakeOwner(unsigned width = 1000, unsigned height = 700) {
        return Place(new CValueDialogOwner(m_root.get(), width, height), 0, 0);
    }
    // Opens the dialog over the owner as a screen does.
    template <typename TDialog> TDialog* Open(CValueDialogOwner* owner, TDialog* dialog) {
        owner->dialog = dialog;
        owner->AddPopup(dialog, false);
        return dialog;
    }
    // The owner's next frame: a dialog with a result closes.
    static void Frame(CValueDialogOwner* owner, float seconds = 0.04f) { owner->Timer(seconds); }
    // Key down and up through the owner; the two handled flags.
    static std::pair<bool, bool> Key(CArea2* owner, int key) {
        std::pair<bool, bool> handled{false, false};
        owner->KeyDown(key, handled.first);
        owner->KeyUp(key, handled.second);
        return handled;
    }
    static void Keys(CArea2* owner, const std::string& digits) {
        for (char digit : digits) {
            Key(owner, digit);
        }
    }
    static void Type(CArea2* owner, const std::string& text) {
        bool handled = false;
        owner->TextInput(text, handled);
    }
    static void Click(CAreaButtonSoft* button) {
        button->ClickDown();
        button->ClickUp();
    }
    // A left press and release at the area's centre, through the owner as
    // the pointer does (the press also takes the focus from an edit field).
    static void PointerClick(CArea2* owner, CArea2* area) {
        const CRect rect = area->GetRectAbsolute();
        const CPoint point(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
        const CPoint origin = owner->GetTopLeftAbsolute();
        const CPoint local(point.GetX() - origin.GetX(), point.GetY() - origin.GetY());
        bool handled = false;
        owner->MouseDown(0, local, mbLeft, handled);
        handled = false;
        owner->MouseUp(0, local, handled);
    }
};
