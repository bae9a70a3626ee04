#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The DMX universes. Until its screen is built it shows its name and window number
// (22); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowUniverse : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 22;

    CWindowUniverse(CArea2* parent, CProxyLantara* root);
    ~CWindowUniverse() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
