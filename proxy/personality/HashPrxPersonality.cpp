/*
 * Feeds a personality into a hash as the text its ToString() returns.
 */
#include "base/Hash.h"

#include "proxy/personality/PrxPersonality.h"

void CHash::Input(const CPrxPersonality& personality) {
    Input(personality.ToString());
}
