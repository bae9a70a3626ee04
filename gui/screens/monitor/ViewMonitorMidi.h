#pragma once

#include "gui/screens/monitor/ViewMonitorMessages.h"

class CPrxMidiManager;

// The MIDI monitor: the messages of the MIDI devices, by channel and
// address. Clearing asks the engine, which empties both lists. GUI thread
// only.
class CViewMonitorMidi : public CViewMonitorMessages {
public:
    CViewMonitorMidi(CArea2* parent, CProxyLantara* proxy);
    ~CViewMonitorMidi() override;

    // Asks the engine to empty both lists; they empty when it reports.
    void FlushHistory() override;
    // The mirror's 271 and 272 (an entry learnt again) repaint their side
    // too; the rest as every message monitor.
    void UpdateObserver(CSubject* subject, unsigned code) override;

protected:
    // The MIDI manager mirror's lists, newest first.
    unsigned GetCount(bool input) const override;
    std::string GetText(bool input, unsigned column, unsigned row) const override;
    // Null once the mirror is released.
    CPrxMidiManager* Manager() const;
};
