#include "gui/screens/monitor/ViewMonitorGpioMain.h"

CViewMonitorGpioMain::CViewMonitorGpioMain(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CViewMonitorGpioMain", 100, 100), m_root(root) {
    SetCaption("CViewMonitorGpioMain " + std::to_string(c_window));
}

CViewMonitorGpioMain::~CViewMonitorGpioMain() = default;
