#include "engine/action/BaseActionTask.h"

namespace {

// One row per task type, in the enumeration's order; the name is the text of
// show files and the GUI.
struct STaskTypeName {
    TActionTaskType type;
    const char* name;
};

constexpr STaskTypeName c_task_type_names[] = {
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

constexpr uint32_t c_count_task_type = sizeof(c_task_type_names) / sizeof(c_task_type_names[0]);

constexpr bool TaskTypeRowsInOrder() {
    for (uint32_t i = 0; i < c_count_task_type; ++i) {
        if (c_task_type_names[i].type != i) {
            return false;
        }
    }
    return true;
}
static_assert(TaskTypeRowsInOrder(), "a task type's row sits at its number");
static_assert(c_count_task_type == attDashboardPaletteGrid + 1, "every task type has a name");

} // namespace

std::string CBaseActionTask::TypeToString(TActionTaskType type) {
    if (type == attUnknown) {
        return "Unknown";
    }
    return type < c_count_task_type ? c_task_type_names[type].name : "";
}

TActionTaskType CBaseActionTask::StringToType(const std::string& text) {
    for (uint32_t i = 0; i < c_count_task_type; ++i) {
        if (text == c_task_type_names[i].name) {
            return c_task_type_names[i].type;
        }
    }
    return attUnknown;
}
