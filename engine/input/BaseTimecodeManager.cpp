#include "engine/input/BaseTimecodeManager.h"

const char* const CBaseTimecodeManager::c_strings_timecode_source[6] = {"Internal", "SMPTE",   "MTC",
                                                                        "OSC",      "Art-Net", "-"};

const unsigned CBaseTimecodeManager::c_timecode_fps[4] = {24, 25, 30, 30};
