#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// One cuelist's cues, opened over the cuelist manager. Until its screen is built it shows its name and window number
// (7); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowCuelist : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 7;

    CWindowCuelist(CArea2* parent, CProxyLantara* root);
    ~CWindowCuelist() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
