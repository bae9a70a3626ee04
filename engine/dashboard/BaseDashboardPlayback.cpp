/*
 * Picks a strip's colour from its play state alone.
 */
#include "engine/dashboard/BaseDashboardPlayback.h"

CColour8 CBaseDashboardPlayback::StateToColour(TPlayState state) {
    switch (state) {
    case psPlaying:
        return CColour8(0, 255, 0, 255);
    case psPaused:
        return CColour8(255, 255, 0, 255);
    case psReleasing:
        return CColour8(255, 128, 0, 255);
    case psStopped:
        return CColour8(255, 0, 0, 255);
    default:
        // The mirror table casts received numbers to a state unchecked, so unlisted values end
        // here.
        return CColour8(127, 127, 127, 255);
    }
}
