#include "gui/screens/monitor/ViewMonitorSerial.h"

CViewMonitorSerial::CViewMonitorSerial(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CViewMonitorSerial", 100, 100), m_root(root) {
    SetCaption("CViewMonitorSerial " + std::to_string(c_window));
}

CViewMonitorSerial::~CViewMonitorSerial() = default;
