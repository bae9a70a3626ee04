#pragma once

#include "gui/screens/monitor/ViewMonitor.h"

class CViewMonitorArtNet;
class CViewMonitorOsc;
class CViewMonitorUdp;

// The network monitor page (a display window): the OSC, UDP text and Art-Net input
// monitors, one at a time. The Art-Net monitor has no sides, so "Inputs",
// "Outputs" and "Clear" are disabled while it is shown. The console display
// creates it once and shows, hides and places it. GUI thread only.
class CViewMonitorNetwork : public CViewMonitor {
public:
    static constexpr unsigned c_window = 32;
    static constexpr unsigned c_index_osc = 0;
    static constexpr unsigned c_index_udp = 1;
    static constexpr unsigned c_index_artnet = 2;

    // Starts with the OSC monitor.
    CViewMonitorNetwork(CArea2* parent, CProxyLantara* root);
    ~CViewMonitorNetwork() override;

    CViewMonitorOsc* GetOsc() const { return m_osc; }
    CViewMonitorUdp* GetUdp() const { return m_udp; }
    CViewMonitorArtNet* GetArtNet() const { return m_artnet; }

    void CreateMonitor() override;

private:
    // At most one is set: the current monitor, owned through the area tree.
    CViewMonitorOsc* m_osc = nullptr;
    CViewMonitorUdp* m_udp = nullptr;
    CViewMonitorArtNet* m_artnet = nullptr;
};
