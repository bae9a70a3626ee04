#pragma once

#include "engine/input/AudioBackend.h"

#include <memory>
#include <vector>

// The audio backend of the program: PortAudio (ALSA, and JACK where a
// server runs).
class CAudioBackendPortAudio : public CAudioBackend {
public:
    int Initialise() override;
    int Terminate() override;
    int GetVersion() override;
    std::string GetVersionText() override;
    int GetDeviceCount() override;
    bool GetDeviceInfo(int device, SDeviceInfo& info) override;
    int OpenStream(TStream& stream, const SStreamParameters& parameters, TCallback callback, void* user) override;
    int StartStream(TStream stream) override;
    int CloseStream(TStream stream) override;
    std::string GetErrorText(int error) override;

    // What the library's callback hands on, one per open stream; it lives
    // until its stream is closed or the library shut down.
    struct SHook {
        TStream stream = nullptr;
        TCallback callback = nullptr;
        void* user = nullptr;
    };

private:
    std::vector<std::unique_ptr<SHook>> m_hooks;
};
