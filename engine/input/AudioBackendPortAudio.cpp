/*
 * Forwards the audio backend interface to PortAudio, whose error codes pass through unchanged. The
 * one state it adds is a list of hooks: OpenStream gives the library a hook's address as user
 * data, and the callback unpacks it to reach the caller's function and pointer. A hook must
 * therefore outlive its stream, so CloseStream and Terminate drop hooks only after the library
 * call has returned.
 */
#include "engine/input/AudioBackendPortAudio.h"

#include <portaudio.h>

#include <algorithm>

// The interface repeats these library values so that its users need no PortAudio header; a
// mismatch stops the build here.
static_assert(CAudioBackend::c_continue == paContinue);
static_assert(CAudioBackend::c_float32 == paFloat32);
static_assert(CAudioBackend::c_no_flags == paNoFlag);

namespace {

int PortAudioCallback(const void* input, void* /*output*/, unsigned long frames,
                      const PaStreamCallbackTimeInfo* /*time*/, PaStreamCallbackFlags /*status*/, void* user) {
    const auto* hook = static_cast<const CAudioBackendPortAudio::SHook*>(user);
    return hook->callback(input, frames, hook->user);
}

} // namespace

int CAudioBackendPortAudio::Initialise() {
    return Pa_Initialize();
}

int CAudioBackendPortAudio::Terminate() {
    // The library closes the streams still open.
    const PaError error = Pa_Terminate();
    // Clearing before the library has stopped would leave a running callback with a freed hook.
    m_hooks.clear();
    return error;
}

int CAudioBackendPortAudio::GetVersion() {
    return Pa_GetVersion();
}

std::string CAudioBackendPortAudio::GetVersionText() {
    const char* text = Pa_GetVersionText();
    return text != nullptr ? text : "";
}

int CAudioBackendPortAudio::GetDeviceCount() {
    return Pa_GetDeviceCount();
}

bool CAudioBackendPortAudio::GetDeviceInfo(int device, SDeviceInfo& info) {
    const PaDeviceInfo* described = Pa_GetDeviceInfo(device);
    if (described == nullptr) {
        return false;
    }
    info.name = described->name != nullptr ? described->name : "";
    info.max_input_channels = described->maxInputChannels;
    info.max_output_channels = described->maxOutputChannels;
    info.default_low_input_latency = described->defaultLowInputLatency;
    return true;
}

int CAudioBackendPortAudio::OpenStream(TStream& stream, const SStreamParameters& parameters, TCallback callback,
                                       void* user) {
    stream = nullptr;
    PaStreamParameters input{};
    input.device = parameters.device;
    input.channelCount = parameters.channels;
    input.sampleFormat = parameters.sample_format;
    input.suggestedLatency = parameters.suggested_latency;
    input.hostApiSpecificStreamInfo = nullptr;
    // Allocated on its own because the library keeps the raw address: growth of m_hooks moves the
    // owning pointers, not the hook.
    auto hook = std::make_unique<SHook>(SHook{nullptr, callback, user});
    PaStream* opened = nullptr;
    const PaError error = Pa_OpenStream(&opened, &input, nullptr, parameters.sample_rate, parameters.frames_per_buffer,
                                        parameters.flags, &PortAudioCallback, hook.get());
    // On this path the hook is freed on return and `stream` stays nullptr. The code can still be 0
    // with no stream, so a caller has to test both.
    if (error != paNoError || opened == nullptr) {
        return error;
    }
    hook->stream = opened;
    stream = opened;
    m_hooks.push_back(std::move(hook));
    return paNoError;
}

int CAudioBackendPortAudio::StartStream(TStream stream) {
    return Pa_StartStream(stream);
}

int CAudioBackendPortAudio::CloseStream(TStream stream) {
    const PaError error = Pa_CloseStream(stream);
    std::erase_if(m_hooks, [stream](const std::unique_ptr<SHook>& hook) { return hook->stream == stream; });
    return error;
}

std::string CAudioBackendPortAudio::GetErrorText(int error) {
    const char* text = Pa_GetErrorText(error);
    return text != nullptr ? text : "";
}
