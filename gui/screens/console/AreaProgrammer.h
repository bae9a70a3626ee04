#pragma once

#include "gui/toolkit/Area2.h"

class CAreaViewProgrammer;
class CProxyLantara;

// The bottom-right host of the programmer panel, which covers it whole.
// GUI thread only.
class CAreaProgrammer : public CArea2 {
public:
    CAreaProgrammer(CArea2* parent, CProxyLantara* root);
    ~CAreaProgrammer() override;

    // The panel takes the whole area.
    void OnResize() override;

    CAreaViewProgrammer* GetView() const { return m_view; }

private:
    CAreaViewProgrammer* m_view;
};
