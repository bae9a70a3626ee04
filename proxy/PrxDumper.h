#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "device/BaseDumper.h"

class CProxyLantara;

// The GUI-side mirror of the dumper, which records a playback into a device
// track.
// Items of its kinds reach it; it keeps nothing of them yet, so its state
// changes only where it is set directly.
class CPrxDumper : public CSubject, public CBaseDumper {
public:
    explicit CPrxDumper(CProxyLantara* root);
    void Receive(const CCmdItem& item);
};
