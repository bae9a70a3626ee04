/*
 * Offers four selection commands both as on-screen keys and as keyboard keys, and sends either
 * kind of press and release to the selection dashboard. One table ties caption, dashboard button
 * and keyboard key together, and its row number is also the index into m_buttons. The looks are
 * not set by the press itself: they are read back from the dashboard when it notifies.
 */
#include "gui/screens/playback/AreaSelection.h"

#include "gui/toolkit/AreaButtonLed.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardSelection.h"

namespace {

// One command: the text on its key, the dashboard button it works and the keyboard key that does
// the same.
struct SSelectionKey {
    const char* caption;
    TDashSelectionButton button;
    int key;
};

// One row per key in creation order.
constexpr SSelectionKey c_selection_keys[] = {
    {"Prev", dsbPrevious, CAreaSelection::c_key_left},
    {"Next", dsbNext, CAreaSelection::c_key_right},
    {"None", dsbNone, CAreaSelection::c_key_down},
    {"All", dsbAll, CAreaSelection::c_key_up},
};
// These indices have to match the row order of the table above, since OnResize uses them to place
// the keys.
enum : unsigned { c_selection_prev = 0, c_selection_next = 1, c_selection_none = 2, c_selection_all = 3 };

} // namespace

CAreaSelection::CAreaSelection(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false), m_selection(root != nullptr ? root->GetDashboardSelection() : nullptr) {
    m_class_name = "CAreaSelection";
    for (unsigned i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new CAreaButtonLed(this, false, false);
        m_buttons[i]->SetLabel(c_selection_keys[i].caption, true, false);
        m_buttons[i]->SetOnDown(this, &CAreaSelection::WrapperDown);
        m_buttons[i]->SetOnUp(this, &CAreaSelection::WrapperUp);
        AddArea(m_buttons[i], false);
    }
    if (m_selection != nullptr) {
        AddSubject(m_selection);
    }
    UpdateControls();
    const CAreaButtonLed* all = m_buttons[c_selection_all];
    // Room for two by two keys at the size the LED keys were created with.
    SetWidthAndHeight(2 * all->GetWidth(), 2 * all->GetHeight(), true);
}

CAreaSelection::~CAreaSelection() = default;

void CAreaSelection::UpdateControls() {
    for (unsigned i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->SetDown(m_selection != nullptr && m_selection->GetDown(c_selection_keys[i].button));
    }
}

void CAreaSelection::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    (void)code;
    UpdateControls();
}

// Returns whether the key belongs to this area. A known key counts as handled even without a
// dashboard, so it is not passed on as unused.
bool CAreaSelection::Key(int key, bool down) {
    for (const SSelectionKey& row : c_selection_keys) {
        if (row.key == key) {
            if (m_selection != nullptr) {
                m_selection->SetDown(row.button, down);
            }
            return true;
        }
    }
    return false;
}

void CAreaSelection::OnKeyDown(int key, bool& handled) {
    if (!handled && Key(key, true)) {
        handled = true;
    }
}

void CAreaSelection::OnKeyUp(int key, bool& handled) {
    if (!handled && Key(key, false)) {
        handled = true;
    }
}

void CAreaSelection::OnResize() {
    // Width 60 gives keys of 30, while 82 and up gives 40. The grid grows from where the None key
    // already stands, so that key's position is kept.
    const unsigned side = m_width < c_narrow ? m_width / 2 : c_side;
    const int s = static_cast<int>(side);
    CAreaButtonLed* none = m_buttons[c_selection_none];
    const int left = none->GetLeft();
    const int top = none->GetTop();
    CRect rect;
    rect.Init(left, top, s, s);
    none->SetRect(rect);
    rect.Init(left + s, top, s, s);
    m_buttons[c_selection_all]->SetRect(rect);
    rect.Init(left, top + s, s, s);
    m_buttons[c_selection_prev]->SetRect(rect);
    rect.Init(left + s, top + s, s, s);
    m_buttons[c_selection_next]->SetRect(rect);
}

void CAreaSelection::WrapperDown(void* user, CArea2* sender, int button) {
    (void)button;
    // The cast relies on SetOnDown having been given this as a CAreaSelection. The mouse button is
    // ignored, so they all work alike.
    static_cast<CAreaSelection*>(user)->OnButton(sender, true);
}

void CAreaSelection::WrapperUp(void* user, CArea2* sender) {
    static_cast<CAreaSelection*>(user)->OnButton(sender, false);
}

void CAreaSelection::OnButton(CArea2* sender, bool down) {
    for (unsigned i = 0; i < m_buttons.size(); ++i) {
        // A sender that is none of the four keys matches no row and sends nothing.
        if (m_buttons[i] == sender && m_selection != nullptr) {
            m_selection->SetDown(c_selection_keys[i].button, down);
        }
    }
}
