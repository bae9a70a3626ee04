/*
 * Chooses the MIDI backend when one is created: an installed maker if the atomic pointer holds
 * one, the PortMidi backend otherwise.
 */
#include "engine/input/MidiBackend.h"
#include "engine/input/MidiBackendPortMidi.h"

#include <atomic>

namespace {

std::atomic<CMidiBackend::TFactory> i_factory{nullptr};

} // namespace

std::unique_ptr<CMidiBackend> CMidiBackend::Create() {
    const TFactory factory = i_factory.load();
    if (factory != nullptr) {
        return factory();
    }
    return std::make_unique<CMidiBackendPortMidi>();
}

void CMidiBackend::SetFactory(TFactory factory) {
    i_factory.store(factory);
}
