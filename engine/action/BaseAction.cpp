#include "engine/action/BaseAction.h"

#include "base/Tvar.h"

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
