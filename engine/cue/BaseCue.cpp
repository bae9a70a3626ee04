/*
 * Converts cue conditions to text and back through one name table, and reads a cue's delay and
 * fades from attributes of an XML element.
 */
#include "engine/cue/BaseCue.h"

#include "engine/cue/CueNames.h"

#include <tinyxml.h>

namespace {

// Indexed by the condition's value, so 2 is written "Wait"; reordering the names changes what
// saved shows mean.
const char* const c_strings_condition[] = {"Halt", "Follow", "Wait", "Unknown"};

} // namespace

std::string CBaseCue::ConditionToString(TCueCondition condition) {
    return cuenames::ToString(c_strings_condition, condition);
}

TCueCondition CBaseCue::StringToCondition(const std::string& text) {
    return cuenames::StringTo(c_strings_condition, text, ccUnknown);
}

void CBaseCue::LoadTimes(const TiXmlElement& element, CTime& delay, CTime& fadeIn, CTime& fadeOut) {
    if (const char* text = element.Attribute("delay")) {
        delay.Load(text);
    }
    if (const char* text = element.Attribute("fade_in")) {
        fadeIn.Load(text);
    }
    if (const char* text = element.Attribute("fade_out")) {
        fadeOut.Load(text);
    }
}
