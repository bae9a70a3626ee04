#pragma once

#include "engine/device/CoreCommand.h"

#include <cstdint>
#include <deque>
#include <string>

class CCore;
class CDate;
class CTime;

// The upload half of a recording device: the encoded recording waiting to go
// out, and the announcement and sectors that carry it to the device. The
// recording is encoded completely before the first sector leaves, and a
// sector is queued only once the device has acknowledged everything before
// it, so an upload never floods the link.
class CRecordingUpload {
public:
    static constexpr unsigned c_sector_size = CCoreCommand::c_sector_size;
    static constexpr unsigned char c_sector_filler = 0xFF;

    // A new recording: the queue, frame count and sector counter start over.
    void Start(unsigned recording);
    // Queues 160 RecordingPrepareDump (the firmware's major and minor), 148
    // RecordingSetLabel, 155 RecordingSetLoop and 153 RecordingSetSampleRate;
    // the sector counter starts at 0.
    void Announce(CCore& core, int recording, const std::string& label, bool loop, unsigned rate);
    // One sector of 177 RecordingSetRaw, padded with 0xFF, and after the last
    // one 162 RecordingFinishDump with its number and the frame count. Without
    // force nothing is queued while the device's queue is not empty.
    void SendSector(CCore& core, bool force);

    std::deque<unsigned char>& GetBytes() { return m_bytes; }
    unsigned GetBytesRemaining() const { return static_cast<unsigned>(m_bytes.size()); }
    unsigned GetRecording() const { return m_recording; }
    unsigned GetFrameCount() const { return m_frames; }
    void AddFrame() { ++m_frames; }
    // The recording the sectors go to, from sector 0, without announcing it.
    void Target(unsigned recording) {
        m_recording = recording;
        m_sector = 0;
    }
    unsigned GetSectorCounter() const { return m_sector; }

private:
    std::deque<unsigned char> m_bytes;
    unsigned m_recording = 0;
    unsigned m_frames = 0;
    unsigned m_sector = 0;
};

// Device commands the recording devices build alike; every index not named 0.
namespace recorder {
CCoreCommand Command(TCoreCommand type, uint16_t index1 = 0);
CCoreCommand Unsigned(TCoreCommand type, uint32_t value, uint16_t index1 = 0);
// The characters, at most 249, `length` their count, a NUL after them.
CCoreCommand Text(TCoreCommand type, const std::string& text, uint16_t index1 = 0);
// 14 SetDate: year most significant byte first, month, day.
CCoreCommand SetDate(const CDate& date);
// 16 SetTime: hour, minute, second.
CCoreCommand SetTime(const CTime& time);
// The date of a 13 GetDate reply; the default date unless 4 bytes.
CDate ReadDate(const CCoreCommand& reply);
// The time of a 15 or 23 reply; 00:00:00 unless 3 bytes.
CTime ReadTime(const CCoreCommand& reply);
// The letters of the ports a 171 SettingsGetDmxDirection text marks "I".
std::string InputPorts(const CCoreCommand& reply);
// The brand the application variant stands for: the manager variants give
// their own, every other variant 0.
uint32_t ProductionOem();
} // namespace recorder
