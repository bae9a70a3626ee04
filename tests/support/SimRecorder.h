#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One recording a simulated device took in: the announcement, the sectors by
// number and the closing RecordingFinishDump.
struct CSimRecording {
    std::vector<uint8_t> version; // the RecordingPrepareDump payload
    uint16_t prepare_index3 = 0;
    std::string label;
    uint32_t loop = 0;
    uint32_t rate = 0;
    std::map<uint16_t, std::vector<uint8_t>> sectors;
    bool finished = false;
    uint16_t last_sector = 0;
    uint32_t frames = 0;

    // The sectors 0 to the last one joined; false when one is missing.
    bool Join(std::vector<uint8_t>& stream) const;
};

// The reference decoder of the frame stream, written from the record table
// alone: each frame is the full level array after its records.
class CSimFrameDecoder {
public:
    // Decodes up to the end of recording (0xE0) or, without one, to the end;
    // bytes after 0xE0 (sector filler) are ignored. False on a record the
    // table does not know, a channel beyond channels, a count outside 2 to
    // 32 or a stream cut inside a record.
    static bool Decode(const std::vector<uint8_t>& stream, unsigned channels, std::vector<std::vector<uint8_t>>& frames,
                       bool* ended = nullptr);
};

// The recording-device side of a simulated device (types 0, 7 and the
// others that record): it takes in recordings, keeps date, time, calibration
// and reference time as properties, answers the DMX direction text, stores
// a calibration set as text (Vennix1) as its 32-bit form, and pushes
// timecode and MIDI. Attach once per device; the object must outlive the
// simulator's use of the device.
class CSimRecorder {
public:
    static constexpr uint16_t c_get_date = 13;
    static constexpr uint16_t c_get_time = 15;
    static constexpr uint16_t c_get_calibration = 19;
    static constexpr uint16_t c_set_calibration = 20;
    static constexpr uint16_t c_get_reference_time = 23;
    static constexpr uint16_t c_prepare_dump = 160;
    static constexpr uint16_t c_set_label = 148;
    static constexpr uint16_t c_set_loop = 155;
    static constexpr uint16_t c_set_rate = 153;
    static constexpr uint16_t c_set_raw = 177;
    static constexpr uint16_t c_finish_dump = 162;
    static constexpr uint16_t c_dmx_direction = 171;
    static constexpr uint16_t c_get_midi = 221;
    static constexpr uint16_t c_get_smpte = 228;
    static constexpr uint16_t c_get_identity = 205;
    // The Vennix1 identity carries its clock from here.
    static constexpr std::size_t c_identity_clock = 118;
    static constexpr std::size_t c_identity_size_clock = 125;

    explicit CSimRecorder(CSimDevice& device);

    void SetDate(uint16_t year, uint8_t month, uint8_t day);
    void SetTime(uint8_t hour, uint8_t minute, uint8_t second);
    void SetReferenceTime(uint8_t hour, uint8_t minute, uint8_t second);
    void SetCalibration(uint32_t raw);
    void SetDmxDirection(const std::string& text);
    // The 32-bit form of the last calibration set, as the next 19 answers it.
    uint32_t GetCalibration() const;

    // The Vennix1 identity: the common one, then the year (LSB first),
    // month, day, hour, minute and second at 118 to 124.
    void SetVennix1Identity(const CSimIdentity& identity, uint16_t year, uint8_t month, uint8_t day, uint8_t hour,
                            uint8_t minute, uint8_t second);

    // Unsolicited replies to the program.
    bool PushSmpte(const std::vector<uint8_t>& payload);
    bool PushMidi(const std::vector<uint8_t>& bytes);

    bool GetRecording(uint16_t index, CSimRecording& recording) const;
    // The 182 datagrams received, in order.
    std::vector<CSimReceived> GetLiveDmx() const;

private:
    CSimDevice& m_device;
    mutable std::mutex m_lock;
    std::map<uint16_t, CSimRecording> m_recordings;
};
