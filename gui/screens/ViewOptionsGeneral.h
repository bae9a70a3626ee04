#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The general options. Until its screen is built it shows its name and window number
// (25); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CViewOptionsGeneral : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 25;

    CViewOptionsGeneral(CArea2* parent, CProxyLantara* root);
    ~CViewOptionsGeneral() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
