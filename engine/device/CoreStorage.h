#pragma once

#include "base/Date.h"
#include "engine/device/ClockCalibration.h"
#include "engine/device/Core.h"
#include "engine/device/FrameStream.h"
#include "engine/device/RecordingUpload.h"

#include <bitset>
#include <string>

class CMidiManager;
class CTimecodeManager;

// The base of the device types that hold DMX recordings in their own memory
// and keep a clock: four 512-channel output universes, the recording upload
// (frame stream and sectors), the device's date, time and clock
// calibration, and the timecode, MIDI and DMX-port directions the device
// reports. Everything runs on the engine thread.
class CCoreStorage : public CCore {
public:
    static constexpr unsigned c_outputs = 4;
    static constexpr unsigned c_channels = c_outputs * c_dmx_universe_size;

    // Starts no thread: each device type starts its link once the whole
    // object is built.
    CCoreStorage(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type);
    ~CCoreStorage() override;
    CCoreStorage(const CCoreStorage&) = delete;
    CCoreStorage& operator=(const CCoreStorage&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers(const SDeviceContext& context) override;
    void ClearManagers() override;
    void ParseIncomingData(const CCoreCommand& reply) override;

    // The recording pass-through of the device manager: StoreStart, a
    // StoreFrame per sample, StoreFinish, StorePrepareSend, then StoreSend
    // once per cycle until nothing remains. An index at or above the device's
    // recording count starts nothing.
    virtual void StoreStart(unsigned int recording);
    // Mask u selects the channels of output universe u.
    virtual void StoreFrame(const std::bitset<512>& mask0, const std::bitset<512>& mask1, const std::bitset<512>& mask2,
                            const std::bitset<512>& mask3);
    virtual void StoreFinish();
    virtual void StorePrepareSend(int recording, const std::string& label, bool loop, unsigned int rate);
    // One sector when the device has taken everything before it, or at once
    // with force.
    void StoreSend(bool force);
    unsigned StoreBytesRemaining() const { return m_upload.GetBytesRemaining(); }
    // The output buffer as a one-frame looping recording "Cue n+1" at 40
    // frames a second; the first sector leaves at once.
    void StoreCueDump(unsigned cue);

    // The frame stream of one frame; the channel the scan continues at.
    void WriteFrame(const std::bitset<c_channels>& mask) { m_stream.WriteFrame(m_output, mask); }
    unsigned WriteBlock(unsigned channel, const std::bitset<c_channels>& mask) {
        return m_stream.WriteBlock(m_output, channel, mask);
    }
    unsigned short WriteSingle(unsigned short channel, unsigned char value) {
        return m_stream.WriteSingle(channel, value);
    }
    void WriteEtx() { m_stream.WriteEtx(); }
    void WriteEof() { m_stream.WriteEof(); }

    // Universe u, channel c at 512 * u + c.
    const unsigned char* GetOutputBuffer() const { return m_output; }
    // The bytes not yet sent, front first.
    const std::deque<unsigned char>& GetUploadBytes() { return m_upload.GetBytes(); }
    unsigned GetStoredFrames() const { return m_upload.GetFrameCount(); }

    // Calibration in the 32-bit form; notifies the change.
    void SetCurrentCalibration(unsigned int raw);
    double GetCurrentCalibration() const { return m_current_calibration; }
    double GetRecommendedCalibration() const { return m_recommended_calibration; }
    // current + 1 - D / R from the two reference pairs; notifies.
    void CalculateRecommendedCalibration();
    unsigned GetRecommendedCalibrationAsUnsigned() const;

    void SetNrOfRecordings(unsigned int count);
    void SetDate(const CDate& date);
    CDate GetDate() const { return m_date; }
    void SetTime(const CTime& time);
    std::string GetDmxInputPorts() const { return m_dmx_input_ports; }

    void ProcessIncomingTimecode(const CCoreCommand& reply);
    void ProcessIncommingDmxDirection(const CCoreCommand& reply);
    void ProcessIncomingMidi(const CCoreCommand& reply);

protected:
    // One reply 23: the first pair starts the measurement (state 3), the
    // second ends it.
    void StepCalibration(const CCoreCommand& reply);
    // The production test's commands; the recording base brands for 0.
    virtual void StartProductionTest();
    // Engine layer: the timecode to the timecode manager, the MIDI bytes to
    // the MIDI manager (each only when known).
    void FeedTimecode(unsigned source, const CTimecode& timecode);
    void FeedMidi(const unsigned char* bytes, unsigned count);
    // The encoded bytes waiting to go out, for device types with an encoding
    // of their own.
    std::deque<unsigned char>& UploadQueue() { return m_upload.GetBytes(); }
    // The upload itself, for the frame count and announcement of such types.
    CRecordingUpload& GetUpload() { return m_upload; }

    unsigned char m_output[c_channels] = {};
    CMidiManager* m_midi = nullptr;
    CTimecodeManager* m_timecode = nullptr;

private:
    CRecordingUpload m_upload;
    CFrameStream<c_channels> m_stream{m_upload.GetBytes()};
    CClockCalibration m_calibration;
    CDate m_date;
    double m_current_calibration = 0.0;
    double m_recommended_calibration = 0.0;
    std::string m_dmx_input_ports;
};
