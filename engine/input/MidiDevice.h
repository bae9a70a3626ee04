#pragma once

#include "app/EnginePart.h"
#include "engine/input/BaseMidiDevice.h"
#include "engine/input/MidiBackend.h"

class CCore;
class CEngine;
class CMidiManager;
class COptions;

// One MIDI device slot of the MIDI manager: the names stored for it in the
// settings, the local ports it opened for them, or the network devices that
// carry MIDI whose address a name is. At most one of stream and device is
// set on each side. Engine thread only.
class CMidiDevice : public CEnginePart, public CBaseMidiDevice {
public:
    // Applies the names stored for the slot, input first, then output and map.
    CMidiDevice(CMidiManager* manager, CEngine* engine, unsigned slot);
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
    // Stored and written; applying the map comes with the map library.
    void SetMap(const std::string& name) override;

    // Binds the devices anew from the names after the device list changed;
    // the streams stay as they are.
    void Refresh();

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

    void Choose(const SSide& side, const std::string& name);
    void Close(const SSide& side);
    // The MIDI-capable device whose address the name is; nullptr for none.
    CCore* Bind(const std::string& name) const;
    void Store();
    void Notify(unsigned code);

    CEngine* m_engine;
    CMidiManager* m_manager;
    COptions* m_options;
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
