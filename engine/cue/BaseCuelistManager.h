#pragma once

#include "engine/common/CueGeneratorOrder.h"

#include <cstdint>
#include <string>

// The data the cuelist manager shares with its GUI mirror.
class CBaseCuelistManager {
public:
    // The cuelist selection's maximum and the bound of the cuelist screens;
    // adding cuelists does not check it.
    static constexpr uint32_t c_max_cuelist = 256;

    CBaseCuelistManager() = default;
    CBaseCuelistManager(const CBaseCuelistManager&) = delete;
    CBaseCuelistManager& operator=(const CBaseCuelistManager&) = delete;

    // "" beyond the table, 5 is "Unknown".
    static std::string CueGeneratorOrderToString(TCueGeneratorOrder order);
    // Ignores case; 5 when nothing matches.
    static TCueGeneratorOrder StringToCueGeneratorOrder(const std::string& text);
};
