#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The row of playback faders of the current fader bank, at the left of the
// console's bottom row. Until it is built it shows its name over the
// rectangle the root area gives it. GUI thread only.
class CAreaBankFader : public CAreaPlaceholder {
public:
    static constexpr unsigned c_width = 700;
    static constexpr unsigned c_height = 389;

    CAreaBankFader(CArea2* parent, CProxyLantara* root);
    ~CAreaBankFader() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the faders to come.
    CProxyLantara* m_root;
};
