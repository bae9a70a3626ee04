/*
 * Hashes a personality by its text form, so equal texts hash alike.
 */
#include "base/Hash.h"

#include "engine/personality/Personality.h"

void CHash::Input(const CPersonality& personality) {
    Input(personality.ToString());
}
