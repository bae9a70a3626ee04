#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The fixture patch. Until its screen is built it shows its name and window number
// (23); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CViewPatch : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 23;

    CViewPatch(CArea2* parent, CProxyLantara* root);
    ~CViewPatch() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
