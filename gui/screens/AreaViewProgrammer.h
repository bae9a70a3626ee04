#pragma once

#include "gui/screens/AreaPlaceholder.h"

class CProxyLantara;

// The programmer panel with its attribute wheels. Until the programmer
// screens fill it in, it only shows its name over the rectangle its host
// gives it.
class CAreaViewProgrammer : public CAreaPlaceholder {
public:
    CAreaViewProgrammer(CArea2* parent, CProxyLantara* root);
    ~CAreaViewProgrammer() override;

    CProxyLantara* GetRoot() const { return m_root; }

private:
    // Not owned; kept for the panel to come.
    CProxyLantara* m_root;
};
