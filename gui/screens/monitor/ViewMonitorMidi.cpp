/*
 * Supplies the MIDI side of a message monitor: a column table, a row count and the text of one
 * cell, which the base class asks for while painting. Every read goes through Manager(), so a
 * missing proxy or a released mirror shows as empty lists. Notifications arrive in UpdateObserver,
 * which answers the two row codes itself and leaves the others to the base.
 */
#include "gui/screens/monitor/ViewMonitorMidi.h"

#include "base/NotifyCode.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxMidiManager.h"

#include <iterator>

namespace {

constexpr CViewMonitorMessages::SColumn c_midi_columns[] = {
    {"Time", nullptr, true, 60},
    {"Channel", nullptr, true, 80},
    {"Incoming Message", "Outgoing Message", true, 160},
    {"Value", nullptr, true, CViewMonitorMessages::c_rest_left},
};
// The base keeps a reference to this layout, so it needs static storage. The 4 is written by hand
// and must match the table above and the order of c_texts in GetText.
constexpr CViewMonitorMessages::SLayout c_midi_layout = {c_midi_columns, 4, "MIDI Monitor (In)", "MIDI Monitor (Out)"};

CPrxMidiManager* MidiOf(CProxyLantara* proxy) {
    return proxy != nullptr ? proxy->GetMidiManager() : nullptr;
}

} // namespace

CViewMonitorMidi::CViewMonitorMidi(CArea2* parent, CProxyLantara* proxy)
    : CViewMonitorMessages(parent, proxy, MidiOf(proxy), c_midi_layout) {
    m_class_name = "CViewMonitorMidi";
}

CViewMonitorMidi::~CViewMonitorMidi() = default;

// The cast holds because the constructor passes the base a CPrxMidiManager and nothing else.
CPrxMidiManager* CViewMonitorMidi::Manager() const {
    return m_manager != nullptr ? static_cast<CPrxMidiManager*>(m_manager) : nullptr;
}

void CViewMonitorMidi::FlushHistory() {
    if (CPrxMidiManager* manager = Manager()) {
        manager->ClearMonitor();
    }
}

void CViewMonitorMidi::UpdateObserver(CSubject* subject, unsigned code) {
    // A foreign subject goes to the base even with a row code, so a repaint here always stems from
    // this monitor's own manager.
    if (subject == nullptr || subject != m_manager || (code != ncMonitorInRow && code != ncMonitorOutRow)) {
        CViewMonitorMessages::UpdateObserver(subject, code);
        return;
    }
    // The row codes call for a repaint without a recount; a hidden side has no grid and is
    // skipped.
    if (CAreaGrid* grid = GetSideGrid(code == ncMonitorInRow)) {
        grid->Invalidate();
    }
}

unsigned CViewMonitorMidi::GetCount(bool input) const {
    const CPrxMidiManager* manager = Manager();
    if (manager == nullptr) {
        return 0;
    }
    return input ? manager->GetCountMonitorIn() : manager->GetCountMonitorOut();
}

std::string CViewMonitorMidi::GetText(bool input, unsigned column, unsigned row) const {
    // GetCount is 0 without a manager, so this test also guards the unchecked Manager() calls
    // below.
    if (row >= GetCount(input)) {
        return {};
    }
    const CMidiMessage message = input ? Manager()->GetItemMonitorIn(row) : Manager()->GetItemMonitorOut(row);
    using TText = std::string (*)(const CMidiMessage&);
    static constexpr TText c_texts[] = {
        [](const CMidiMessage& m) { return m.GetTime().GetLabel24(true, true, false); },
        // Channels 0 to 15 show as 1 to 16.
        [](const CMidiMessage& m) { return std::to_string(m.GetAddress().GetChannel() + 1); },
        [](const CMidiMessage& m) { return m.GetAddress().GetLabelShort(); },
        [](const CMidiMessage& m) { return std::to_string(static_cast<unsigned>(m.GetValueReal())); },
    };
    return column < std::size(c_texts) ? c_texts[column](message) : std::string();
}
