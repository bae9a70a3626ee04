/*
 * Converts playback functions and commands to text and back. Each kind has a full table for
 * writing and one for reading that lacks the last entry, so the placeholder text gets the same
 * default as any other unmatched name.
 */
#include "engine/cue/BasePlayback.h"

#include "engine/cue/CueNames.h"

namespace {

const char* const c_strings_function[] = {"Flash", "Solo", "Go+", "Go-", "Release", "-"};
// "-" is no name to read: anything unknown is no function anyway.
const char* const c_strings_function_read[] = {"Flash", "Solo", "Go+", "Go-", "Release"};
const char* const c_strings_command[] = {"Start",   "Go",         "Go Back", "Pause",  "Stop",
                                         "Restart", "Go-Release", "Flash",   "Unknown"};
// The shared entries must stay in the same order in both tables: "Flash" is index 7 when written
// and when read.
const char* const c_strings_command_read[] = {"Start", "Go",      "Go Back",    "Pause",
                                              "Stop",  "Restart", "Go-Release", "Flash"};

} // namespace

std::string CBasePlayback::FunctionToString(TPlaybackFunction function) {
    return cuenames::ToString(c_strings_function, function);
}

TPlaybackFunction CBasePlayback::StringToFunction(const std::string& text) {
    return cuenames::StringTo(c_strings_function_read, text, pfNone);
}

std::string CBasePlayback::CommandToString(TPlaybackCommand command) {
    return cuenames::ToString(c_strings_command, command);
}

TPlaybackCommand CBasePlayback::StringToCommand(const std::string& text) {
    return cuenames::StringTo(c_strings_command_read, text, pcUnknown);
}
