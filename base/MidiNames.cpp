#include "base/MidiNames.h"

#include <array>
#include <cstddef>

namespace {

struct CController {
    unsigned char number;
    const char* name;
};

// Controllers 0 to 31 are the coarse halves; n + 32 is the fine half of n.
constexpr CController c_named_controllers[] = {
    {0, "Bank Select MSB"},
    {1, "Modulation Wheel MSB"},
    {2, "Breath Controller MSB"},
    {4, "Foot Controller MSB"},
    {5, "Portamento Time MSB"},
    {6, "Data Entry knop MSB"},
    {7, "Volume MSB"},
    {8, "Balance MSB"},
    {10, "Pan MSB"},
    {11, "Expression Controller MSB"},
    {16, "General Purpose Controller 1 MSB"},
    {17, "General Purpose Controller 2 MSB"},
    {18, "General Purpose Controller 3 MSB"},
    {19, "General Purpose Controller 4 MSB"},
    {32, "Bank Select LSB"},
    {33, "Modulation Wheel LSB"},
    {34, "Breath Controller LSB"},
    {36, "Foot Controller LSB"},
    {37, "Portamento Time LSB"},
    {38, "Data Entry knop LSB"},
    {39, "Volume LSB"},
    {40, "Balance LSB"},
    {42, "Pan LSB"},
    {43, "Expression Controller LSB"},
    {48, "General Purpose Controller 1 LSB"},
    {49, "General Purpose Controller 2 LSB"},
    {50, "General Purpose Controller 3 LSB"},
    {51, "General Purpose Controller 4 LSB"},
    {64, "Sustain Pedal"},
    {65, "Portamento"},
    {66, "Sostenuto"},
    {67, "Soft Pedal"},
    {69, "Hold 2"},
    {80, "General Purpose Controller 5"},
    {81, "General Purpose Controller 6"},
    {82, "General Purpose Controller 7"},
    {83, "General Purpose Controller 8"},
    {96, "Data Increment"},
    {97, "Data Decrement"},
    {98, "Non-Registered Parameter number LSB"},
    {99, "Non-Registered Parameter number MSB"},
    {100, "Registered Parameter number LSB"},
    {101, "Registered Parameter number MSB"},
    {122, "Channel Mode Message"},
    {123, "Channel Mode Message"},
    {124, "Channel Mode Message"},
    {125, "Channel Mode Message"},
    {126, "Channel Mode Message"},
    {127, "Channel Mode Message"},
};

constexpr std::size_t c_controller_count = 128;

constexpr std::array<const char*, c_controller_count> c_controllers = [] {
    std::array<const char*, c_controller_count> table{};
    for (const CController& controller : c_named_controllers) {
        table[controller.number] = controller.name;
    }
    return table;
}();

constexpr unsigned char c_first_named_note = 60;

constexpr const char* c_notes[] = {"C4", "C#4", "D4", "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4"};

} // namespace

std::string MidiControllerFunctionToString(unsigned char controller) {
    if (controller >= c_controller_count || c_controllers[controller] == nullptr) {
        return "Undefined";
    }
    return c_controllers[controller];
}

std::string MidiNoteToString(unsigned char note) {
    if (note < c_first_named_note || note - c_first_named_note >= static_cast<int>(std::size(c_notes))) {
        return "-";
    }
    return c_notes[note - c_first_named_note];
}
