/*
 * Lays out the two MIDI slot views, one above the other, to the right of a refresh button. A click
 * on the button goes through OnChange to the manager's Refresh, and the page itself handles no
 * reply, since its UpdateObserver is empty.
 */
#include "gui/screens/options/WindowOptionsCommMidi.h"

#include "gui/screens/options/ViewOptionsMidiDevice.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxMidiManager.h"

#include <algorithm>

CWindowOptionsCommMidi::CWindowOptionsCommMidi(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 300u, 200u), m_root(root),
      m_manager(root == nullptr ? nullptr : root->GetMidiManager()), m_views{}, m_refresh(nullptr) {
    m_class_name = "CWindowOptionsCommMidi";
    for (unsigned slot = 0; slot < c_slots; ++slot) {
        m_views[slot] = new CViewOptionsMidiDevice(this, root, slot);
        AddArea(m_views[slot], false);
    }
    m_refresh = new CAreaButtonSoft(this, false);
    m_refresh->SetLabel("Refresh", true, false, false);
    m_refresh->SetOnClick(this, AreaCallback<&CWindowOptionsCommMidi::OnChange>);
    AddArea(m_refresh, false);
}

CWindowOptionsCommMidi::~CWindowOptionsCommMidi() = default;

void CWindowOptionsCommMidi::OnChange(CArea2* sender) {
    if (sender == m_refresh && m_manager != nullptr) {
        m_manager->Refresh();
    }
}

void CWindowOptionsCommMidi::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    (void)code;
}

void CWindowOptionsCommMidi::OnResize() {
    // The button is created after the views, so a set pointer means that both views can be placed.
    if (m_refresh == nullptr) {
        return;
    }
    const int left = m_refresh->GetLeft() + static_cast<int>(m_refresh->GetWidth() + c_gap);
    const int width = std::max(0, static_cast<int>(m_width) - left);
    const int gap = static_cast<int>(c_gap);
    // The second view takes what the halving leaves over. At height 405 the first gets 200, and
    // the second starts at 204 with 201.
    const int first = std::max(0, (static_cast<int>(m_height) - gap) / 2);
    CRect rect;
    rect.Init(left, 0, width, first);
    m_views[0]->SetRect(rect);
    rect.Init(left, first + gap, width, std::max(0, static_cast<int>(m_height) - first - gap));
    m_views[1]->SetRect(rect);
}
