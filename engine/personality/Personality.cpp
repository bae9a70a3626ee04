#include "engine/personality/Personality.h"

std::string CPersonality::ToString() const {
    // Nothing referenced: no manufacturer or model item, then no mode and no
    // sub-fixture.
    return " \"-\" \"-1\"";
}
