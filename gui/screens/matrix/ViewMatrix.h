#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The matrix overview. Until its screen is built it shows its name and window number; the console display creates it
// once and only shows, hides and places it. GUI thread only.
class CViewMatrix : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 18;

    CViewMatrix(CArea2* parent, CProxyLantara* root);
    ~CViewMatrix() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
