#pragma once

#include "app/CmdMacro.h"

// A GUI-side mirror of an engine object; the root one receives the engine's
// traffic.
class CProxy {
public:
    CProxy() = default;
    virtual ~CProxy() = default;
    CProxy(const CProxy&) = delete;
    CProxy& operator=(const CProxy&) = delete;

    // Routes the macro's items to the mirrors they name.
    virtual void SendToProxy(const CCmdMacro& macro);
};
