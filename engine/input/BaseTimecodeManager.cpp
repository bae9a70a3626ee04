/*
 * Defines the frame-rate table; codes 2 and 3 both give 30.
 */
#include "engine/input/BaseTimecodeManager.h"

const unsigned CBaseTimecodeManager::c_timecode_fps[4] = {24, 25, 30, 30};
