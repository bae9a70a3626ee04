#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyPersonality;
class CPrxPersManufacturer;

// The GUI-side mirror of the fixture-type library: its manufacturers, whose
// timed requests to the engine the frame clock drives.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxPersManager : public CSubject {
public:
    explicit CPrxPersManager(CProxyPersonality* root);
    void Receive(const CCmdItem& item);
    unsigned GetCount() const;
    // Null beyond the count.
    CPrxPersManufacturer* GetItem(unsigned index) const;
    // The frame time, handed on to every manufacturer mirror.
    void OnClock(float delta);
};
