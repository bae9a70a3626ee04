/*
 * Converts the generator's order to its stored name and back through one table.
 */
#include "engine/common/CueGeneratorOrder.h"

#include "base/Tvar.h"

#include <iterator>

namespace {

// The position is the enum value, "Zigzag" at 2 being cgoZigzag, so both must change together.
const char* const c_strings_generator_order[] = {"Forward", "Reversed", "Zigzag", "Synchronous", "Random", "Unknown"};

} // namespace

std::string CueGeneratorOrderToString(TCueGeneratorOrder order) {
    return order < std::size(c_strings_generator_order) ? c_strings_generator_order[order] : "";
}

TCueGeneratorOrder StringToCueGeneratorOrder(const std::string& text) {
    for (uint32_t i = 0; i < std::size(c_strings_generator_order); ++i) {
        if (tvar::EqualsIC(text, c_strings_generator_order[i])) {
            return static_cast<TCueGeneratorOrder>(i);
        }
    }
    return cgoUnknown;
}
