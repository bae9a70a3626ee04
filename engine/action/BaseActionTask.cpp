#include "engine/action/BaseActionTask.h"

namespace {

const char* const c_strings_task_type[] = {"GPO",
                                           "DMX",
                                           "MIDI",
                                           "OSC",
                                           "UDP",
                                           "Timecode",
                                           "Selection",
                                           "Special",
                                           "Pattern",
                                           "Action",
                                           "Actionlist",
                                           "Playback Fader",
                                           "Playback Button",
                                           "Serial",
                                           "Led",
                                           "GPI",
                                           "Palette",
                                           "Group",
                                           "Universe",
                                           "Programmer",
                                           "Tempo",
                                           "Dashboard Playback Fader",
                                           "Dashboard Playback Fader Grid",
                                           "Dashboard Playback Button",
                                           "Dashboard Playback Button Grid",
                                           "Dashboard Playback Global",
                                           "Dashboard Bank Fader",
                                           "Dashboard Bank Button",
                                           "Dashboard Master",
                                           "Dashboard Tempo",
                                           "Dashboard Selection",
                                           "Dashboard Programmer",
                                           "Dashboard Command",
                                           "Dashboard Menu",
                                           "Dashboard Group Grid",
                                           "Dashboard Fixture Grid",
                                           "Dashboard Palette Grid"};

constexpr uint32_t c_count_task_type = sizeof(c_strings_task_type) / sizeof(c_strings_task_type[0]);

} // namespace

std::string CBaseActionTask::TypeToString(TActionTaskType type) {
    if (type == attUnknown) {
        return "Unknown";
    }
    return type < c_count_task_type ? c_strings_task_type[type] : "";
}

TActionTaskType CBaseActionTask::StringToType(const std::string& text) {
    for (uint32_t i = 0; i < c_count_task_type; ++i) {
        if (text == c_strings_task_type[i]) {
            return static_cast<TActionTaskType>(i);
        }
    }
    return attUnknown;
}
