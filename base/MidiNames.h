#pragma once

#include <string>

// Names shown by the MIDI address dialog: "Undefined" for a controller without
// a function, "-" for a note outside the named octave (60 to 71).
std::string MidiControllerFunctionToString(unsigned char controller);
std::string MidiNoteToString(unsigned char note);
