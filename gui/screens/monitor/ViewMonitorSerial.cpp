/*
 * Builds the serial page from two labelled selector buttons and starts with MIDI. CreateMonitor
 * makes the monitor for the active index, records it in its typed pointer and passes it to
 * SetMonitor.
 */
#include "gui/screens/monitor/ViewMonitorSerial.h"

#include "gui/screens/monitor/ViewMonitorMidi.h"
#include "gui/screens/monitor/ViewMonitorRs232.h"
#include "gui/toolkit/AreaButtonSoft.h"

CViewMonitorSerial::CViewMonitorSerial(CArea2* parent, CProxyLantara* root) : CViewMonitor(parent, root) {
    m_class_name = "CViewMonitorSerial";
    const char* labels[] = {"MIDI", "RS-232"};
    for (unsigned i = 0; i < 2; ++i) {
        m_buttons[i]->SetLabel(labels[i], false, false, false);
        m_buttons[i]->SetEnabled(true);
    }
    for (const unsigned i : {c_index_inputs, c_index_outputs, c_index_clear}) {
        m_buttons[i]->SetEnabled(true);
    }
    SetActiveMonitor(c_index_midi);
}

CViewMonitorSerial::~CViewMonitorSerial() = default;

void CViewMonitorSerial::CreateMonitor() {
    CViewMonitorItem* monitor = nullptr;
    // Both are cleared, so the getter of the kind not chosen returns null.
    m_midi = nullptr;
    m_rs232 = nullptr;
    // Any index other than RS-232 falls back to MIDI.
    if (m_active == c_index_rs232) {
        monitor = m_rs232 = new CViewMonitorRs232(this, m_proxy);
    } else {
        monitor = m_midi = new CViewMonitorMidi(this, m_proxy);
    }
    SetMonitor(monitor);
}
