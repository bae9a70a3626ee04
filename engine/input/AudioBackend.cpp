/*
 * Chooses the audio backend at run time: a maker held in one atomic pointer wins, and while it is
 * null the PortAudio backend is made.
 */
#include "engine/input/AudioBackend.h"
#include "engine/input/AudioBackendPortAudio.h"

#include <atomic>

namespace {

std::atomic<CAudioBackend::TFactory> i_audio_factory{nullptr};

} // namespace

std::unique_ptr<CAudioBackend> CAudioBackend::Create() {
    const TFactory factory = i_audio_factory.load();
    if (factory != nullptr) {
        return factory();
    }
    return std::make_unique<CAudioBackendPortAudio>();
}

void CAudioBackend::SetFactory(TFactory factory) {
    i_audio_factory.store(factory);
}
