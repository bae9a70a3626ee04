#pragma once

#include "proxy/device/PrxMidiEntry.h"

// The GUI-side mirror of one MIDI map of the engine's map library: its name, addressed as
// recipient MidiMap at its position in the manager mirror. GUI thread only.
class CPrxMidiMap : public CPrxMidiEntry {
public:
    explicit CPrxMidiMap(CPrxMidiManager* manager) : CPrxMidiEntry(manager) {}

    // The position in the manager mirror; -1 without one.
    int GetIndex() const;
};
