#pragma once

#include "app/EnginePart.h"
#include "base/MidiMessage.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/BaseMidiDevice.h"
#include "engine/input/MidiBackend.h"
#include "engine/input/MidiQuarterFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

class CActionlist;
class CBeatSynthesiser;
class CCore;
class CEventSink;
class CMidiManager;
class COptions;
class TiXmlNode;
struct SInputContext;

// One MIDI device slot of the MIDI manager: the names stored for it in the
// settings, the local ports it opened for them, or the network devices that
// carry MIDI whose address a name is. At most one of stream and device is
// set on each side. Engine thread only.
class CMidiDevice : public CEnginePart, public CBaseMidiDevice {
public:
    // Takes the event sink, the beat synthesiser, the options and the time
    // code manager from the context; applies the names stored for the slot,
    // input first, then output and map.
    CMidiDevice(CMidiManager* manager, const SInputContext& context, unsigned slot);
    // Closes both streams; the devices are not owned.
    ~CMidiDevice() override;
    CMidiDevice(const CMidiDevice&) = delete;
    CMidiDevice& operator=(const CMidiDevice&) = delete;

    // Answers the names and applies new ones from argument 1.
    void Receive(const CCmdItem& item) override;

    // A new name closes what the old one opened, is stored and written to
    // the settings, and opens the local port of that name (letter case
    // aside) or binds the MIDI-capable device of that address. The same
    // name again does nothing.
    void SetInput(const std::string& name) override;
    void SetOutput(const std::string& name) override;
    // Stored and written; a name the library lists replaces the slot's
    // actionlists by that map's, another keeps them.
    void SetMap(const std::string& name) override;

    // Binds the devices anew from the names after the device list changed;
    // the streams stay as they are.
    void Refresh();

    // Drains the input stream in reads of c_read_events: each event by its
    // own status byte to the parser, the time code assembler or the beat
    // synthesiser. An overflow is logged and what was read is kept. Then
    // the clock step of the map's lists.
    void OnClock(float delta);
    // While an input is open or the map holds a list.
    bool NeedsClock() const { return m_input_stream != nullptr || GetCountMidimap() > 0; }
    // A block a network device received: by its first byte, every byte
    // through the parser (running status carries across blocks), every byte
    // to the time code assembler, or one clock pulse.
    void FeedIncommingMidi(const unsigned char* bytes, unsigned int count);
    // Through the output stream or device, entering the outgoing monitor
    // first; with neither nothing happens.
    void SendMidi(const CMidiMessage& message);

    // The map's actionlists, kept for the slot by the manager's map lists
    // (CMidiMapLists) and outside the show: no action manager sees them.
    // They are offered every event after the show's lists. A MIDI list
    // reacts only to this slot's messages; every task without an identifier
    // of its own sends back through this slot. Null for a source no list
    // has, and without map lists.
    CActionlist* AddMidimap(TActionSource source);
    // One "actionlist" element of a map file; one without a known "source"
    // is skipped (null).
    CActionlist* AddMidimap(TiXmlNode* element);
    void ClearMidimap();
    unsigned GetCountMidimap() const;
    // Null past the end.
    CActionlist* GetItemMidimap(unsigned n) const;

    unsigned GetSlot() const { return m_slot; }
    CMidiBackend::TStream GetInputStream() const { return m_input_stream; }
    CMidiBackend::TStream GetOutputStream() const { return m_output_stream; }
    CCore* GetInputDevice() const { return m_input_device; }
    CCore* GetOutputDevice() const { return m_output_device; }

private:
    // The stream and device of one side, and how its port is found and opened.
    struct SSide {
        CMidiBackend::TStream CMidiDevice::*stream;
        CCore* CMidiDevice::*device;
        unsigned code;
        bool input;
    };
    static const SSide c_input;
    static const SSide c_output;

    static constexpr int c_read_events = 32;
    // Where the parser is in a channel message.
    enum TParserState : uint8_t { psIdle, psIndex, psValue };

    // Drains the input stream.
    void Poll();
    void Handle(const CMidiBackend::SEvent& event);
    void Parse(unsigned char byte);
    // The state after a status byte or a completed message of the running type.
    void Rearm();
    void Complete(unsigned char value);
    // Two events, Change then Down or Up, when an action manager is linked.
    void TriggerAction(const CMidiMessage& message);
    void Pulse();

    void Choose(const SSide& side, const std::string& name);
    void Close(const SSide& side);
    // The MIDI-capable device whose address the name is; nullptr for none.
    CCore* Bind(const std::string& name) const;
    void Store();
    void Notify(unsigned code);

    CMidiManager* m_manager;
    CEventSink* m_action_manager = nullptr;
    CBeatSynthesiser* m_beat = nullptr;
    COptions* m_options;
    CMidiQuarterFrame m_quarter_frame;
    CMidiAddress m_running;
    // Reused for every message, as are the trigger and the read buffer.
    CMidiMessage m_message;
    CActionTrigger m_trigger;
    CMidiBackend::SEvent m_events[c_read_events];
    TParserState m_state = psIdle;
    CMidiBackend::TStream m_input_stream = nullptr;
    CMidiBackend::TStream m_output_stream = nullptr;
    CCore* m_input_device = nullptr;
    CCore* m_output_device = nullptr;
    unsigned m_slot;
    // Off while the stored names are applied: each setter would write the
    // names set so far over the others, and a start would mark the
    // settings changed.
    bool m_storing = false;
};
