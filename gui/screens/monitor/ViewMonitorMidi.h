#pragma once

#include "base/MidiMessage.h"
#include "gui/screens/monitor/ViewMonitorMessages.h"

class CPrxMidiManager;

// The MIDI monitor: the messages of the MIDI devices, by channel and
// address. Clearing asks the engine, which empties both lists. GUI thread
// only.
class CViewMonitorMidi : public CViewMonitorMessages {
public:
    CViewMonitorMidi(CArea2* parent, CProxyLantara* proxy);
    ~CViewMonitorMidi() override;

    void FlushHistory() override;

protected:
    // Where the lists come from. The MIDI manager mirror keeps no lists
    // yet: until it does, both are empty and clearing sends nothing.
    virtual unsigned GetCountMonitor(bool input) const;
    // An empty message beyond the list.
    virtual CMidiMessage GetItemMonitor(bool input, unsigned row) const;
    virtual void ClearMonitor();

    unsigned GetCount(bool input) const override;
    std::string GetText(bool input, unsigned column, unsigned row) const override;
    CPrxMidiManager* Manager() const;
};
