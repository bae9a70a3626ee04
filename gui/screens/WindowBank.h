#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The playback banks. Until its screen is built it shows its name and window number
// (14); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowBank : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 14;

    CWindowBank(CArea2* parent, CProxyLantara* root);
    ~CWindowBank() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
