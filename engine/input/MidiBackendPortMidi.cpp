/*
 * Forwards the MIDI backend's calls to PortMidi and passes its result codes through as plain ints.
 * A stream handle comes from an open call, goes back in for polling, reading or writing, and ends
 * with Close. The library must be initialised before ports are counted or opened, and streams
 * closed before it is terminated.
 */
#include "engine/input/MidiBackendPortMidi.h"

#include <portmidi.h>

// CMidiDevice::Poll compares Read's result with this constant, so it must equal the library's
// code.
static_assert(CMidiBackend::c_buffer_overflow == pmBufferOverflow);
static_assert(sizeof(CMidiBackend::SEvent) == sizeof(PmEvent));

int CMidiBackendPortMidi::Initialise() {
    return Pm_Initialize();
}

int CMidiBackendPortMidi::Terminate() {
    return Pm_Terminate();
}

int CMidiBackendPortMidi::CountDevices() {
    return Pm_CountDevices();
}

bool CMidiBackendPortMidi::GetDeviceInfo(int id, SPortInfo& info) {
    // Null for an id outside the device range; info is then left untouched.
    const PmDeviceInfo* described = Pm_GetDeviceInfo(id);
    if (described == nullptr) {
        return false;
    }
    info.name = described->name;
    info.input = described->input != 0;
    info.output = described->output != 0;
    return true;
}

int CMidiBackendPortMidi::OpenInput(TStream& stream, int id, int buffer_size) {
    PortMidiStream* opened = nullptr;
    const PmError result = Pm_OpenInput(&opened, id, nullptr, buffer_size, nullptr, nullptr);
    // After a failed open the caller holds a null stream, whatever it held before.
    stream = result == pmNoError ? opened : nullptr;
    return result;
}

int CMidiBackendPortMidi::OpenOutput(TStream& stream, int id, int buffer_size, int latency) {
    PortMidiStream* opened = nullptr;
    const PmError result = Pm_OpenOutput(&opened, id, nullptr, buffer_size, nullptr, nullptr, latency);
    stream = result == pmNoError ? opened : nullptr;
    return result;
}

int CMidiBackendPortMidi::Close(TStream stream) {
    return Pm_Close(stream);
}

int CMidiBackendPortMidi::Poll(TStream stream) {
    return Pm_Poll(stream);
}

int CMidiBackendPortMidi::Read(TStream stream, SEvent* events, int length) {
    // The cast relies on the size assertion above, which keeps the array step equal for both
    // types.
    return Pm_Read(stream, reinterpret_cast<PmEvent*>(events), length);
}

int CMidiBackendPortMidi::WriteShort(TStream stream, int32_t when, int32_t message) {
    return Pm_WriteShort(stream, when, message);
}

std::string CMidiBackendPortMidi::GetErrorText(int error) {
    const char* text = Pm_GetErrorText(static_cast<PmError>(error));
    return text != nullptr ? text : "";
}
