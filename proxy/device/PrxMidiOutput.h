#pragma once

#include "proxy/device/PrxMidiEntry.h"

// The GUI-side mirror of one MIDI output port the engine lists: its name, addressed as
// recipient MidiOutput at its position in the manager mirror. GUI thread only.
class CPrxMidiOutput : public CPrxMidiEntry {
public:
    explicit CPrxMidiOutput(CPrxMidiManager* manager) : CPrxMidiEntry(manager) {}

    // The position in the manager mirror; -1 without one.
    int GetIndex() const;
};
