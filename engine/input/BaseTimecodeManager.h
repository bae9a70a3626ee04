#pragma once

// The data the timecode manager shares with its GUI mirror.
class CBaseTimecodeManager {
public:
    // The names of the timecode sources 0 to 4.
    static const char* const c_strings_timecode_source[5];
};
