#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// One group's members, opened over the status screen. Until its screen is built it shows its name and window number
// (2); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowGroup : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 2;

    CWindowGroup(CArea2* parent, CProxyLantara* root);
    ~CWindowGroup() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
