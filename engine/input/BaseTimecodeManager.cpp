#include "engine/input/BaseTimecodeManager.h"

const char* const CBaseTimecodeManager::c_strings_timecode_source[5] = {"Internal", "SMPTE", "MTC", "OSC", "Art-Net"};
