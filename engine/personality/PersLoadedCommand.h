#pragma once

#include "base/CmdVocabulary.h"

// The GUI mirror's word that a manufacturer is in step (469): the engine then
// sends the personality texts of that manufacturer's fixtures again. It has
// no log name and lives apart from the vocabulary so that only the two ends
// that speak it depend on it.
inline constexpr TCmdCommand c_cmd_pers_loaded = static_cast<TCmdCommand>(469);
