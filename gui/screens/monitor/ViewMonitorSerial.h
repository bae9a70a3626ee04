#pragma once

#include "gui/screens/monitor/ViewMonitor.h"

class CViewMonitorMidi;
class CViewMonitorRs232;

// The serial monitor page (a display window): the MIDI and RS-232 monitors, one at
// a time. The console display creates it once and shows, hides and places
// it. GUI thread only.
class CViewMonitorSerial : public CViewMonitor {
public:
    static constexpr unsigned c_window = 31;
    static constexpr unsigned c_index_midi = 0;
    static constexpr unsigned c_index_rs232 = 1;

    // Starts with the MIDI monitor.
    CViewMonitorSerial(CArea2* parent, CProxyLantara* root);
    ~CViewMonitorSerial() override;

    CViewMonitorMidi* GetMidi() const { return m_midi; }
    CViewMonitorRs232* GetRs232() const { return m_rs232; }

    void CreateMonitor() override;

private:
    // At most one is set: the current monitor, owned through the area tree.
    CViewMonitorMidi* m_midi = nullptr;
    CViewMonitorRs232* m_rs232 = nullptr;
};
