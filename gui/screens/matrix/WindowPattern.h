#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// One pattern, opened over the pattern manager. Until its screen is built it shows its name and window number; the
// console display creates it once and only shows, hides and places it. GUI thread only.
class CWindowPattern : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 21;

    CWindowPattern(CArea2* parent, CProxyLantara* root);
    ~CWindowPattern() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
