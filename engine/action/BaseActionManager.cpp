#include "engine/action/BaseActionManager.h"

#include <iterator>

namespace {

struct STemplateRow {
    const char* name;
    const char* icon;
};

// One row per template, at its number.
constexpr STemplateRow c_templates[] = {
    {"GPI -> Dashboard Playback Button", "gpi"},
    {"GPI -> Playback Fader + Dimmer", "gpi"},
    {"DMX -> Playback Fader", "dmx input"},
    {"Pennant -> Playback Fader", "pennant"},
};

} // namespace

unsigned CBaseActionManager::GetCountTemplate() {
    return static_cast<unsigned>(std::size(c_templates));
}

std::string CBaseActionManager::TemplateToString(TActionTemplate value) {
    return value < std::size(c_templates) ? c_templates[value].name : "";
}

std::string CBaseActionManager::TemplateToIconName(TActionTemplate value) {
    return value < std::size(c_templates) ? c_templates[value].icon : "unknown";
}
