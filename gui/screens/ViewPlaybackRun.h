#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The playbacks while they run. Until its screen is built it shows its name and window number
// (16); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CViewPlaybackRun : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 16;

    CViewPlaybackRun(CArea2* parent, CProxyLantara* root);
    ~CViewPlaybackRun() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
