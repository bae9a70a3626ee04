#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The cuelist manager: every cuelist of the show. Until its screen is built it shows its name and window number
// (6); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowCuelistManager : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 6;

    CWindowCuelistManager(CArea2* parent, CProxyLantara* root);
    ~CWindowCuelistManager() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
