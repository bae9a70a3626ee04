#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The playback grid in edit mode. Until its screen is built it shows its name and window number
// (15); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowPlaybackGridEdit : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 15;

    CWindowPlaybackGridEdit(CArea2* parent, CProxyLantara* root);
    ~CWindowPlaybackGridEdit() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
