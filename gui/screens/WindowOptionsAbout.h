#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// What the program is and runs on. Until its screen is built it shows its name and window number
// (28); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowOptionsAbout : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 28;

    CWindowOptionsAbout(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsAbout() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
