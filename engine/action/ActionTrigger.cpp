#include "engine/action/ActionTrigger.h"

#include "base/DateAndTime.h"
#include "base/WeekdayAndTime.h"

#include <string>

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

void CActionTrigger::SetType(TActionTriggerType type) {
    if (type == GetType()) {
        return;
    }
    CBaseActionTrigger::SetType(type);
    if (type == attString) {
        SetValue(CArg(std::string()));
    }
}

bool CActionTrigger::Match(const CBaseActionTrigger& event) const {
    if (GetFlank() != afChange && GetFlank() != event.GetFlank()) {
        return false;
    }
    return GetType() == event.GetType() && GetValue() == event.GetValue();
}
