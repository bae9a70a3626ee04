#pragma once

#include "proxy/device/PrxMidiEntry.h"

// The GUI-side mirror of one MIDI input port the engine lists: its name, addressed as
// recipient MidiInput at its position in the manager mirror. GUI thread only.
class CPrxMidiInput : public CPrxMidiEntry {
public:
    explicit CPrxMidiInput(CPrxMidiManager* manager) : CPrxMidiEntry(manager) {}

    // The position in the manager mirror; -1 without one.
    int GetIndex() const;
};
