#pragma once

#include "base/ActionTypes.h"

#include <cstddef>

class CActionTrigger;
class CArg;

// Where the inputs, servers, devices and dashboards raise their events: the
// action manager fills it in, so that a source needs nothing of the action
// area but this. Engine thread.
class CEventSink {
public:
    // The sink records the events offered; of more events offered in a row,
    // only the last this many can ever be seen, so that a source may skip
    // the others (SkipEvents).
    static constexpr size_t c_events_recorded = 512;

    // Offers one event of that source to whatever listens to it; `depth`
    // counts the events raised while handling another, which a task's own
    // events carry so that a loop of them ends.
    virtual void OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value, unsigned depth) = 0;
    // Whether anything listens to that source: while nothing does, a source
    // may count its events as offered (SkipEvents) instead of raising them.
    virtual bool TakesEvents(TActionSource source) const = 0;
    // Counts `count` events of that source as offered without raising them.
    virtual void SkipEvents(TActionSource source, size_t count) = 0;
    // The nesting depth of the action task running now, 0 outside tasks: an
    // event that a task causes is raised at this depth.
    virtual unsigned GetDepth() const = 0;

protected:
    ~CEventSink() = default;
};
