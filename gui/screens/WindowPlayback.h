#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// One playback's settings. Until its screen is built it shows its name and window number
// (17); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowPlayback : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 17;

    CWindowPlayback(CArea2* parent, CProxyLantara* root);
    ~CWindowPlayback() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
