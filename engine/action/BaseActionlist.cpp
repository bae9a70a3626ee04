#include "engine/action/BaseActionlist.h"

#include "base/Tvar.h"

namespace {

const char* const c_strings_source[] = {"Pennant",
                                        "Dmx Input",
                                        "Art-Net",
                                        "MIDI",
                                        "Scheduler",
                                        "System",
                                        "GPI",
                                        "UDP",
                                        "OSC",
                                        "Serial",
                                        "Timecode",
                                        "Dashboard Master",
                                        "Dashboard Tempo",
                                        "Dashboard Selection",
                                        "Dashboard Programmer",
                                        "Dashboard Command Line",
                                        "Dashboard Bank Fader",
                                        "Dashboard Bank Button",
                                        "Dashboard Playback Fader",
                                        "Dashboard Playback Fader Grid",
                                        "Dashboard Playback Button",
                                        "Dashboard Playback ButtonGrid",
                                        "Dashboard Playback Global",
                                        "Dashboard Group",
                                        "Dashboard Fixture",
                                        "Dashboard Palette",
                                        "Playback Fader",
                                        "Playback Button",
                                        "",
                                        "",
                                        "Unknown"};

constexpr uint32_t c_count_source = sizeof(c_strings_source) / sizeof(c_strings_source[0]);

} // namespace

std::string CBaseActionlist::SourceToString(TActionSource source) {
    return source < c_count_source ? c_strings_source[source] : "";
}

TActionSource CBaseActionlist::StringToSource(const std::string& text) {
    if (tvar::EqualsIC(text, "Touch Screen")) {
        return asPennant;
    }
    for (uint32_t i = 0; i < asUnknown; ++i) {
        if (tvar::EqualsIC(text, c_strings_source[i])) {
            return static_cast<TActionSource>(i);
        }
    }
    return asUnknown;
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
    default:
        return arUnknown;
    }
}
