/*
 * Turns presses on a column of lamp keys into commands and shows in the lamps what can be pasted,
 * undone or redone. Presses arrive through static wrappers that carry the area as their user
 * pointer, and OnDown picks the action by comparing the sender with m_keys. The way back is
 * separate: OnDown sets no lamp, and UpdateObserver lets ShowLeds read the state again when the
 * root, the clipboard or the display reports. Root, display and clipboard may each be null; a key
 * whose target is null does nothing.
 */
#include "gui/screens/console/AreaClipboard.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"

namespace {

const CColour8 c_area_clipboard_grey(48, 48, 48, 255);

// The user events of the Ctrl shortcuts that the keys stand for.

const char* const c_area_clipboard_labels[CAreaClipboard::ckCount] = {"Power", "Cut", "Copy", "Paste", "Undo", "Redo"};

} // namespace

CAreaClipboard::CAreaClipboard(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 90, 700), m_root(root), m_display(root != nullptr ? root->GetDashboardDisplay() : nullptr) {
    m_class_name = "CAreaClipboard";
    m_colour_brush = c_area_clipboard_grey;
    for (unsigned key = 0; key < ckCount; ++key) {
        auto* button = new CAreaButtonLed(this, false, false);
        button->SetWidthAndHeight(c_key_width, key == ckPower ? c_power_height : c_key_height, false);
        button->SetLabel(c_area_clipboard_labels[key], true, false);
        button->SetOnDown(this, &CAreaClipboard::WrapperDown);
        // Power alone needs the release, because its hold counts; the other keys have done their
        // work on the press.
        if (key == ckPower) {
            button->SetOnUp(this, &CAreaClipboard::WrapperUp);
        }
        m_keys[key] = button;
        AddArea(button, false);
    }
    if (m_root != nullptr) {
        AddSubject(m_root);
    }
    if (g_clipboard != nullptr) {
        AddSubject(g_clipboard);
    }
    if (m_display != nullptr) {
        AddSubject(m_display);
        // ShowLeds covers the lamps but not the pressed look, so a power button already held is
        // read here once.
        m_keys[ckPower]->SetDown(m_display->GetDown(ddbPower));
    }
    ShowLeds();
}

CAreaClipboard::~CAreaClipboard() = default;

void CAreaClipboard::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == m_display && m_display != nullptr) {
        // A press code is the base plus the button number: for power 700 + 12 = 712.
        if (code == static_cast<unsigned>(ncButtonPressedBase) + ddbPower) {
            m_keys[ckPower]->SetDown(m_display->GetDown(ddbPower));
        } else if (code == ncAll || code == ncWindow || (code >= ncButtonOnBase && code < ncButtonPressedBase)) {
            ShowLeds();
        }
        return;
    }
    // The null tests keep a null subject from matching a pointer that is itself null.
    if ((subject == m_root && m_root != nullptr) || (subject == g_clipboard && g_clipboard != nullptr)) {
        ShowLeds();
    }
}

void CAreaClipboard::OnKeyDown(int key, bool& handled) {
    (void)key;
    (void)handled;
}

void CAreaClipboard::OnKeyUp(int key, bool& handled) {
    (void)key;
    (void)handled;
}

void CAreaClipboard::OnResize() {
    CAreaButtonLed* power = m_keys[ckPower];
    // At the built width of 90 and a power key of 52 this is 45 - 26 = 19. The lower keys are as
    // wide as power, so the same left edge centres them too.
    const int left = static_cast<int>(m_width) / 2 - static_cast<int>(power->GetWidth()) / 2;
    for (unsigned key = 0; key < ckCount; ++key) {
        CRect rect;
        rect.Init(left, c_tops[key], static_cast<int>(m_keys[key]->GetWidth()),
                  static_cast<int>(m_keys[key]->GetHeight()));
        m_keys[key]->SetRect(rect);
    }
}

void CAreaClipboard::WrapperDown(void* user, CArea2* sender, int button) {
    (void)button;
    static_cast<CAreaClipboard*>(user)->OnDown(sender);
}

void CAreaClipboard::WrapperUp(void* user, CArea2* sender) {
    static_cast<CAreaClipboard*>(user)->OnUp(sender);
}

void CAreaClipboard::OnDown(CArea2* sender) {
    if (sender == m_keys[ckPower]) {
        if (m_display != nullptr) {
            m_display->SetDown(ddbPower, true);
        }
    } else if (sender == m_keys[ckCut]) {
        CApp::PostUserEvent(c_event_cut);
    } else if (sender == m_keys[ckCopy]) {
        CApp::PostUserEvent(c_event_copy);
    } else if (sender == m_keys[ckPaste]) {
        CApp::PostUserEvent(c_event_paste);
    } else if (sender == m_keys[ckUndo]) {
        if (m_root != nullptr) {
            m_root->Undo();
        }
    } else if (sender == m_keys[ckRedo]) {
        if (m_root != nullptr) {
            m_root->Redo();
        }
    }
}

void CAreaClipboard::OnUp(CArea2* sender) {
    if (sender == m_keys[ckPower] && m_display != nullptr) {
        m_display->SetDown(ddbPower, false);
    }
}

void CAreaClipboard::ShowLeds() {
    // Cut and copy have no state to show and stay dark.
    m_keys[ckCut]->SetOn(false);
    m_keys[ckCopy]->SetOn(false);
    m_keys[ckPaste]->SetOn(g_clipboard != nullptr && g_clipboard->GetCount() > 0);
    m_keys[ckUndo]->SetOn(m_root != nullptr && m_root->CanUndo());
    m_keys[ckRedo]->SetOn(m_root != nullptr && m_root->CanRedo());
}
