#include "proxy/PrxPersonality.h"

std::string CPrxPersonality::ToString() const {
    // Nothing referenced: no manufacturer or model item, then no mode and no
    // sub-fixture.
    return " \"-\" \"-1\"";
}
