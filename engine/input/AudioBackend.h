#pragma once

#include <memory>
#include <string>

// The audio library calls the audio input makes, behind one interface so
// that tests script devices and feed blocks without hardware. Results are
// the library's error codes (0 for none); a stream is the library's handle.
// The engine thread calls it; the stream callback runs on the library's
// own thread.
class CAudioBackend {
public:
    using TStream = void*;
    // Runs for every buffer on the library's thread: `input` holds `frames`
    // interleaved frames, or is nullptr. Returns c_continue to go on.
    using TCallback = int (*)(const void* input, unsigned long frames, void* user);
    static constexpr int c_continue = 0;
    // The library's 32-bit float sample format, and no stream flags.
    static constexpr unsigned long c_float32 = 0x1;
    static constexpr unsigned long c_no_flags = 0;

    // One device as the library describes it.
    struct SDeviceInfo {
        std::string name;
        int max_input_channels = 0;
        int max_output_channels = 0;
        double default_low_input_latency = 0.0;
    };
    // An input stream's parameters; output is never opened.
    struct SStreamParameters {
        int device = -1;
        int channels = 0;
        unsigned long sample_format = c_float32;
        double suggested_latency = 0.0;
        double sample_rate = 0.0;
        unsigned long frames_per_buffer = 0;
        unsigned long flags = c_no_flags;
    };

    virtual ~CAudioBackend() = default;

    virtual int Initialise() = 0;
    virtual int Terminate() = 0;
    virtual int GetVersion() = 0;
    virtual std::string GetVersionText() = 0;
    // Below 0 for an error.
    virtual int GetDeviceCount() = 0;
    // False for a device the library cannot describe.
    virtual bool GetDeviceInfo(int device, SDeviceInfo& info) = 0;
    // `stream` stays nullptr when the open fails.
    virtual int OpenStream(TStream& stream, const SStreamParameters& parameters, TCallback callback, void* user) = 0;
    virtual int StartStream(TStream stream) = 0;
    // Once it returns the callback no longer runs.
    virtual int CloseStream(TStream stream) = 0;
    virtual std::string GetErrorText(int error) = 0;

    // The backend a new audio input takes: the library's own unless a test
    // installed another maker.
    using TFactory = std::unique_ptr<CAudioBackend> (*)();
    static std::unique_ptr<CAudioBackend> Create();
    // nullptr restores the library's own.
    static void SetFactory(TFactory factory);
};
