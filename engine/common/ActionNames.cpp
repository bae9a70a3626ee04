/*
 * Translates action sources, task types and touch types to their names and back through constant
 * tables. Going to text, the enumeration value is the position in the table; going to an
 * enumeration, the table is searched from the start and the unknown value is the answer when
 * nothing fits. Position and value must therefore agree in each table, and a changed name no
 * longer matches text that was stored with the old one.
 */
#include "engine/common/ActionNames.h"

#include "base/Tvar.h"

#include <cstdint>
#include <iterator>

namespace {

// Indexed by the source's number, so a new name belongs at its own number and not at the end. The
// two empty places keep "Unknown" at 30, the value of asUnknown.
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

// One row per task type, in the enumeration's order; the name is the text of
// show files and the GUI.
struct STaskTypeText {
    TActionTaskType type;
    const char* name;
};

// ActionTaskTypeToString picks a row by position, StringToActionTaskType searches by name. The
// type in each row lets the compiler check the order.
constexpr STaskTypeText c_task_type_texts[] = {
    {attGpo, "GPO"},
    {attDmx, "DMX"},
    {attMidi, "MIDI"},
    {attOsc, "OSC"},
    {attUdp, "UDP"},
    {attTimecode, "Timecode"},
    {attSelection, "Selection"},
    {attSpecial, "Special"},
    {attPattern, "Pattern"},
    {attAction, "Action"},
    {attActionlist, "Actionlist"},
    {attPlaybackFader, "Playback Fader"},
    {attPlaybackButton, "Playback Button"},
    {attSerial, "Serial"},
    {attLed, "Led"},
    {attGpi, "GPI"},
    {attPalette, "Palette"},
    {attGroup, "Group"},
    {attUniverse, "Universe"},
    {attProgrammer, "Programmer"},
    {attTempo, "Tempo"},
    {attDashboardPlaybackFader, "Dashboard Playback Fader"},
    {attDashboardPlaybackFaderGrid, "Dashboard Playback Fader Grid"},
    {attDashboardPlaybackButton, "Dashboard Playback Button"},
    {attDashboardPlaybackButtonGrid, "Dashboard Playback Button Grid"},
    {attDashboardPlaybackGlobal, "Dashboard Playback Global"},
    {attDashboardBankFader, "Dashboard Bank Fader"},
    {attDashboardBankButton, "Dashboard Bank Button"},
    {attDashboardMaster, "Dashboard Master"},
    {attDashboardTempo, "Dashboard Tempo"},
    {attDashboardSelection, "Dashboard Selection"},
    {attDashboardProgrammer, "Dashboard Programmer"},
    {attDashboardCommand, "Dashboard Command"},
    {attDashboardMenu, "Dashboard Menu"},
    {attDashboardGroupGrid, "Dashboard Group Grid"},
    {attDashboardFixtureGrid, "Dashboard Fixture Grid"},
    {attDashboardPaletteGrid, "Dashboard Palette Grid"},
};

// Runs at compile time. If the rows of attGpo and attDmx changed places, row 0 would hold type 1
// and the build would stop.
constexpr bool TaskTypeTextsInOrder() {
    for (uint32_t i = 0; i < std::size(c_task_type_texts); ++i) {
        if (c_task_type_texts[i].type != i) {
            return false;
        }
    }
    return true;
}
static_assert(TaskTypeTextsInOrder(), "a task type's row sits at its number");
// The order check accepts a table that ends too early, so the length is checked apart from it. The
// bound is the last named type: a type added behind attDashboardPaletteGrid needs its row and a
// new bound here.
static_assert(std::size(c_task_type_texts) == attDashboardPaletteGrid + 1, "every task type has a name");

// Names older show files still use, read in any case.
struct SOlderTaskTypeName {
    const char* older;
    const char* current;
};

// Several older names may lead to one current name: the Absolute and the Relative playback fader
// both become "Dashboard Playback Fader". The way back gives only the current name.
constexpr SOlderTaskTypeName c_older_task_type_names[] = {
    {"Dashboard Playback Fader Absolute", "Dashboard Playback Fader"},
    {"Dashboard Playback Fader Relative", "Dashboard Playback Fader"},
    {"Dashboard Playback Button Absolute", "Dashboard Playback Button"},
    {"Dashboard Playback Button Relative", "Dashboard Playback Button"},
    {"Dashboard Playback Global Absolute", "Dashboard Playback Global"},
};

// Indexed by the touch type's number, with "Unknown" at 16 as the last entry.
const char* const c_strings_touch_screen_type[] = {
    "Button", "Button M",   "Button L",        "Fader Horizontal", "Fader",    "Fader Vertical Medium",
    "Axis",   "Page Break", "Colour Picker 8", "Colour Picker 16", "Header 2", "Header 3",
    "Clock",  "Dummy",      "Dummy 5",         "Dummy 10",         "Unknown"};

} // namespace

std::string ActionSourceToString(TActionSource source) {
    return source < c_count_source ? c_strings_source[source] : "";
}

TActionSource StringToActionSource(const std::string& text) {
    // The unnamed places of the table name no source.
    if (text.empty()) {
        return asUnknown;
    }
    if (tvar::EqualsIC(text, "Touch Screen")) {
        return asPennant;
    }
    // Stops before the unknown entry; the text "Unknown" falls through to the same result.
    for (uint32_t i = 0; i < asUnknown; ++i) {
        if (tvar::EqualsIC(text, c_strings_source[i])) {
            return static_cast<TActionSource>(i);
        }
    }
    return asUnknown;
}

std::string ActionTaskTypeToString(TActionTaskType type) {
    // attUnknown is 42, far behind the last row at 36, so the table can't supply its name.
    if (type == attUnknown) {
        return "Unknown";
    }
    return type < std::size(c_task_type_texts) ? c_task_type_texts[type].name : "";
}

TActionTaskType StringToActionTaskType(const std::string& text) {
    std::string name = text;
    // Only this first pass ignores case. "dashboard playback fader relative" is replaced by
    // "Dashboard Playback Fader" and then found, while "dmx" stays as it is, fails the exact
    // comparison with "DMX" and ends as attUnknown.
    for (const SOlderTaskTypeName& older : c_older_task_type_names) {
        if (tvar::EqualsIC(text, older.older)) {
            name = older.current;
            break;
        }
    }
    for (const STaskTypeText& row : c_task_type_texts) {
        if (name == row.name) {
            return row.type;
        }
    }
    return attUnknown;
}

std::string ActionTouchScreenTypeToString(TActionTouchScreenType type) {
    // The bound includes tstUnknown because the table has a name for it.
    return type <= tstUnknown ? c_strings_touch_screen_type[type] : "";
}

TActionTouchScreenType StringToActionTouchScreenType(const std::string& text) {
    for (uint32_t i = 0; i < tstUnknown; ++i) {
        if (tvar::EqualsIC(text, c_strings_touch_screen_type[i])) {
            return static_cast<TActionTouchScreenType>(i);
        }
    }
    return tstUnknown;
}
