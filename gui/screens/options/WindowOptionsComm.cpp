/*
 * Switches between four option pages with a column of buttons that work like radio buttons. A
 * click reaches OnChange, which leaves just the clicked button on, and UpdateControls then derives
 * the visibility of the pages from the buttons and the window. The button states are the sole
 * record of the chosen page, so hiding and showing the window brings the same page back. Buttons
 * are made before pages, and the layout and visibility code waits until the last page exists.
 */
#include "gui/screens/options/WindowOptionsComm.h"

#include "gui/screens/options/WindowOptionsCommAudio.h"
#include "gui/screens/options/WindowOptionsCommMidi.h"
#include "gui/screens/options/WindowOptionsCommOsc.h"
#include "gui/screens/options/WindowOptionsCommTimecode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"

#include <algorithm>

namespace {

// The page names are the same in every language.
const char* const c_comm_labels[CWindowOptionsComm::c_pages] = {"MIDI", "OSC & UDP", "Timecode", "Audio"};

// Returns the concrete page type, so that the window can keep a typed pointer besides the plain
// CArea2 one in m_pages.
template <class TPage> TPage* CommPage(CWindowOptionsComm* window, CProxyLantara* root) {
    auto* page = new TPage(window, root);
    window->AddArea(page, true);
    return page;
}

} // namespace

CWindowOptionsComm::CWindowOptionsComm(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 100u, 100u), m_root(root), m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_osc(nullptr), m_midi(nullptr), m_timecode(nullptr), m_audio(nullptr) {
    m_class_name = "CWindowOptionsComm";
    for (unsigned i = 0; i < c_pages; ++i) {
        auto* button = new CAreaButtonSoft(this, false);
        button->SetLabel(c_comm_labels[i], false, false, false);
        button->SetOnClick(this, AreaCallback<&CWindowOptionsComm::OnChange>);
        AddArea(button, false);
        m_buttons[i] = button;
    }
    m_osc = CommPage<CWindowOptionsCommOsc>(this, root);
    m_midi = CommPage<CWindowOptionsCommMidi>(this, root);
    m_timecode = CommPage<CWindowOptionsCommTimecode>(this, root);
    m_audio = CommPage<CWindowOptionsCommAudio>(this, root);
    // The pages are created in another order than their buttons. This array restores the button
    // order, which is what pairs page i with button i.
    m_pages = {m_midi, m_osc, m_timecode, m_audio};
    for (unsigned i = 0; i < c_pages; ++i) {
        m_buttons[i]->SetOn(i == pgMidi);
    }
    UpdateControls();
}

CWindowOptionsComm::~CWindowOptionsComm() {
    RemoveSubject(m_options);
}

void CWindowOptionsComm::UpdateControls() {
    // The audio page is created last, so while it is null m_pages is not filled yet and must not
    // be followed.
    if (m_audio == nullptr) {
        return;
    }
    for (unsigned i = 0; i < c_pages; ++i) {
        m_pages[i]->SetVisible(GetVisible() && m_buttons[i]->GetOn());
    }
}

void CWindowOptionsComm::UpdateObserverOptions(unsigned code) {
    (void)code;
}

void CWindowOptionsComm::OnChange(CArea2* button) {
    // Without this test a foreign sender would match no button below, and the loop would turn all
    // four off and hide each page.
    if (std::find(m_buttons.begin(), m_buttons.end(), button) == m_buttons.end()) {
        return;
    }
    for (CAreaButtonSoft* each : m_buttons) {
        each->SetOn(each == button);
    }
    UpdateControls();
}

void CWindowOptionsComm::SetVisible(bool visible) {
    // The base call comes first because UpdateControls reads the new state through GetVisible.
    CArea2::SetVisible(visible);
    UpdateControls();
}

void CWindowOptionsComm::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject != nullptr && subject == m_options) {
        UpdateObserverOptions(code);
    }
}

void CWindowOptionsComm::OnKeyDown(int key, bool& handled) {
    (void)key;
    (void)handled;
}

void CWindowOptionsComm::OnResize() {
    if (m_audio == nullptr) {
        return;
    }
    // The width of the first button stands for the whole column. With a window 1000 wide and
    // buttons 100 wide the column starts at 900 and the pages get 896.
    const int left = static_cast<int>(m_width) - static_cast<int>(m_buttons[0]->GetWidth());
    int top = static_cast<int>(c_gap);
    for (CAreaButtonSoft* button : m_buttons) {
        CRect rect;
        rect.Init(left, top, static_cast<int>(button->GetWidth()), static_cast<int>(button->GetHeight()));
        button->SetRect(rect);
        top += static_cast<int>(button->GetHeight() + c_gap);
    }
    CRect page;
    page.Init(0, 0, std::max(0, left - static_cast<int>(c_gap)), static_cast<int>(m_height));
    // Hidden pages get the same rectangle too, so switching pages needs no new layout.
    for (CArea2* each : m_pages) {
        each->SetRect(page);
    }
}

void CWindowOptionsComm::OnVisible() {
    if (!GetVisible() || m_options == nullptr) {
        RemoveSubject(m_options);
        return;
    }
    AddSubject(m_options);
}
