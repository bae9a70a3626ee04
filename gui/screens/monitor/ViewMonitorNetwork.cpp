#include "gui/screens/monitor/ViewMonitorNetwork.h"

CViewMonitorNetwork::CViewMonitorNetwork(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CViewMonitorNetwork", 100, 100), m_root(root) {
    SetCaption("CViewMonitorNetwork " + std::to_string(c_window));
}

CViewMonitorNetwork::~CViewMonitorNetwork() = default;
