#pragma once

#include "base/CmdVocabulary.h"

// The dumper's commands and change codes that the shared vocabulary does not
// name: the engine's dumper and its GUI mirror speak by these names. Kept
// beside base/CmdVocabulary.h so that adding them rebuilds only their users.
namespace dump_vocabulary {

inline constexpr TCmdCommand ccGetProgressCreate = static_cast<TCmdCommand>(392);
inline constexpr TCmdCommand ccGetProgressSend = static_cast<TCmdCommand>(393);
inline constexpr TCmdCommand ccContinue = static_cast<TCmdCommand>(577);
inline constexpr TCmdCommand ccGetSampleRate = static_cast<TCmdCommand>(578);
inline constexpr TCmdCommand ccSetSampleRate = static_cast<TCmdCommand>(579);
inline constexpr TCmdCommand ccGetIsolate = static_cast<TCmdCommand>(582);
inline constexpr TCmdCommand ccSetIsolate = static_cast<TCmdCommand>(583);
inline constexpr TCmdCommand ccGetRecordingIndex = static_cast<TCmdCommand>(592);

// Change codes: the sample rate and the isolate switch.
inline constexpr unsigned ncSampleRate = 100;
inline constexpr unsigned ncIsolate = 110;

} // namespace dump_vocabulary
