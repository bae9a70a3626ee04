#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxMirrored.h"

class CProxy;

// The GUI-side mirror of the MIDI manager: devices, inputs, outputs and
// maps. Items of its kinds reach it (Receive of CPrxKeepsNothing); it keeps
// nothing of them yet.
class CPrxMidiManager : public CSubject, public CPrxKeepsNothing {
public:
    explicit CPrxMidiManager(CProxy* root);
};
