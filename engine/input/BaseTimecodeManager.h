#pragma once

#include "base/Timecode.h"

// The data the timecode manager shares with its GUI mirror.
class CBaseTimecodeManager {
public:
    // The names of the timecode sources 0 to 4.
    static const char* const c_strings_timecode_source[5];

    // The current timecode; 00:00:00:00 until the manager keeps one.
    CTimecode GetTimecode() const { return CTimecode(); }
};
