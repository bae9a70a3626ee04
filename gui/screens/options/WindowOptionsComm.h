#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The communication options. Until its screen is built it shows its name and window number
// (26); the console display creates it once and only shows, hides and places
// it. GUI thread only.
class CWindowOptionsComm : public CAreaPlaceholder {
public:
    static constexpr unsigned c_window = 26;

    CWindowOptionsComm(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsComm() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the screen to come.
    CProxyLantara* m_root;
};
