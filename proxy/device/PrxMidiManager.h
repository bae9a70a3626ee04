#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/input/BaseMidiManager.h"
#include "proxy/PrxMirrored.h"
#include "proxy/device/PrxMidiDevice.h"
#include "proxy/device/PrxMidiInput.h"
#include "proxy/device/PrxMidiMap.h"
#include "proxy/device/PrxMidiOutput.h"

#include <deque>
#include <string>

class CCmdMacro;
class CObserver;
class CProxy;
template <class T> class CSubjectList;

// The GUI-side mirror of the engine's MIDI manager, for the MIDI options
// and monitor screens: the device slots, the names of the input ports,
// output ports and MIDI maps the engine offers (each a child list that
// follows the engine's counts), the receiving indicator and the two
// monitors of the newest messages (newest first, at most c_max_monitor).
// Observers hear 3 (slots), 256 (inputs), 257 (outputs) and 122 (maps)
// when a list changed, 134 when the indicator changed, 273 and 274 on
// every push onto or resize of the incoming or outgoing monitor, 271 and
// 272 when one of their entries was replaced, and 6 when it goes. Nothing
// here carries undo items. GUI thread only.
class CPrxMidiManager : public CSubject, public CBaseMidiManager, public CPrxMirrored<CPrxMidiManager> {
public:
    // Sends nothing; the engine's first change report fills it.
    explicit CPrxMidiManager(CProxy* root);
    // The inputs go, then the outputs, the maps and the slots, each list
    // last first; sends nothing.
    ~CPrxMidiManager() override;
    CPrxMidiManager(const CPrxMidiManager&) = delete;
    CPrxMidiManager& operator=(const CPrxMidiManager&) = delete;

    // The manager's own items (recipient MidiManager) to Process; those of
    // a slot, port or map to the child at index level 0 of its list. An
    // index outside its list and other recipients are dropped.
    void Receive(const CCmdItem& item);
    // A change report asks, in one macro, for what its code names (codes 4
    // and 6 for nothing; 0 and codes no row names for the four counts, the
    // indicator and both monitor sizes); the count, monitor and indicator
    // replies are taken as their Parts below say. Replies of another kind
    // and unknown commands are counted and ignored.
    void Process(const CCmdItem& item) { CPrxMirrored::Receive(item); }
    static const CMirrorTable<CBaseMidiManager>& MirrorTable() { return CBaseMidiManager::MirrorTable(); }
    bool TakeOwn(const CCmdItem& item);

    // The engine lists its ports anew and rebuilds its slots, reporting
    // each change.
    void Refresh();
    // The engine empties both monitors and reports both sizes as 0.
    void ClearMonitor();
    // To the engine through the root, when there is one and the macro holds
    // items; the children send through it.
    void Send(const CCmdMacro& macro);

    unsigned GetCountDevice() const { return m_devices.GetCount(); }
    unsigned GetCountInput() const { return m_inputs.GetCount(); }
    unsigned GetCountOutput() const { return m_outputs.GetCount(); }
    unsigned GetCountMap() const { return m_maps.GetCount(); }
    // Null past the end.
    CPrxMidiDevice* GetItemDevice(unsigned n) const { return m_devices.GetItem(n); }
    CPrxMidiInput* GetItemInput(unsigned n) const { return m_inputs.GetItem(n); }
    CPrxMidiOutput* GetItemOutput(unsigned n) const { return m_outputs.GetItem(n); }
    CPrxMidiMap* GetItemMap(unsigned n) const { return m_maps.GetItem(n); }
    // The lowest child whose label equals the name letter case aside (same
    // length, equal after toupper byte by byte); null for none.
    CPrxMidiInput* GetItemInput(const std::string& name) const;
    CPrxMidiOutput* GetItemOutput(const std::string& name) const;
    CPrxMidiMap* GetItemMap(const std::string& name) const;
    // The child's position in its list; -1 for one not listed.
    int IndexOf(const CPrxMidiDevice* device) const { return m_devices.IndexOf(device); }
    int IndexOf(const CPrxMidiInput* input) const { return m_inputs.IndexOf(input); }
    int IndexOf(const CPrxMidiOutput* output) const { return m_outputs.IndexOf(output); }
    int IndexOf(const CPrxMidiMap* map) const { return m_maps.IndexOf(map); }
    // Lists and observes the children of one kind in order, each once, up
    // to the list's limit; without an observer the list ends empty.
    void BuildSubjectList(CObserver* observer, CSubjectList<CPrxMidiDevice>* list) const;
    void BuildSubjectList(CObserver* observer, CSubjectList<CPrxMidiInput>* list) const;
    void BuildSubjectList(CObserver* observer, CSubjectList<CPrxMidiOutput>* list) const;
    void BuildSubjectList(CObserver* observer, CSubjectList<CPrxMidiMap>* list) const;

    // Each brings its list to the count: surplus children go from the end,
    // missing ones are appended, and every child, old and new, is handed a
    // change report 0 at its position, so that each asks for its state (in
    // one macro). The list's code is told only when the list changed.
    void SetCountDevice(unsigned count);
    void SetCountInput(unsigned count);
    void SetCountOutput(unsigned count);
    void SetCountMap(unsigned count);

    // The monitors (GetCountMonitorIn, GetItemMonitorIn, ... of the base):
    // a push puts the message in front and tells 273 or 274, always; a
    // size report trims from the back or pads with default messages, asks
    // for every entry and tells 273 or 274 when the size changed; an entry
    // reply that differs in more than its time replaces the entry and tells
    // 271 or 272. A size beyond c_max_monitor is taken as c_max_monitor.

private:
    // One monitor as it travels: its messages, the size report, the entry
    // reply and the push, and the codes told for the monitor and an entry.
    struct SMonitor {
        std::deque<CMidiMessage> CBaseMidiManager::*messages;
        TCmdCommand size;
        TCmdCommand entry;
        TCmdCommand push;
        unsigned code;
        unsigned entry_code;
    };
    static const SMonitor c_monitor_in;
    static const SMonitor c_monitor_out;

    template <auto List> void Deliver(const CCmdItem& item);
    template <auto List, TCmdRecepient c_kind, unsigned c_code> void Resize(unsigned count, CCmdMacro& requests);
    template <auto List, TCmdRecepient c_kind, unsigned c_code> void SetCount(unsigned count);
    void ResizeMonitor(const SMonitor& monitor, unsigned size, CCmdMacro& requests);
    void Push(const SMonitor& monitor, const CMidiMessage& message);
    void ReplaceEntry(const SMonitor& monitor, const CCmdItem& reply);

    CProxy* m_root; // not owned
    COwningList<CPrxMidiInput> m_inputs;
    COwningList<CPrxMidiOutput> m_outputs;
    COwningList<CPrxMidiMap> m_maps;
    COwningList<CPrxMidiDevice> m_devices;
};
