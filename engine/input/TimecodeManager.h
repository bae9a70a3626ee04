#pragma once

#include "app/EnginePart.h"
#include "base/Time.h"
#include "base/Timecode.h"
#include "engine/input/BaseTimecodeManager.h"

#include <mutex>

class CCore;
class COptions;
struct SInputContext;

// The engine's one clock of show time. It runs the internal clock, takes the
// timecodes the inputs feed for the selected source, publishes the current
// timecode once per cycle and raises a Timecode action event on each change.
// Engine thread, except Feed.
class CTimecodeManager : public CEnginePart, public CBaseTimecodeManager {
public:
    explicit CTimecodeManager(const SInputContext& context);
    CTimecodeManager(const CTimecodeManager&) = delete;
    CTimecodeManager& operator=(const CTimecodeManager&) = delete;

    // Commands of recipient TimecodeManager; every answer is one item.
    void Receive(const CCmdItem& item) override;
    // Takes the source the options name; one above tsOsc stays unselected.
    void SetManagers();
    void ClearManagers();
    // Internal: steps the clock when playing and publishes it; tsSmpte to
    // tsOsc: publishes the newest fed timecode, when one came in.
    void OnClock(float delta);
    // Engine thread: an outside source is polled every cycle; the internal
    // clock only while it plays or differs from the current timecode.
    bool NeedsClock() const { return m_source != tsInternal || m_playing || !m_clock_current; }

    // Sources above tsOsc cannot be selected; a change is written to the
    // options and reported (ncSource).
    void SetSource(TTimecodeSource source);
    // Any thread: a timecode of the selected source, published at the next
    // cycle; only the newest one between two cycles counts.
    void Feed(TTimecodeSource source, const CTimecode& timecode);
    // A timecode received by a network device.
    void Feed(const CCore* device, TTimecodeSource source, const CTimecode& timecode);
    // A rate for the selected source that differs from the current one and
    // is at most tf30 is stored and reported (ncType).
    void SetFps(TTimecodeSource source, TTimecodeFps rate);
    // A changed timecode becomes current, raises its action event and is
    // reported (ncTime); an equal one does nothing.
    void SetTimecode(const CTimecode& timecode);

    // The transport of the internal clock; all but Pause act only with the
    // source Internal.
    void Play();
    void Pause();
    void PlayPause();
    // Rewinds; starts the clock when it stood.
    void Restart();
    void Stop();

    // Sends the value that belongs to a code to the GUI as one item.
    void Notify(unsigned code);

private:
    struct SCommand;
    struct SNotice;
    void SetMode(const CCmdItem& item);
    void SetTime(const CCmdItem& item);
    void SetPlaying(bool playing);
    // The newest fed timecode, when one came in since the last take.
    bool TakeFed(CTimecode& timecode);

    CTimecode m_last_fed;
    CTime m_clock;
    // The current timecode is the internal clock's, which stands.
    bool m_clock_current = false;
    bool m_fed = false;
    const SInputContext* m_context;
    COptions* m_options = nullptr; // not owned; set while wired
    // Guards the last fed timecode, the fed flag, and the source and rate
    // where another thread's Feed compares or writes them.
    mutable std::mutex m_feed_mutex;
};
