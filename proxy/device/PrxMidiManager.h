#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the MIDI manager: devices, inputs, outputs and
// maps.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxMidiManager : public CSubject {
public:
    explicit CPrxMidiManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
