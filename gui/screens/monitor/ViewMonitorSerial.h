#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The serial ports' traffic. Until its screen is built it shows its name and window number
// (31); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CViewMonitorSerial : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 31;

    CViewMonitorSerial(CArea2* parent, CProxyLantara* root);
    ~CViewMonitorSerial() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
