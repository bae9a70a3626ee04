#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The network traffic. Until its screen is built it shows its name and window number
// (32); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CViewMonitorNetwork : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 32;

    CViewMonitorNetwork(CArea2* parent, CProxyLantara* root);
    ~CViewMonitorNetwork() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
