/*
 * Passes both conversions to the free functions; the leading :: keeps each from calling itself.
 */
#include "engine/cue/BaseCuelistManager.h"

std::string CBaseCuelistManager::CueGeneratorOrderToString(TCueGeneratorOrder order) {
    return ::CueGeneratorOrderToString(order);
}

TCueGeneratorOrder CBaseCuelistManager::StringToCueGeneratorOrder(const std::string& text) {
    return ::StringToCueGeneratorOrder(text);
}
