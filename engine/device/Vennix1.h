#pragma once

#include "base/Date.h"
#include "engine/device/ClockCalibration.h"
#include "engine/device/Core.h"
#include "engine/device/FrameStream.h"
#include "engine/device/RecordingUpload.h"

#include <bitset>
#include <string>
#include <vector>

class CMidiManager;
class CTimecodeManager;

// The engine object of one Vennix1 show controller (type 0): the first
// recording device, with its own copy of the recording, clock and input
// machinery of the recording base, sized for its two output universes (1024
// channels). It sends its outputs itself on the first clock after a change
// and once a second while this computer is its master, keeps its
// calibration on a scale of its own, logs the MIDI it receives, reads its
// clock from the identity reply and has its own factory-default lists.
// Everything runs on the engine thread.
class CVennix1 : public CCore {
public:
    static constexpr unsigned c_outputs = 2;
    static constexpr unsigned c_channels = c_outputs * c_dmx_universe_size;
    // A fixed limit, whatever count the device reports.
    static constexpr unsigned c_recordings = 16;
    static constexpr float c_output_interval = 1.0f;
    // The identity reply carries the device's clock from here on.
    static constexpr unsigned c_identity_clock = 118;
    static constexpr unsigned c_identity_clock_end = 125;

    // Starts the link thread "VennixThread" once the whole object is built.
    CVennix1(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CVennix1() override;
    CVennix1(const CVennix1&) = delete;
    CVennix1& operator=(const CVennix1&) = delete;

    void Receive(const CCmdItem& item) override;
    void OnClock(float delta) override;
    // Universe 0 for 0, universe 1 for any other number; the next clock sends.
    void SetUniverseOut(unsigned universe, unsigned char* channels) override;
    void SetManagers(const SDeviceContext& context) override;
    void ClearManagers() override;
    // The device show model's list, then console, recorder, show control and
    // settings as a factory-fresh device has them.
    std::vector<CCoreCommand> GetEraseCommands() override;
    // As the base, and the MIDI manager refreshes its device list.
    void SetMaster(const CIpAddress& master) override;
    void ParseIncomingData(const CCoreCommand& reply) override;
    void ParseOrvelDiscoverReply(const CCoreCommand& reply) override;

    // The recording pass-through of the device manager (not virtual).
    void StoreStart(unsigned recording);
    void StoreFrame(const std::bitset<512>& mask0, const std::bitset<512>& mask1);
    void StoreFinish();
    void StorePrepareSend(int recording, const std::string& label, bool loop, unsigned rate);
    // One sector once the device has taken everything before it.
    void StoreSend();
    unsigned StoreBytesRemaining() const { return m_upload.GetBytesRemaining(); }
    // The output buffer as console cue `cue`, in eight sections of 128 bytes.
    void DumpCue(unsigned cue);

    void WriteFrame(const std::bitset<c_channels>& mask) { m_stream.WriteFrame(m_output, mask); }
    unsigned WriteBlock(unsigned channel, const std::bitset<c_channels>& mask) {
        return m_stream.WriteBlock(m_output, channel, mask);
    }
    unsigned short WriteSingle(unsigned short channel, unsigned char value) {
        return m_stream.WriteSingle(channel, value);
    }
    void WriteEtx() { m_stream.WriteEtx(); }
    void WriteEof() { m_stream.WriteEof(); }

    const unsigned char* GetOutputBuffer() const { return m_output; }
    const std::deque<unsigned char>& GetUploadBytes() { return m_upload.GetBytes(); }
    unsigned GetStoredFrames() const { return m_upload.GetFrameCount(); }
    float GetOutputTimer() const { return m_output_timer; }

    // The Vennix1 scale: (r & 0x1FFFF) / 131071; notifies the change.
    void SetCurrentCalibration(unsigned int raw);
    float GetCurrentCalibration() const { return m_current_calibration; }
    float GetRecommendedCalibration() const { return m_recommended_calibration; }
    // current - (1 - D / R); notifies.
    void CalculateRecommendedCalibration();
    std::string GetRecommendedCalibrationAsString() const;

    void SetNrOfRecordings(unsigned int count);
    void SetDate(const CDate& date);
    CDate GetDate() const { return m_date; }
    void SetTime(const CTime& time);

    // Logs the MIDI, then hands it to the MIDI manager.
    void ProcessIncomingMidi(const CCoreCommand& reply);
    // The frame comes as a 16-bit number in tenths.
    void ProcessIncomingTimecode(const CCoreCommand& reply);
    // "ProcessIncomingMidi(n, 0xAA, ...)" for the reply's payload.
    static std::string MidiLogLine(const CCoreCommand& reply);

    std::vector<CCoreCommand> GetEraseCommandsConsole() const;
    std::vector<CCoreCommand> GetEraseCommandsRecorder() const;
    std::vector<CCoreCommand> GetEraseCommandsShowControl() const;
    std::vector<CCoreCommand> GetEraseCommandsSettings() const;

private:
    void StepCalibration(const CCoreCommand& reply);
    void StartProductionTest();
    void SendOutput();
    // Engine layer.
    void FeedTimecode(unsigned source, const CTimecode& timecode);
    void FeedMidi(const unsigned char* bytes, unsigned count);
    void RefreshMidiCores();

    unsigned char m_output[c_channels] = {};
    float m_output_timer = 0.0f;
    CRecordingUpload m_upload;
    CFrameStream<c_channels> m_stream{m_upload.GetBytes()};
    CClockCalibration m_calibration;
    CDate m_date;
    float m_current_calibration = 0.0f;
    float m_recommended_calibration = 0.0f;
    CMidiManager* m_midi = nullptr;
    CTimecodeManager* m_timecode = nullptr;
};
