#pragma once

#include "engine/action/BaseActionTrigger.h"

class CDateAndTime;
class CWeekdayAndTime;

// A trigger of the action system; an input describes its event with one.
class CActionTrigger : public CBaseActionTrigger {
public:
    CActionTrigger() = default;

    // A "DateAndTime" trigger on the down edge with that value.
    CActionTrigger& operator=(const CDateAndTime& moment);
    // A "WeekdayAndTime" trigger on the down edge with that value.
    CActionTrigger& operator=(const CWeekdayAndTime& moment);
};
