#include "engine/action/ActionTrigger.h"

#include "base/DateAndTime.h"
#include "base/WeekdayAndTime.h"

CActionTrigger& CActionTrigger::operator=(const CDateAndTime& moment) {
    SetType(attDateAndTime);
    SetFlank(afDown);
    SetValue(CArg(moment));
    return *this;
}

CActionTrigger& CActionTrigger::operator=(const CWeekdayAndTime& moment) {
    SetType(attWeekdayAndTime);
    SetFlank(afDown);
    SetValue(CArg(moment));
    return *this;
}
