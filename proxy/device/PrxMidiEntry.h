#pragma once

#include "app/CmdItem.h"
#include "app/MirrorTable.h"
#include "app/Subject.h"

#include <string>

class CCmdMacro;
class CPrxMidiManager;

// One name the engine's MIDI manager lists (an input port, an output port
// or a MIDI map) as the GUI mirrors it: a label and nothing else. Owned by
// the manager mirror and addressed by its position in the manager's list
// of its kind. Observers hear 0 on every label reply, also one equal to the
// held label, and 6 when it goes. GUI thread only.
class CPrxMidiEntry : public CSubject {
public:
    CPrxMidiEntry(const CPrxMidiEntry&) = delete;
    CPrxMidiEntry& operator=(const CPrxMidiEntry&) = delete;

    const std::string& GetLabel() const { return m_label; }

    // A change report asks for the label (codes 4 and 6 ask nothing); a
    // label reply replaces the label without comparing and tells 0. What it
    // asks is added to `requests`; replies of another kind and other
    // commands are counted and ignored.
    void Receive(const CCmdItem& item, CCmdMacro& requests);
    // As above; what it asks goes to the engine through the manager.
    void Receive(const CCmdItem& item);

    const SMirrorCounters& GetCounters() const { return m_counters; }

protected:
    // Empty label; sends nothing.
    explicit CPrxMidiEntry(CPrxMidiManager* manager) : m_manager(manager) {}
    ~CPrxMidiEntry() override = default;

    CPrxMidiManager* GetManager() const { return m_manager; }

private:
    CPrxMidiManager* m_manager; // not owned; may be null
    std::string m_label;
    SMirrorCounters m_counters;
};
