/*
 * Reads single channels from the input table behind a bounds check and leaves the formatting of
 * sub-universe text to CBaseUniverse.
 */
#include "engine/network/BaseArtNetManager.h"

#include "engine/universe/BaseUniverse.h"

unsigned char CBaseArtNetManager::GetChannel(unsigned short universe, unsigned short channel) const {
    // Both indices are unsigned, so testing the upper bounds is enough.
    if (universe >= c_input_universes || channel >= CArtNetInput::c_channels) {
        return 0;
    }
    return m_input[universe].channels[channel];
}

std::string CBaseArtNetManager::GetArtNetSubUniString(unsigned short sub, bool prefix) {
    return CBaseUniverse::GetArtNetSubUniString(sub, prefix);
}
