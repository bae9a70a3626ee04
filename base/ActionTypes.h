#pragma once

#include <cstdint>

// Where the events of an actionlist come from.
enum TActionSource : uint32_t {
    asPennant = 0,
    asDmxInput = 1,
    asArtNet = 2,
    asMidi = 3,
    asScheduler = 4,
    asSystem = 5,
    asGpi = 6,
    asUdp = 7,
    asOsc = 8,
    asSerial = 9,
    asTimecode = 10,
    asDashboardMaster = 11,
    asDashboardTempo = 12,
    asDashboardSelection = 13,
    asDashboardCommandLine = 15,
    asPlaybackFader = 26,
    asPlaybackButton = 27,
    asUnknown = 30,
    asDashboardGroup = 23,
    asDashboardFixture = 24,
    asDashboardPalette = 25,
    asDashboardProgrammer = 14,
    asDashboardBankFader = 16,
    asDashboardBankButton = 17,
    asDashboardPlaybackFader = 18,
    asDashboardPlaybackFaderGrid = 19,
    asDashboardPlaybackButton = 20,
    asDashboardPlaybackButtonGrid = 21,
    asDashboardPlaybackGlobal = 22,
};

// The kind of work an action task does.
enum TActionTaskType : uint32_t {
    attGpo = 0,
    attDmx = 1,
    attMidi = 2,
    attOsc = 3,
    attUdp = 4,
    attTimecode = 5,
    attSelection = 6,
    attSerial = 13,
    attLed = 14,
    attGpi = 15,
    attDashboardPaletteGrid = 36,
    attUnknown = 42
};
