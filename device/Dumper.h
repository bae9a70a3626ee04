#pragma once

#include "app/EnginePart.h"
#include "device/BaseDumper.h"

#include <vector>

class CEngine;
// The playback kinds belong to the engine's cue layer; the dumper only hands
// the value on.
enum TPlaybackType : int;

// Records a playback into a device track.
class CDumper : public CEnginePart, public CBaseDumper {
public:
    // Defined in engine/core/DumperEngine.cpp: handing the engine root to
    // the base needs its definition.
    explicit CDumper(CEngine* engine);
    ~CDumper() override;
    CDumper(const CDumper&) = delete;
    CDumper& operator=(const CDumper&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers(CEngine* engine);
    void ClearManagers();
    void OnClock();

    // Records the playback (numbered as the playback manager numbers them)
    // into the device track, counted from 0.
    void Start(int track, int playback, TPlaybackType type);
    // Records the current output as one frame into the device track.
    void StartSingleFrame(int track);

    // One request as it was made; a single frame names no playback (-1).
    struct SStart {
        int track;
        int playback;
        TPlaybackType type;
        bool single_frame;
    };
    // The requests so far, oldest first; the recording itself is not there yet.
    const std::vector<SStart>& GetStarts() const { return m_starts; }

private:
    std::vector<SStart> m_starts;
};
