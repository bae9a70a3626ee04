#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The DMX output levels. Until its screen is built it shows its name and window number
// (29); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowMonitorOutput : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 29;

    CWindowMonitorOutput(CArea2* parent, CProxyLantara* root);
    ~CWindowMonitorOutput() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
