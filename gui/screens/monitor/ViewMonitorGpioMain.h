#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The GPIO inputs and outputs. Until its screen is built it shows its name and window number
// (30); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CViewMonitorGpioMain : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 30;

    CViewMonitorGpioMain(CArea2* parent, CProxyLantara* root);
    ~CViewMonitorGpioMain() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
