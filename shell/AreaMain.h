#pragma once

#include "gui/toolkit/Area2.h"

class CProxyLantara;

// The one top-level area: the shell makes it at the window's size with the
// root of the mirror tree, sends it every input event and makes it anew
// when the screen resolution changes. It vetoes no quit. The console frame
// it lays out is not built yet; until then it shows its background.
class CAreaMain : public CArea2 {
public:
    // The shell passes no parent and the window's size.
    CAreaMain(CArea2* parent, unsigned width, unsigned height, CProxyLantara* root);
    ~CAreaMain() override = default;

    // Called once the shell has rebuilt the area for a new resolution.
    void UpdateResolution();
    CProxyLantara* GetRoot() const { return m_root; }

    void OnPaint(CTexture& target) override;

private:
    // The root of the mirror tree; not owned.
    CProxyLantara* m_root;
};
