#pragma once

#include "base/Timecode.h"
#include "engine/common/TimecodeSource.h"

#include <cstdint>

// The data the timecode manager shares with its GUI mirror: the selected
// source, its frame-rate code, the current timecode and whether the internal
// clock runs.
class CBaseTimecodeManager {
public:
    // The names of the timecode sources 0 to 5; the options file stores the
    // source by its name.
    static constexpr const auto& c_strings_timecode_source = c_timecode_source_names;
    // Frames per second by frame-rate code.
    static const unsigned c_timecode_fps[4];

    CBaseTimecodeManager() = default;
    CBaseTimecodeManager(const CBaseTimecodeManager&) = delete;
    CBaseTimecodeManager& operator=(const CBaseTimecodeManager&) = delete;

    TTimecodeSource GetSource() const { return m_source; }
    TTimecodeFps GetFps() const { return m_fps; }
    const CTimecode& GetTimecode() const { return m_timecode; }
    bool GetPlaying() const { return m_playing; }

protected:
    TTimecodeSource m_source = tsInternal;
    TTimecodeFps m_fps = tf24;
    CTimecode m_timecode;
    bool m_playing = false;
};
