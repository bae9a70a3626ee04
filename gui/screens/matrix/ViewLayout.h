#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The matrix layout. Until its screen is built it shows its name and window number; the console display creates it once
// and only shows, hides and places it. GUI thread only.
class CViewLayout : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 24;

    CViewLayout(CArea2* parent, CProxyLantara* root);
    ~CViewLayout() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
