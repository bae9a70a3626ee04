#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// One action list on its time-code line. Until its screen is built it shows its name and window number; the console
// display creates it once and only shows, hides and places it. GUI thread only.
class CWindowActionTimecode : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 11;

    CWindowActionTimecode(CArea2* parent, CProxyLantara* root);
    ~CWindowActionTimecode() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
