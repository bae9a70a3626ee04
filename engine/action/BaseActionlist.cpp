/*
 * Settles which kind of identifier a list may hold from its source, and leaves the source names to
 * the shared name functions.
 */
#include "engine/action/BaseActionlist.h"

#include "engine/common/ActionNames.h"

#include "base/Tvar.h"

std::string CBaseActionlist::SourceToString(TActionSource source) {
    return ActionSourceToString(source);
}

TActionSource CBaseActionlist::StringToSource(const std::string& text) {
    return StringToActionSource(text);
}

TArgumentType CBaseActionlist::GetIdentifierType() const {
    switch (m_source) {
    case asDmxInput:
    case asGpi:
    case asSerial:
        return arIpAddress;
    case asArtNet:
    case asMidi:
        return arUnsigned;
    // Other sources, asUnknown included, ask for no particular kind.
    default:
        return arUnknown;
    }
}
