#pragma once

#include <cstdint>

// The type of a typed value. The names (CArg::TypeToString) are stored in
// files and commands, all but the byte block's.
enum TArgumentType : uint32_t {
    arFloat = 0,
    arUnsigned = 1,
    arString = 2,
    arColour = 3,
    arPlayState = 4,
    arBool = 5,
    arCoordinate = 6,
    arTime = 7,
    arMidiAddress = 8,
    arCommand = 9,
    arCueCondition = 10,
    arCueState = 11,
    arPlaybackFunction = 12,
    arShape = 13,
    arFrame = 14,
    arDate = 15,
    arDateAndTime = 16,
    arWeekdayAndTime = 17,
    arTempoDivider = 18,
    arAction = 19,
    arActionlist = 20,
    arIpAddress = 21,
    arVersion = 22,
    arDigest = 23,
    arDmxAddress = 24,
    arRange = 25,
    arMacAddress = 26,
    arPath = 27,
    arMoney = 28,
    arImage = 29,
    arPercentage = 30,
    arPoint = 31,
    arCueNumber = 32,
    arUdpMessage = 33,
    arMidiMessage = 34,
    arConnection = 35,
    arTimecode = 36,
    arUnknown = 37,
    // Bytes that travel between the engine and the GUI only (a universe's
    // levels or occupancy, a received Art-Net frame): no text, and never in a
    // file, a log or a message to a peer.
    arBytes = 38
};
