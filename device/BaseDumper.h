#pragma once

#include <cstdint>

// The dumper's state shared with its GUI mirror.
class CBaseDumper {
public:
    // True while a playback is recorded into a device track.
    bool GetActive() const { return m_recording_index >= 0; }
    // The device track being recorded, -1 for none.
    int32_t GetRecordingIndex() const { return m_recording_index; }
    void SetRecordingIndex(int32_t index) { m_recording_index = index; }
    // Frames per second of the recording.
    uint32_t GetSampleRate() const { return m_sample_rate; }
    void SetSampleRate(uint32_t rate) { m_sample_rate = rate; }

private:
    int32_t m_recording_index = -1;
    uint32_t m_sample_rate = 40;
};
