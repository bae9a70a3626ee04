#pragma once

#include "app/Arg.h"

#include <cstdint>

// The kind of event a trigger stands for.
enum TActionTriggerType : uint32_t {
    attUnsigned = 0,
    attState = 1,
    attWeekdayAndTime = 2,
    attDateAndTime = 3,
    attSunrise = 4,
    attSunset = 5,
    attString = 9,
    attReceiving = 11,
    attButtonPrimair = 23,
    attButtonSecundair = 24,
    attButtonTertiair = 25,
    attButtonQuadruple = 26,
    attLevelPrimair = 27,
    attChannel = 31,
    attBinary = 32,
    attShutdown = 34,
    attBpm = 36,
    attRelease = 37,
    attTap = 77,
    attBreak = 78,
    attBreakOn = 79,
    // The command keypad's keys 0 to 18, then every change of the command
    // line's input.
    attKey0 = 80,
    attKey1 = 81,
    attKey2 = 82,
    attKey3 = 83,
    attKey4 = 84,
    attKey5 = 85,
    attKey6 = 86,
    attKey7 = 87,
    attKey8 = 88,
    attKey9 = 89,
    attKeyBack = 90,
    attKeyAll = 91,
    attKeyMinus = 92,
    attKeyPlus = 93,
    attKeyThru = 94,
    attKeyFull = 95,
    attKeyAt = 96,
    attKeyEnter = 97,
    attKeyPeriod = 98,
    attCommandLine = 99,
    attIntensity = 103,
    attSpeed = 104,
    attAttack = 105,
    attFlash = 106,
    attGoPlus = 107,
    attGoMinus = 108,
    attShortDown = 109,
    attLongDown = 110,
    // No event of its own: a control that does not exist.
    attTypeUnknown = 113,
    // A wheel's or grid button's new label; a grid taken for or out of the
    // universal selection ("Selection").
    attWheelLabel = 101,
    attUniversalSelection = 112,
    // The programmer dashboard: button n's on state is attReleaseOn + n
    // (its held state attRelease + n); a wheel's active flag and values.
    attReleaseOn = 57,
    attWheelActive = 100,
    attWheelValue = 102,
    // The dashboard banks: every page change ("Page" with the page + 1, then
    // "Page0" to "Page7", true for the page shown) and the two bank buttons;
    // the strips' levels beyond the first and the pick-up of an external
    // fader.
    attPage = 12,
    attPage0 = 13,
    attPageDown = 21,
    attPageUp = 22,
    attLevelSecundair = 28,
    attLevelTertiair = 29,
    attLevelQuadruple = 30,
    attPickup = 35,
};

// The edge of an event.
enum TActionFlank : uint32_t {
    afChange = 0,
    afDown = 1,
    afUp = 2,
};

// The data a trigger shares with its GUI mirror: which event, which edge,
// the value it carries and the instance of the source that raised it.
class CBaseActionTrigger {
public:
    TActionTriggerType GetType() const { return m_type; }
    TActionFlank GetFlank() const { return m_flank; }
    CArg GetValue() const { return m_value; }
    CArg GetIdentifier() const { return m_identifier; }

    void SetType(TActionTriggerType type) { m_type = type; }
    void SetFlank(TActionFlank flank) { m_flank = flank; }
    void SetValue(const CArg& value) { m_value = value; }
    void SetIdentifier(const CArg& identifier) { m_identifier = identifier; }

private:
    TActionTriggerType m_type = attUnsigned;
    TActionFlank m_flank = afDown;
    CArg m_value;
    CArg m_identifier{0u};
};
