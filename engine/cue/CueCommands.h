#pragma once

#include "base/CmdVocabulary.h"

// Commands of cues and their changes that have no name in the command table.
namespace cuecmd {

inline constexpr TCmdCommand c_get_palette_index = static_cast<TCmdCommand>(145);
inline constexpr TCmdCommand c_set_palette_index = static_cast<TCmdCommand>(146);
inline constexpr TCmdCommand c_add_palette = static_cast<TCmdCommand>(206);
inline constexpr TCmdCommand c_get_link = static_cast<TCmdCommand>(228);
inline constexpr TCmdCommand c_set_link = static_cast<TCmdCommand>(229);
inline constexpr TCmdCommand c_get_number = static_cast<TCmdCommand>(230);
inline constexpr TCmdCommand c_set_number = static_cast<TCmdCommand>(231);

} // namespace cuecmd
