// The Vennix1's calls into the engine's input managers.
#include "engine/device/Vennix1.h"

#include "engine/device/DeviceContext.h"
#include "engine/input/MidiManager.h"
#include "engine/input/TimecodeManager.h"

void CVennix1::SetManagers(const SDeviceContext& context) {
    // A context without a root leaves both pointers as they were, so managers set earlier stay in
    // use. With a root both are replaced together, and a null one turns the calls below that need
    // it into no-ops.
    if (context.root == nullptr) {
        return;
    }
    m_midi = context.midi;
    m_timecode = context.timecode;
}

void CVennix1::FeedTimecode(unsigned source, const CTimecode& timecode) {
    if (m_timecode != nullptr) {
        m_timecode->Feed(this, static_cast<TTimecodeSource>(source), timecode);
    }
}

void CVennix1::FeedMidi(const unsigned char* bytes, unsigned count) {
    if (m_midi != nullptr) {
        m_midi->FeedIncommingRawMidi(this, bytes, count);
    }
}

void CVennix1::RefreshMidiCores() {
    if (m_midi != nullptr) {
        m_midi->RefreshCores();
    }
}
