/*
 * Hashes a personality through its text form, so equal texts give equal input.
 */
#include "base/Hash.h"

#include "proxy/PrxPersonality.h"

void CHash::Input(const CPrxPersonality& personality) {
    Input(personality.ToString());
}
