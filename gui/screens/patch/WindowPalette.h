#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// One palette, opened over the status screen. Until its screen is built it shows its name and window number
// (4); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowPalette : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 4;

    CWindowPalette(CArea2* parent, CProxyLantara* root);
    ~CWindowPalette() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
