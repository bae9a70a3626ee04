#pragma once

#include <cstdint>

// Where the timecode comes from; the settings keep the selected one.
enum TTimecodeSource : uint32_t { tsInternal = 0, tsSmpte = 1, tsMtc = 2, tsOsc = 3, tsArtNet = 4 };

// The names of the timecode sources 0 to 5; the settings file stores the
// source by its name.
inline constexpr const char* c_timecode_source_names[6] = {"Internal", "SMPTE", "MTC", "OSC", "Art-Net", "-"};
