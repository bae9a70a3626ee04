#pragma once

#include "gui/screens/monitor/ViewMonitor.h"

class CViewMonitorGpio;

// The GPIO monitor page (a display window): the GPIO monitor alone, with only
// "Inputs" and "Outputs" in its column. The console display creates it once
// and shows, hides and places it. GUI thread only.
class CViewMonitorGpioMain : public CViewMonitor {
public:
    static constexpr unsigned c_window = 30;
    static constexpr unsigned c_index_gpio = 0;

    CViewMonitorGpioMain(CArea2* parent, CProxyLantara* root);
    ~CViewMonitorGpioMain() override;

    CViewMonitorGpio* GetGpio() const { return m_gpio; }

    // Builds the monitor once, from the constructor.
    void CreateMonitor() override;

private:
    // Owned through the area tree.
    CViewMonitorGpio* m_gpio = nullptr;
};
