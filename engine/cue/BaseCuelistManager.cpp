#include "engine/cue/BaseCuelistManager.h"

#include "engine/cue/CueNames.h"

namespace {

const char* const c_strings_generator_order[] = {"Forward", "Reversed", "Zigzag", "Synchronous", "Random", "Unknown"};

} // namespace

std::string CBaseCuelistManager::CueGeneratorOrderToString(TCueGeneratorOrder order) {
    return cuenames::ToString(c_strings_generator_order, order);
}

TCueGeneratorOrder CBaseCuelistManager::StringToCueGeneratorOrder(const std::string& text) {
    return cuenames::StringTo(c_strings_generator_order, text, cgoUnknown);
}
