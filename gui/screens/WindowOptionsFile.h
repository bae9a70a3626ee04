#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The show-file options. Until its screen is built it shows its name and window number
// (27); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowOptionsFile : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 27;

    CWindowOptionsFile(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsFile() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
