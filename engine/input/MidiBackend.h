#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The MIDI library calls the MIDI manager and its slots make, behind one
// interface so that tests script ports without hardware. Results are the
// library's error codes (0 for none); a stream is the library's handle.
// Engine thread only, as its callers are.
class CMidiBackend {
public:
    using TStream = void*;
    // One port as the library describes it; the name is its raw bytes,
    // nullptr for a port without one.
    struct SPortInfo {
        const char* name = nullptr;
        bool input = false;
        bool output = false;
    };
    // One received event: the status in the low byte, then the data bytes.
    struct SEvent {
        int32_t message = 0;
        int32_t timestamp = 0;
    };
    // What a read returns when the library's input buffer overflowed.
    static constexpr int c_buffer_overflow = -9996;

    virtual ~CMidiBackend() = default;

    virtual int Initialise() = 0;
    virtual int Terminate() = 0;
    virtual int CountDevices() = 0;
    // False for a port the library cannot describe.
    virtual bool GetDeviceInfo(int id, SPortInfo& info) = 0;
    virtual int OpenInput(TStream& stream, int id, int buffer_size) = 0;
    virtual int OpenOutput(TStream& stream, int id, int buffer_size, int latency) = 0;
    virtual int Close(TStream stream) = 0;
    // 1 when input is waiting, 0 when not, below 0 for an error.
    virtual int Poll(TStream stream) = 0;
    // The number of events read, or an error below 0.
    virtual int Read(TStream stream, SEvent* events, int length) = 0;
    virtual int WriteShort(TStream stream, int32_t when, int32_t message) = 0;
    virtual std::string GetErrorText(int error) = 0;

    // The backend a new MIDI manager takes: the library's own unless a
    // test installed another maker.
    using TFactory = std::unique_ptr<CMidiBackend> (*)();
    static std::unique_ptr<CMidiBackend> Create();
    // nullptr restores the library's own.
    static void SetFactory(TFactory factory);
};
