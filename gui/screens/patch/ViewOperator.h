#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The status screen: groups, fixtures and palettes. Until its screen is built it shows its name and window number
// (0); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CViewOperator : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 0;

    CViewOperator(CArea2* parent, CProxyLantara* root);
    ~CViewOperator() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
