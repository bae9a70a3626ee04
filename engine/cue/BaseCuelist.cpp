/*
 * Gives the text names of a cuelist's play state, tempo divider, precedence and repeat, with one
 * table per kind used in both directions, and the chase step length of a tempo divider. A table's
 * index is the enum value, so entries can't be moved without changing their meaning.
 */
#include "engine/cue/BaseCuelist.h"

#include "engine/cue/CueNames.h"

#include <iterator>

namespace {

const char* const c_strings_play_state[] = {"Playing", "Paused", "Releasing", "Stopped", "Unknown"};
const char* const c_strings_tempo_divider[] = {"8/1", "4/1", "2/1", "1/1", "1/2", "1/4", "1/8", "Unknown"};
// Runs parallel to the divider names: "1/1" at index 3 gives 8 eighths, and "8/1" at index 0 gives
// one.
const uint32_t c_tempo_divider_values[] = {1, 2, 4, 8, 16, 32, 64};
const char* const c_strings_precedence[] = {"HTP", "LTP", "-"};
const char* const c_strings_repeat[] = {"Loop", "Bounce", "Random", "Off", "Off"};

} // namespace

std::string CBaseCuelist::PlayStateToString(TPlayState state) {
    return cuenames::ToString(c_strings_play_state, state);
}

TPlayState CBaseCuelist::StringToPlayState(const std::string& text) {
    return cuenames::StringTo(c_strings_play_state, text, psUnknown);
}

std::string CBaseCuelist::TempoDividerToString(TTempoDivider divider) {
    return cuenames::ToString(c_strings_tempo_divider, divider);
}

TTempoDivider CBaseCuelist::StringToTempoDivider(const std::string& text) {
    return cuenames::StringTo(c_strings_tempo_divider, text, tdUnknown);
}

// The value table is one shorter than the names, so "Unknown" at index 7 takes the fallback.
uint32_t CBaseCuelist::GetTempoDividerValue(TTempoDivider divider) {
    return divider < std::size(c_tempo_divider_values) ? c_tempo_divider_values[divider] : 2;
}

std::string CBaseCuelist::PrecedenceToString(TPrecedence precedence) {
    return cuenames::ToString(c_strings_precedence, precedence);
}

TPrecedence CBaseCuelist::StringToPrecedence(const std::string& text) {
    return cuenames::StringTo(c_strings_precedence, text, prNone);
}

std::string CBaseCuelist::RepeatToString(TClRepeat repeat) {
    return cuenames::ToString(c_strings_repeat, repeat);
}

TClRepeat CBaseCuelist::StringToRepeat(const std::string& text) {
    return cuenames::StringTo(c_strings_repeat, text, rpUnknown);
}
