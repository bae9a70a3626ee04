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
    attChannel = 31,
    attBinary = 32,
    attShutdown = 34,
    attRelease = 37,
    attIntensity = 103,
    attSpeed = 104,
    attAttack = 105,
    attFlash = 106,
    attGoPlus = 107,
    attGoMinus = 108,
    attShortDown = 109,
    attLongDown = 110,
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
