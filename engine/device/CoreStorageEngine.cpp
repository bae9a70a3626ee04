// The recording base's calls into the engine's input managers.
#include "engine/device/CoreStorage.h"

#include "engine/device/DeviceContext.h"
#include "engine/input/MidiManager.h"
#include "engine/input/TimecodeManager.h"

void CCoreStorage::SetManagers(const SDeviceContext& context) {
    if (context.root == nullptr) {
        return;
    }
    m_midi = context.midi;
    m_timecode = context.timecode;
}

void CCoreStorage::FeedTimecode(unsigned source, const CTimecode& timecode) {
    if (m_timecode != nullptr) {
        m_timecode->Feed(this, static_cast<TTimecodeSource>(source), timecode);
    }
}

void CCoreStorage::FeedMidi(const unsigned char* bytes, unsigned count) {
    if (m_midi != nullptr) {
        m_midi->FeedIncommingRawMidi(this, bytes, count);
    }
}
