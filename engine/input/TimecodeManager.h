#pragma once

#include "app/EnginePart.h"
#include "base/Timecode.h"
#include "engine/input/BaseTimecodeManager.h"

#include <cstdint>
#include <mutex>

class CCore;
class CEngine;

enum TTimecodeSource : uint32_t { tsInternal = 0, tsSmpte = 1, tsMtc = 2, tsOsc = 3, tsArtNet = 4 };

// The engine's clock of show time. The inputs feed it timecodes from any
// thread; it keeps the newest one of the selected source.
class CTimecodeManager : public CEnginePart, public CBaseTimecodeManager {
public:
    explicit CTimecodeManager(CEngine* engine);
    CTimecodeManager(const CTimecodeManager&) = delete;
    CTimecodeManager& operator=(const CTimecodeManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);

    TTimecodeSource GetSource() const;
    // Sources above 3 cannot be selected.
    void SetSource(TTimecodeSource source);

    void Feed(TTimecodeSource source, const CTimecode& timecode);
    // Engine thread: a rate for the selected source that differs from the
    // current one and is at most tf30 is stored and reported (ncType).
    void SetFps(TTimecodeSource source, TTimecodeFps rate);
    TTimecodeFps GetFps() const;
    // A timecode received by a network device.
    void Feed(const CCore* device, TTimecodeSource source, const CTimecode& timecode);
    // The newest fed timecode, when one came in since the last take.
    bool TakeFed(CTimecode& timecode);

private:
    TTimecodeSource m_source = tsInternal;
    TTimecodeFps m_fps = tf24;
    CTimecode m_last_fed;
    bool m_fed = false;
    // Guards the fields above: timecode also arrives on network threads.
    mutable std::mutex m_feed_mutex;
};
