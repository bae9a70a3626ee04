#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/common/BaseMidiDevice.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CPrxMidiManager;

// The GUI-side mirror of one of the engine's MIDI device slots: the names
// of its input port, output port and MIDI map, addressed as recipient
// MidiDevice at its position in the manager mirror, which owns it. The
// names change only by the engine's replies; the setters send the change
// with undo. Observers hear 256 (input), 257 (output), 122 (map) when a
// name changes and 6 when it goes. GUI thread only.
class CPrxMidiDevice : public CSubject, public CBaseMidiDevice, public CPrxMirroredGathered<CPrxMidiDevice> {
public:
    // Without a manager the slot's index is -1 and it never sends.
    explicit CPrxMidiDevice(CPrxMidiManager* manager = nullptr) : m_manager(manager) {}
    ~CPrxMidiDevice() override = default;
    CPrxMidiDevice(const CPrxMidiDevice&) = delete;
    CPrxMidiDevice& operator=(const CPrxMidiDevice&) = delete;

    // Receive (CPrxMirroredGathered): the three names' rows; a name's code
    // asks for that name, codes 4 and 6 for nothing, any other code for all
    // three; a reply that differs byte for byte is stored and told.
    static const CMirrorTable<CBaseMidiDevice>& MirrorTable() { return CBaseMidiDevice::MirrorTable(); }
    // Codes 4 and 6, which ask for nothing.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);

    // The position in the manager mirror; -1 without one.
    int GetIndex() const;
    // To the engine through the manager; nothing without one.
    void Send(const CCmdMacro& macro);

    // Each sends the new name and, as its undo item, the held one; nothing
    // when the name equals the held one byte for byte (letter case counts).
    // Through a CBaseMidiDevice reference too.
    void SetInput(const std::string& name) override;
    void SetOutput(const std::string& name) override;
    void SetMap(const std::string& name) override;

private:
    void SendSet(TCmdCommand command, const std::string& name, const std::string& held);

    CPrxMidiManager* m_manager; // not owned; may be null
};
