#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the Art-Net manager: input universes and the
// monitored universe.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxArtNetManager : public CSubject {
public:
    explicit CPrxArtNetManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
