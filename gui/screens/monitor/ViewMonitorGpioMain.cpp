#include "gui/screens/monitor/ViewMonitorGpioMain.h"

#include "gui/screens/monitor/ViewMonitorGpio.h"
#include "gui/toolkit/AreaButtonSoft.h"

CViewMonitorGpioMain::CViewMonitorGpioMain(CArea2* parent, CProxyLantara* root) : CViewMonitor(parent, root) {
    m_class_name = "CViewMonitorGpioMain";
    m_buttons[c_index_inputs]->SetEnabled(true);
    m_buttons[c_index_outputs]->SetEnabled(true);
    SetActiveMonitor(c_index_gpio);
}

CViewMonitorGpioMain::~CViewMonitorGpioMain() = default;

void CViewMonitorGpioMain::CreateMonitor() {
    if (m_gpio != nullptr) {
        return;
    }
    m_gpio = new CViewMonitorGpio(this, m_proxy);
    SetMonitor(m_gpio);
}
