#pragma once

#include "engine/action/BaseActionTrigger.h"

class CDateAndTime;
class CWeekdayAndTime;

// A trigger of the action system; an input describes its event with one.
class CActionTrigger : public CBaseActionTrigger {
public:
    CActionTrigger() = default;
    CActionTrigger(TActionTriggerType type, TActionFlank flank) {
        SetType(type);
        SetFlank(flank);
    }

    // A new type resets the value to the type's default: the empty text for
    // "String"; other types keep theirs.
    void SetType(TActionTriggerType type);

    // True when `event` starts an action holding this trigger: a "Change"
    // flank takes every edge, otherwise the edges must agree; the types and
    // the values must be equal.
    bool Match(const CBaseActionTrigger& event) const;

    // A "DateAndTime" trigger on the down edge with that value.
    CActionTrigger& operator=(const CDateAndTime& moment);
    // A "WeekdayAndTime" trigger on the down edge with that value.
    CActionTrigger& operator=(const CWeekdayAndTime& moment);
};
