#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/DumpStarter.h"
#include "engine/device/BaseDumper.h"

#include <cstddef>
#include <vector>

struct SDeviceContext;

// Records a playback into a device track. The command line arms it, the
// operator's dialog chooses the options and continues or cancels through
// the mirror; every change of a property is reported to the mirror as it
// happens. Rendering the frames and sending them belong to the device
// storage, which this dumper does not drive yet. Engine thread only.
class CDumper : public CEnginePart, public CBaseDumper, public CDumpStarter {
public:
    explicit CDumper(const SDeviceContext& context);
    ~CDumper() override;
    CDumper(const CDumper&) = delete;
    CDumper& operator=(const CDumper&) = delete;

    // The mirror's requests and the operator's commands; anything else is
    // ignored.
    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    // Arms the recording of the playback (numbered as the playback manager
    // numbers them) into the device track, counted from 0: state 1 until
    // the operator continues or cancels. Ignored while a recording is
    // active or for a negative track.
    void Start(int track, int playback, TPlaybackType type) override;
    // Records the current output as one frame into the device track, with
    // no confirmation asked (state 3). The same refusals as Start.
    void StartSingleFrame(int track) override;

    // One request as it was made, accepted or not; a single frame names no
    // playback (-1).
    struct SStart {
        int track;
        int playback;
        TPlaybackType type;
        bool single_frame;
    };
    // Requests kept: a show that dumps every cycle for hours must neither
    // grow the list nor have a start copy all of it into a larger one.
    static constexpr std::size_t c_max_starts = 64;
    // The last c_max_starts requests, oldest first.
    const std::vector<SStart>& GetStarts() const { return m_starts; }

    // Each stores a different value and reports it to the mirror with the
    // property's request command; the same value changes nothing.
    void SetRecordingIndex(int32_t index);
    void SetPlaybackIndex(int32_t index);
    void SetPlaybackType(TPlaybackType type);
    void SetProgressCreate(float progress);
    void SetProgressSend(float progress);
    void SetSampleRate(uint32_t rate);
    void SetState(TDumpState state);
    void SetIsolate(bool isolate);

private:
    // Answers a request with the property's value.
    bool Reply(const CCmdItem& item);
    void Arm(int track, int playback, TPlaybackType type);
    // Keeps the request, dropping the oldest one beyond c_max_starts.
    void Remember(const SStart& start);

    std::vector<SStart> m_starts;
};
