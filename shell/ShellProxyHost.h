#pragma once

#include "proxy/ProxyHost.h"

// The shell's answers to the GUI-side root: the UI sounds come from the
// application's sound player.
class CShellProxyHost : public CProxyHost {
public:
    // GUI thread.
    void PlaySound(const char* name) override;
};
