#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// One cue's targets, opened over a cuelist. Until its screen is built it shows its name and window number
// (8); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowCue : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 8;

    CWindowCue(CArea2* parent, CProxyLantara* root);
    ~CWindowCue() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
