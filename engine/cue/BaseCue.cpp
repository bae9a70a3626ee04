#include "engine/cue/BaseCue.h"

#include "engine/cue/CueNames.h"

namespace {

const char* const c_strings_condition[] = {"Halt", "Follow", "Wait", "Unknown"};

} // namespace

std::string CBaseCue::ConditionToString(TCueCondition condition) {
    return cuenames::ToString(c_strings_condition, condition);
}

TCueCondition CBaseCue::StringToCondition(const std::string& text) {
    return cuenames::StringTo(c_strings_condition, text, ccUnknown);
}
