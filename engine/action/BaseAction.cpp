#include "engine/action/BaseAction.h"

#include "base/Tvar.h"

#include <vector>

namespace {

const char* const c_strings_touch_screen_type[] = {
    "Button", "Button M",   "Button L",        "Fader Horizontal", "Fader",    "Fader Vertical Medium",
    "Axis",   "Page Break", "Colour Picker 8", "Colour Picker 16", "Header 2", "Header 3",
    "Clock",  "Dummy",      "Dummy 5",         "Dummy 10",         "Unknown"};

} // namespace

std::string CBaseAction::TouchScreenTypeToString(TActionTouchScreenType type) {
    return type <= tstUnknown ? c_strings_touch_screen_type[type] : "";
}

TActionTouchScreenType CBaseAction::StringToTouchScreenType(const std::string& text) {
    for (uint32_t i = 0; i < tstUnknown; ++i) {
        if (tvar::EqualsIC(text, c_strings_touch_screen_type[i])) {
            return static_cast<TActionTouchScreenType>(i);
        }
    }
    return tstUnknown;
}

namespace {

// The trigger editor's offer, one row per source.
struct SAllowedTriggers {
    TActionSource source;
    std::vector<TActionTriggerType> types;
};

const std::vector<SAllowedTriggers>& AllowedTriggers() {
    static const std::vector<SAllowedTriggers> rows = {
        {asDmxInput, {attChannel, attReceiving}},
        {asArtNet, {attChannel, attReceiving}},
        {asMidi, {attMessage, attReceiving}},
        {asUdp, {attMessage, attReceiving}},
        {asOsc, {attMessage, attReceiving}},
        {asScheduler, {attWeekdayAndTime, attDateAndTime, attSunrise, attSunset}},
        {asSystem, {attStartup, attShutdown}},
        {asGpi, {attChannel, attBinary, attShortDown, attLongDown}},
        {asDashboardMaster, {attButtonPrimair, attLevelPrimair}},
        {asDashboardProgrammer, {attWheelActive, attWheelValue, attWheelLabel}},
        {asDashboardBankFader, {attPage, attPageDown, attPageUp}},
        {asDashboardBankButton, {attPage, attPageDown, attPageUp}},
        {asDashboardPlaybackFader, {attButtonPrimair, attButtonSecundair, attLevelPrimair, attPickup}},
        {asDashboardPlaybackFaderGrid, {attButtonPrimair, attButtonSecundair, attLevelPrimair, attPickup}},
        {asDashboardPlaybackButton, {attButtonSecundair}},
        {asDashboardPlaybackButtonGrid, {attButtonSecundair}},
        {asDashboardGroup, {attButtonPrimair, attWheelLabel, attUniversalSelection}},
        {asDashboardFixture, {attButtonPrimair, attWheelLabel, attUniversalSelection}},
        {asDashboardPalette, {attButtonPrimair, attWheelLabel, attUniversalSelection}},
        {asPlaybackFader, {attIntensity, attSpeed, attAttack, attFlash, attState, attGoPlus, attGoMinus, attRelease}},
        {asPlaybackButton, {attState, attGoPlus, attGoMinus, attRelease}},
    };
    return rows;
}

} // namespace

void CBaseAction::GetAllowedTriggers(TActionSource source, std::vector<TActionTriggerType>& types) {
    types.clear();
    for (const SAllowedTriggers& row : AllowedTriggers()) {
        if (row.source == source) {
            types = row.types;
            return;
        }
    }
}
