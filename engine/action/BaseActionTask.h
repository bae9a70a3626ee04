#pragma once

#include <cstdint>
#include <string>

// The kind of work an action task does.
enum TActionTaskType : uint32_t {
    attGpo = 0,
    attDmx = 1,
    attMidi = 2,
    attOsc = 3,
    attUdp = 4,
    attTimecode = 5,
    attSelection = 6,
    attDashboardPaletteGrid = 36,
    attUnknown = 42
};

// The data a task shares with its GUI mirror.
class CBaseActionTask {
public:
    // 37 to 41 and values above 42 have an empty name.
    static std::string TypeToString(TActionTaskType type);
    // 42 when no name matches.
    static TActionTaskType StringToType(const std::string& text);
};
