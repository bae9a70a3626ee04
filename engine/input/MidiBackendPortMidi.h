/*
 * Declares the PortMidi implementation of CMidiBackend. Results are plain ints and streams travel
 * as TStream handles, so users of the interface need not include portmidi.h, and this header does
 * not include it either.
 */
#pragma once

#include "engine/input/MidiBackend.h"

// The MIDI backend of the program: PortMidi, over ALSA's sequencer.
class CMidiBackendPortMidi : public CMidiBackend {
public:
    int Initialise() override;
    int Terminate() override;
    int CountDevices() override;
    bool GetDeviceInfo(int id, SPortInfo& info) override;
    int OpenInput(TStream& stream, int id, int buffer_size) override;
    int OpenOutput(TStream& stream, int id, int buffer_size, int latency) override;
    int Close(TStream stream) override;
    int Poll(TStream stream) override;
    int Read(TStream stream, SEvent* events, int length) override;
    int WriteShort(TStream stream, int32_t when, int32_t message) override;
    std::string GetErrorText(int error) override;
};
