#pragma once

#include <cstdint>

// The programmer dashboard's buttons; the numbers travel in commands. The
// mode buttons come first, then one button per page of wheels in page order.
enum TDashProgButton : uint32_t {
    dpbRelease = 0,
    dpbKnockout = 1,
    dpbRename = 2,
    dpbDump = 3,
    dpbShift = 4,
    dpbEdit = 5,
    dpbLoad = 6,
    dpbRecord = 7,
    dpbHighlight = 8,
    dpbBlind = 9,
    dpbSwap = 10,
    dpbClear = 11,
    dpbPageBeam = 12,
    dpbPagePosition = 13,
    dpbPageColourMix = 14,
    dpbPageColourFix = 15,
    dpbPageGobo = 16,
    dpbPageCustom = 17,
    dpbPageMisc = 18,
    dpbPageFrame = 19,
};
