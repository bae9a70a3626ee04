#include "engine/cue/BaseCuelistManager.h"

#include "base/Tvar.h"

namespace {

const char* const c_strings_generator_order[] = {"Forward", "Reversed", "Zigzag", "Synchronous", "Random", "Unknown"};

} // namespace

std::string CBaseCuelistManager::CueGeneratorOrderToString(TCueGeneratorOrder order) {
    return order <= cgoUnknown ? c_strings_generator_order[order] : "Unknown";
}

TCueGeneratorOrder CBaseCuelistManager::StringToCueGeneratorOrder(const std::string& text) {
    for (uint32_t i = 0; i < cgoUnknown; ++i) {
        if (tvar::EqualsIC(text, c_strings_generator_order[i])) {
            return static_cast<TCueGeneratorOrder>(i);
        }
    }
    return cgoUnknown;
}
