/*
 * Builds the network page on the shared monitor page: the constructor labels three selector
 * buttons and picks OSC, and CreateMonitor turns the active index into a new monitor that it hands
 * to SetMonitor. The typed pointers behind the getters are rewritten on each creation.
 */
#include "gui/screens/monitor/ViewMonitorNetwork.h"

#include "gui/screens/monitor/ViewMonitorArtNet.h"
#include "gui/screens/monitor/ViewMonitorOsc.h"
#include "gui/screens/monitor/ViewMonitorUdp.h"
#include "gui/toolkit/AreaButtonSoft.h"

CViewMonitorNetwork::CViewMonitorNetwork(CArea2* parent, CProxyLantara* root) : CViewMonitor(parent, root) {
    m_class_name = "CViewMonitorNetwork";
    const char* labels[] = {"OSC", "UDP", "Art-Net"};
    for (unsigned i = 0; i < 3; ++i) {
        m_buttons[i]->SetLabel(labels[i], false, false, false);
        m_buttons[i]->SetEnabled(true);
    }
    for (const unsigned i : {c_index_inputs, c_index_outputs, c_index_clear}) {
        m_buttons[i]->SetEnabled(true);
    }
    SetActiveMonitor(c_index_osc);
}

CViewMonitorNetwork::~CViewMonitorNetwork() = default;

void CViewMonitorNetwork::CreateMonitor() {
    CViewMonitorItem* monitor = nullptr;
    // Cleared first, so that no getter still returns the monitor being replaced.
    m_osc = nullptr;
    m_udp = nullptr;
    m_artnet = nullptr;
    if (m_active == c_index_udp) {
        monitor = m_udp = new CViewMonitorUdp(this, m_proxy);
    } else if (m_active == c_index_artnet) {
        monitor = m_artnet = new CViewMonitorArtNet(this, m_proxy);
    } else {
        monitor = m_osc = new CViewMonitorOsc(this, m_proxy);
    }
    // Runs for each new monitor, so leaving Art-Net enables the three buttons again.
    for (const unsigned i : {c_index_inputs, c_index_outputs, c_index_clear}) {
        m_buttons[i]->SetEnabled(m_artnet == nullptr);
    }
    SetMonitor(monitor);
}
